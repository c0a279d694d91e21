#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/backend.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/input.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/raycaster.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/sprite_registry.h"
#include "platform/engine/time.h"

namespace engine {

class GameObject;
class PrefStore;
class RoutineScheduler;
class TweenManager;

struct EngineOptions {
    // The persistent data folder (preferences, save file). Empty: the
    // platform's per-user folder (DefaultDataFolder()).
    std::filesystem::path dataDir;
    // Where text assets are read from. Empty: the project's built content.
    std::filesystem::path contentDir;
};

// The per-user data folder: $XDG_DATA_HOME/wordsearch, else
// ~/.local/share/wordsearch.
std::filesystem::path DefaultDataFolder();
// The built content of the project (set at build time).
std::filesystem::path DefaultContentFolder();

// The one owner of the engine's state: the scene tree, the clock, routines,
// tweens, input, audio routing, resources and the preference store. main()
// and each test create one. The static faces (GameObject::Find, Destroy,
// Instantiate, SceneManager::LoadScene, Time) reach the current engine: the
// most recently created one still alive.
//
// A frame (Step):
//  1. the clock advances by dt (scaled by the time scale);
//  2. pointer events are read; button presses and clicks are handled;
//  3. pending Start calls, then Update(dt) on every active, enabled component;
//  4. routines and invokes due this frame resume;
//  5. tweens and sequences advance;
//  6. layout, when something marked it (MarkLayoutDirty): OnLayout on every
//     component of the active tree, inner objects before the objects that
//     hold them (texts fit their widths, layouts place their children, scroll
//     views place their content); a frame that changed no size, text, active
//     flag or tree lays nothing out;
//  7. objects destroyed this frame get OnDestroy and go (Refs read null);
//  8. a requested scene change happens;
//  9. a drawing backend draws the frame, when it differs from the last one.
//
// A frame differs from the last one when something drawn changed: the setters
// of transforms, texts, images, sliders, active flags and the tree mark it
// (MarkChanged), so does a frame with input or a scene change. Anything else
// that changes what is drawn calls MarkChanged itself. A real-time loop asks
// SecondsUntilDue how long it may sleep before the next frame is needed.
class Engine {
  public:
    Engine(Backend& backend, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; a std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    Backend& backend() { return backend_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    const Input& input() const { return input_; }
    const Raycaster& raycaster() const { return raycaster_; }
    SpriteRegistry& sprites() { return sprites_; }
    const Resources& resources() const { return resources_; }
    PrefStore& prefs();
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    const std::filesystem::path& dataFolder() const { return dataDir_; }
    // The local date and time: the device's clock unless one was set.
    const LocalClock& localClock() const { return *localClock_; }
    void SetLocalClock(std::unique_ptr<LocalClock> clock);

    // Builds the first scene (the first registered when name is empty). An
    // unknown name is an error (std::invalid_argument).
    void Start(std::string_view firstScene = {});
    // Runs one frame of dt seconds (before time scaling).
    void Step(float dt);

    // --- frames that would look like the last one are not drawn ---
    // Something drawn changed: the frame being stepped (or, between frames,
    // the next one) is drawn.
    void MarkChanged() { changed_ = true; }
    // Something a layout reads changed (the tree, an active flag, a size, a
    // scale or pivot, a text, a layout's settings): the next frame runs the
    // layout step, and draws.
    void MarkLayoutDirty() {
        layoutDirty_ = true;
        changed_ = true;
    }
    bool layoutDirty() const { return layoutDirty_; }
    // Whether the frame being built has changed so far; a loop stepped by the
    // browser's frame callback can ask it before a Step of its own making.
    bool ShouldDraw() const { return changed_ || drawEveryFrame_; }
    // Whether the last Step drew (on a backend that draws nothing: would have
    // drawn) its frame, and how many frames were drawn so since the start.
    bool lastFrameDrawn() const { return lastFrameDrawn_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }
    // Draws every frame, changed or not (a script in a window).
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Real seconds from now until the next frame is needed although nothing
    // drawn changed: 0 while a tween runs, a routine waits for one frame or
    // work waits for the end of a frame (RunAfterFrame),
    // else until the first timed wait, invoke or requested frame is due;
    // infinity when nothing is waiting (only an event needs a frame then).
    double SecondsUntilDue() const;
    // For a component that keeps time itself (a countdown, a list of
    // timers): the next frame must come within `seconds` of real time. Asked
    // again in every frame that needs it; a Step forgets the earlier asks.
    void RequestFrameWithin(double seconds);
    // Runs `work` once, at the end of the frame being stepped (between
    // frames: of the next one), after that frame was drawn and presented, in
    // the order asked. For start-up work the first frame need not wait for.
    void RunAfterFrame(std::function<void()> work);

    // Reduced motion, the one switch every animation asks: while on, tweens
    // and sequences last no time (the running ones end at the next frame) and
    // the effects that keep their own time show their end at once.
    void SetReducedMotion(bool on);
    bool reducedMotion() const;

    // Opens an http or https address in the system browser; any other
    // address is refused and logged. True when it was handed on.
    bool OpenUrl(std::string_view url);

    // Persists the preference store; called on pause and at quit.
    void FlushPreferences();
    // Ends the run: flushes the preferences; the frame loop then stops.
    void Quit();
    bool quitRequested() const { return quit_; }
    // Ends the run as a failure that the program reports with `reason` and a
    // status other than 0 (content that cannot be read, say).
    void QuitWithError(std::string reason);
    // Why the run failed; empty when it did not.
    const std::string& quitError() const { return quitError_; }

    // Adds a pointer event, in screen pixels, to those the backend reports
    // for the next frame (the automation driver plays scripts through it).
    void InjectPointer(const PointerEvent& event) { injected_.push_back(event); }
    // Adds a press of the return key (Escape, a phone's back key) to the next frame.
    void InjectReturn() { injectedReturn_ = true; }
    // Adds a key press to those the backend reports for the next frame; an
    // Escape is the return key too, as from a keyboard.
    void InjectKey(KeyEvent key) { injectedKeys_.push_back(std::move(key)); }
    // Ends the press in progress without a click when the pointer comes up:
    // a scroll view took it for a drag.
    void CancelPress();

    // The design canvas the scenes lay out on, from the backend's window: the
    // window's shape turns it (Viewport::Fit). Read at the start of each frame
    // and of the first scene; a change marks the layout, so that everything
    // anchored or stretched follows at once and every component's OnLayout
    // can place what depends on the orientation.
    Vector2 canvasSize() const { return canvasSize_; }
    Orientation orientation() const {
        return canvasSize_.x > canvasSize_.y ? Orientation::Landscape : Orientation::Portrait;
    }
    // The button a click at this world point would go to: the nearest object, from the
    // front-most touch area hit there up through its parents, with a component that takes
    // clicks; null when there is none.
    GameObject* ButtonAt(Vector2 world) const;
    // The component of the object that a click on it goes to (a button), or null.
    static Component* ClickTaker(const GameObject& object);

    // Screen pixels (lower-left origin) to world (canvas) coordinates, and back.
    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const;

    // Every scene root in creation order (sorting order ignored), survivors
    // included; for checks of the tree.
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // The scene roots, survivors included, in draw order.
    void RootsInDrawOrder(std::vector<GameObject*>& out) const;
    // Every active object in draw order, with its world map and widgets.
    void BuildDrawList(DrawList& out) const;

    // --- used by GameObject and the static faces ---
    GameObject& CreateObject(std::string name, GameObject* parent);
    void AddRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> TakeRoot(GameObject& object);
    void SetRootIndex(GameObject& root, int index);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void QueueStart(Component& component);
    // An object was created or moved under a parent: under one whose
    // destruction is under way, it is destroyed with it.
    void JoinedParent(GameObject& object);

  private:
    // Takes the canvas size of the backend's viewport.
    void FollowCanvas();
    void HandleButtons();
    // Offers this frame's keys to the components, front to back.
    void HandleKeys();
    void RunStarts();
    void RunUpdates();
    void RunLayout();
    void FlushDestroyed();
    // True when it built the scene asked for.
    bool ChangeSceneIfAsked();
    void BuildScene(const std::string& name);

    Backend& backend_;
    std::filesystem::path dataDir_;
    Clock clock_;
    SceneManager scenes_;
    Input input_;
    std::vector<KeyEvent> injectedKeys_;
    Raycaster raycaster_;
    SpriteRegistry sprites_;
    Resources resources_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<LocalClock> localClock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
    std::vector<PointerEvent> events_;
    std::vector<PointerEvent> injected_;
    bool injectedReturn_ = false;
    std::vector<Component*> updateList_;  // reused each frame
    std::vector<Component*> layoutList_;
    std::vector<GameObject*> rootScratch_;
    mutable std::vector<GameObject*> drawRoots_;
    DrawList drawList_;
    std::vector<std::function<void()>> afterFrame_;
    std::weak_ptr<GameObject> pressed_;  // the button object a press began on
    Engine* previous_ = nullptr;         // the engine that was current before
    bool quit_ = false;
    std::string quitError_;
    bool changed_ = true;  // the first frame is always drawn
    Vector2 canvasSize_ = kPortraitCanvas;
    bool layoutDirty_ = true;  // and laid out
    bool lastFrameDrawn_ = false;
    bool drawEveryFrame_ = false;
    std::int64_t framesDrawn_ = 0;
    // Real seconds within which a component asked for a frame.
    double frameWanted_ = std::numeric_limits<double>::infinity();
    bool tearingDown_ = false;  // the destructor is destroying every object
};

}  // namespace engine
