#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/engine/clip_box.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/tween_manager.h"
#include "platform/engine/web_address.h"
#include "platform/prefs/pref_store.h"

#ifndef WS_DEFAULT_CONTENT_DIR
#define WS_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

// The engine behind the static faces (see Engine::Current).
Engine* g_current = nullptr;

// Runs one component callback and logs a std::exception instead of passing it on, so one failing
// component does not keep the rest of the frame from running. The path of `where` is built only on
// failure, so the object must still exist after fn returns or throws.
template <class Fn>
void Guarded(const char* what, const GameObject& where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " on \"" + where.Path() + "\" failed: " + e.what());
    }
}

// Pre-order: an object's components come before those of its children. An inactive or dying object
// cuts off its whole subtree, whatever the flags below it say.
void CollectUpdates(GameObject& o, std::vector<Component*>& out) {
    if (!o.activeSelf() || o.destroyPending()) {
        return;
    }
    for (const auto& c : o.components()) {
        out.push_back(c.get());
    }
    for (const auto& child : o.children()) {
        CollectUpdates(*child, out);
    }
}

// Post-order, so that what lies inside (a text that fits its width, an inner
// row) is laid out before what holds it.
void CollectLayout(GameObject& o, std::vector<Component*>& out) {
    if (!o.activeSelf() || o.destroyPending()) {
        return;
    }
    for (const auto& child : o.children()) {
        CollectLayout(*child, out);
    }
    for (const auto& c : o.components()) {
        out.push_back(c.get());
    }
}

void CollectDraw(const GameObject& o, const Affine2& parentMap, const ClipBox& parentClip,
                 DrawList& out) {
    if (!o.activeSelf() || o.destroyPending()) {
        return;
    }
    const Transform& t = o.transform();
    DrawItem item;
    item.object = &o;
    item.localToWorld = parentMap * t.localMatrix();
    item.rectMin = t.rectMin();
    item.size = t.size();
    for (const auto& c : o.components()) {
        c->DescribeDrawing(item);
    }
    const ClipBox clip = parentClip.Within(o, item.localToWorld);
    item.clipped = clip.on;
    item.clipMin = clip.min;
    item.clipMax = clip.max;
    const Affine2 map = item.localToWorld;
    out.push_back(item);
    for (const auto& child : o.children()) {
        CollectDraw(*child, map, clip, out);
    }
}

std::filesystem::path HomeDataFolder() {
    // Only an absolute path counts: "/data" gives /data/wordsearch, while "data" falls through to
    // HOME, so the folder does not depend on the working directory. With neither variable usable,
    // the temporary folder serves.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "wordsearch";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wordsearch";
    }
    return std::filesystem::temp_directory_path() / "wordsearch";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    return HomeDataFolder();
}

std::filesystem::path DefaultContentFolder() {
    return WS_DEFAULT_CONTENT_DIR;
}

Engine::Engine(Backend& backend, EngineOptions options)
    : backend_(backend),
      dataDir_(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir),
      scenes_(*this),
      raycaster_(*this),
      resources_(options.contentDir.empty() ? DefaultContentFolder() : options.contentDir,
                 sprites_),
      localClock_(std::make_unique<SystemLocalClock>()),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      previous_(g_current) {
    g_current = this;
    backend_.SetFrameSource([this](DrawList& out) { BuildDrawList(out); });
    canvasSize_ = backend_.viewport().canvasSize;
}

void Engine::FollowCanvas() {
    const Vector2 now = backend_.viewport().canvasSize;
    if (now != canvasSize_) {
        canvasSize_ = now;
        MarkLayoutDirty();
    }
}

Engine::~Engine() {
    // The frame source captured `this`, so it is taken away before the tree it walks is
    // dismantled.
    backend_.SetFrameSource(nullptr);
    // Every object still alive gets its OnDestroy, as at the end of a run;
    // so does a root an OnDestroy creates now.
    tearingDown_ = true;
    for (const auto& root : roots_) {
        MarkDestroyed(*root);
    }
    FlushDestroyed();
    // Released only after the flush, because an OnDestroy may still call routines() or tweens().
    // The preferences are saved later still, so that values written by an OnDestroy are included.
    routines_.reset();
    tweens_.reset();
    FlushPreferences();
    if (g_current == this) {
        g_current = previous_;
    }
}

Engine& Engine::Current() {
    if (g_current == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::SetLocalClock(std::unique_ptr<LocalClock> clock) {
    // A null clock puts the system clock back, so localClock() can dereference the pointer without
    // a check.
    localClock_ = clock ? std::move(clock) : std::make_unique<SystemLocalClock>();
}

PrefStore& Engine::prefs() {
    // Created on first use: a run that never asks for preferences creates no store, and
    // FlushPreferences then has nothing to do.
    if (!prefs_) {
        prefs_ = std::make_unique<PrefStore>(dataDir_);
    }
    return *prefs_;
}

void Engine::Start(std::string_view firstScene) {
    std::string name(firstScene);
    if (name.empty()) {
        if (scenes_.names().empty()) {
            throw std::invalid_argument("Start: no scene is registered");
        }
        name = scenes_.names().front();
    }
    if (!scenes_.Has(name)) {
        throw std::invalid_argument("Start: no scene named \"" + name + "\"");
    }
    FollowCanvas();
    BuildScene(name);
}

// The active name is set and the old request cleared before the builder runs, so a scene change
// requested by the builder itself stays pending. A builder that throws leaves the objects it had
// already created in the tree.
void Engine::BuildScene(const std::string& name) {
    scenes_.active_ = name;
    scenes_.pending_.reset();
    const SceneManager::Builder* builder = scenes_.Find(name);
    try {
        (*builder)();
    } catch (const std::exception& e) {
        Debug::LogError("building scene \"" + name + "\" failed: " + e.what());
    }
}

double Engine::SecondsUntilDue() const {
    if (changed_ || layoutDirty_ || tweens_->size() > 0 || !afterFrame_.empty()) {
        return 0;
    }
    double due = frameWanted_;
    const double routines = routines_->SecondsUntilDue();
    if (routines <= 0) {
        return 0;
    }
    // A time scale of 0 holds every timed wait: only a frame wait counts then.
    if (clock_.timeScale > 0 && std::isfinite(routines)) {
        due = std::min(due, routines / clock_.timeScale);
    }
    return due;
}

void Engine::RequestFrameWithin(double seconds) {
    // The most urgent request wins, and a negative one counts as "at once". Requests for 5, 2 and
    // 3 seconds leave 2.
    frameWanted_ = std::min(frameWanted_, std::max(0.0, seconds));
}

void Engine::Step(float dt) {
    clock_.Advance(dt < 0 ? 0 : dt);
    frameWanted_ = std::numeric_limits<double>::infinity();
    const std::int64_t frame = clock_.frameCount;
    tweens_->SetCurrentFrame(frame);

    if (backend_.TakePauseRequest()) {
        FlushPreferences();
    }
    events_.clear();
    backend_.PollEvents(events_);
    // After the events: a resize among them turns the canvas before the
    // pointers of this frame are read against it.
    FollowCanvas();
    events_.insert(events_.end(), injected_.begin(), injected_.end());
    injected_.clear();
    input_.BeginFrame(events_);
    // Both are asked, so neither keeps a press for a later frame.
    const bool returnKey = backend_.TakeReturnRequest();
    std::vector<KeyEvent> keys;
    backend_.TakeKeyEvents(keys);
    keys.insert(keys.end(), injectedKeys_.begin(), injectedKeys_.end());
    injectedKeys_.clear();
    input_.SetKeysDown(std::move(keys));
    input_.SetReturnDown(returnKey || std::exchange(injectedReturn_, false) ||
                         input_.GetKeyDown("Escape"));
    // A touch draws its frame even where it changes nothing: the player
    // sees the answer to a touch at once.
    if (!events_.empty() || input_.GetReturnDown() || !input_.keysDown().empty()) {
        changed_ = true;
    }
    HandleKeys();
    HandleButtons();

    RunStarts();
    RunUpdates();
    routines_->Tick(clock_.deltaTime, frame);
    tweens_->Tick(clock_.deltaTime, frame);
    RunLayout();
    FlushDestroyed();
    const bool sceneBuilt = ChangeSceneIfAsked();

    // A scene built in this frame has started nothing yet (its Starts run in the next): its
    // first frame drawn is the next one, as the first scene's is, so that no frame shows it
    // before its parts have set themselves up.
    lastFrameDrawn_ = !sceneBuilt && (ShouldDraw() || backend_.TakeRedrawRequest());
    changed_ = sceneBuilt;
    if (lastFrameDrawn_) {
        ++framesDrawn_;
        if (backend_.draws()) {
            BuildDrawList(drawList_);
            backend_.DrawFrame(drawList_);
        }
    }
    // Taken out first: work may ask for more, which waits for the next frame.
    for (auto& work : std::exchange(afterFrame_, {})) {
        work();
    }
    if (backend_.QuitRequested() && !quit_) {
        Quit();
    }
}

void Engine::RunAfterFrame(std::function<void()> work) {
    afterFrame_.push_back(std::move(work));
}

void Engine::HandleKeys() {
    if (input_.keysDown().empty()) {
        return;
    }
    std::vector<Component*> takers;
    RootsInDrawOrder(rootScratch_);
    for (GameObject* root : rootScratch_) {
        CollectUpdates(*root, takers);
    }
    for (const KeyEvent& key : input_.keysDown()) {
        bool taken = false;
        for (auto it = takers.rbegin(); it != takers.rend() && !taken; ++it) {
            Component* c = *it;
            if (c->started_ && c->isActiveAndEnabled() && !c->destroyPending_) {
                Guarded("a key", c->gameObject(), [c, &key, &taken] { taken = c->OnKey(key); });
            }
        }
        if (taken && key.Is("Escape")) {
            input_.SetReturnDown(false);
        }
    }
}

Component* Engine::ClickTaker(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->TakesClicks()) {
            return c.get();
        }
    }
    return nullptr;
}

GameObject* Engine::ButtonAt(Vector2 world) const {
    const auto hits = raycaster_.CastAll(world);
    if (hits.empty()) {
        return nullptr;
    }
    for (GameObject* o = hits.front().object; o != nullptr; o = o->parent()) {
        if (ClickTaker(*o) != nullptr) {
            return o;
        }
    }
    return nullptr;
}

void Engine::HandleButtons() {
    auto frontButton = [this](Vector2 screen) { return ButtonAt(ScreenToWorld(screen)); };
    if (input_.GetPointerDown()) {
        GameObject* o = frontButton(input_.pointerPosition());
        pressed_ = o != nullptr ? o->shared_from_this() : std::weak_ptr<GameObject>{};
    }
    if (input_.GetPointerUp()) {
        auto pressed = pressed_.lock();
        pressed_.reset();
        if (pressed && frontButton(input_.pointerPosition()) == pressed.get()) {
            if (Component* taker = ClickTaker(*pressed)) {
                Guarded("a click", *pressed, [taker] { taker->OnClick(); });
            }
        }
    }
}

void Engine::QueueStart(Component& component) {
    pendingStarts_.push_back(component.weak_from_this());
}

// Compacts the queue in place while going through it. Inactive or disabled components are kept for
// a later frame; dead, dying and started ones drop out. With [A inactive, B ready] and B's Start
// queuing C, count is 2 and kept is 1; C then moves from index 2 to 1, leaving [A, C]. Access is
// by index because a Start may grow the vector.
void Engine::RunStarts() {
    // Components added from here on start in the next frame.
    const size_t count = pendingStarts_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        auto c = pendingStarts_[i].lock();
        if (!c || c->destroyPending_ || c->started_) {
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            pendingStarts_[kept++] = pendingStarts_[i];
            continue;
        }
        // Set before the call, so a Start that throws is not tried again and the component still
        // gets its Updates.
        c->started_ = true;
        Guarded("Start", c->gameObject(), [&c] { c->Start(); });
    }
    // Keep the waiting ones and those queued during this pass.
    std::move(pendingStarts_.begin() + static_cast<std::ptrdiff_t>(count), pendingStarts_.end(),
              pendingStarts_.begin() + static_cast<std::ptrdiff_t>(kept));
    pendingStarts_.resize(kept + (pendingStarts_.size() - count));
}

// The whole list is gathered before the first Update, so callbacks may change the tree without
// disturbing the loop, and what they add waits for the next frame. Each component is tested again
// just before its call, as an earlier Update may have switched it off.
void Engine::RunUpdates() {
    updateList_.clear();
    RootsInDrawOrder(rootScratch_);
    for (GameObject* root : rootScratch_) {
        CollectUpdates(*root, updateList_);
    }
    const float dt = clock_.deltaTime;
    for (Component* c : updateList_) {
        // A component destroyed earlier in this frame stays in memory until
        // the end of the frame, so the pointer is still valid here.
        if (c->started_ && c->isActiveAndEnabled()) {
            Guarded("Update", c->gameObject(), [c, dt] { c->Update(dt); });
        }
    }
}

void Engine::RunLayout() {
    if (!layoutDirty_) {
        return;
    }
    // Cleared first: what the pass itself changes (a list that grew to fit its
    // rows) lays out once more in the next frame, until nothing moves.
    layoutDirty_ = false;
    layoutList_.clear();
    RootsInDrawOrder(rootScratch_);
    for (GameObject* root : rootScratch_) {
        CollectLayout(*root, layoutList_);
    }
    for (Component* c : layoutList_) {
        if (!c->destroyPending_) {
            Guarded("layout", c->gameObject(), [c] { c->OnLayout(); });
        }
    }
}

void Engine::CancelPress() {
    pressed_.reset();
}

void Engine::MarkDestroyed(GameObject& object) {
    if (object.destroyPending_) {
        return;
    }
    MarkLayoutDirty();
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.weak_from_this());
}

void Engine::MarkDestroyed(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    MarkLayoutDirty();
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(component.weak_from_this());
}

void Engine::FlushDestroyed() {
    std::vector<GameObject*> subtree;
    std::vector<std::shared_ptr<GameObject>> doomed;
    // OnDestroy may destroy more; repeat until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved to a local first, because an OnDestroy may add to the member while
        // this loop runs; those entries are handled in the next round.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            if (!c || c->destroyed_) {
                continue;
            }
            c->destroyed_ = true;
            Guarded("OnDestroy", c->gameObject(), [&c] { c->OnDestroy(); });
            // The owner's counts of touch areas and rectangle masks must match its component list,
            // so they are lowered together with the removal. The local `c` keeps the component
            // alive until the end of this pass.
            GameObject& owner = *c->owner_;
            if (c->AsTouchArea() != nullptr) {
                --owner.touchAreas_;
            }
            if (c->IsRectMask()) {
                --owner.rectMasks_;
            }
            std::erase(owner.components_, c);
        }

        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            // When a parent and its child are both queued and the parent comes first, its walk
            // marks the child as destroyed and the child's own entry is skipped here. OnDestroy
            // therefore runs once.
            if (!o || o->destroyed_) {
                continue;
            }
            // Every OnDestroy of the subtree runs before anything is freed.
            subtree.clear();
            auto walk = [&subtree](auto&& self, GameObject& g) -> void {
                subtree.push_back(&g);
                for (const auto& ch : g.children_) {
                    self(self, *ch);
                }
            };
            walk(walk, *o);
            // The whole subtree counts as destroyed before the first OnDestroy,
            // so none of those calls can move a part of it out of the tree.
            for (GameObject* g : subtree) {
                g->destroyed_ = true;
                g->destroyPending_ = true;
            }
            for (GameObject* g : subtree) {
                // By index: an OnDestroy may add a component to its own object.
                for (size_t i = 0; i < g->components_.size(); ++i) {
                    // A copy of the shared pointer, since an OnDestroy that adds a component may
                    // reallocate the vector.
                    auto c = g->components_[i];
                    if (!c->destroyed_) {
                        c->destroyed_ = true;
                        c->destroyPending_ = true;
                        Guarded("OnDestroy", *g, [&c] { c->OnDestroy(); });
                    }
                }
            }
            // Detached only from a living parent or from the roots. Under a destroyed parent the
            // object stays in that parent's list, and the two are freed together.
            if (o->parent_ != nullptr && !o->parent_->destroyed_) {
                auto& list = o->parent_->children_;
                std::erase(list, o);
            } else if (o->parent_ == nullptr) {
                TakeRoot(*o);
            }
            doomed.push_back(std::move(o));
        }
    }
    // Freed only once every round is over: an object created under a dying one
    // in an OnDestroy gets its own OnDestroy in a later round, while its parent
    // is still there. Every Ref to them reads null from here on.
    doomed.clear();
}

bool Engine::ChangeSceneIfAsked() {
    if (!scenes_.pending_) {
        return false;
    }
    // Copied because the pending request is reset before BuildScene uses the name.
    const std::string name = *scenes_.pending_;
    scenes_.pending_.reset();
    changed_ = true;
    for (const auto& root : roots_) {
        if (!root->survivor_) {
            MarkDestroyed(*root);
        }
    }
    // The old scene's OnDestroy calls finish before the builder creates anything, so they do not
    // see half of the new scene. A scene change requested in one of them is dropped, as BuildScene
    // clears the request.
    FlushDestroyed();
    BuildScene(name);
    return true;
}

void Engine::SetReducedMotion(bool on) {
    tweens_->SetInstant(on);
    MarkChanged();
}

bool Engine::reducedMotion() const {
    return tweens_->instant();
}

bool Engine::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("refused to open \"" + std::string(url) +
                          "\": only http and https addresses are opened");
        return false;
    }
    const bool ok = backend_.OpenUrl(std::string(url));
    if (!ok) {
        Debug::LogWarning("the system browser could not be started for " + std::string(url));
    }
    return ok;
}

void Engine::FlushPreferences() {
    if (prefs_) {
        prefs_->Save();  // a save that fails is logged and kept for the next
    }
}

void Engine::Quit() {
    FlushPreferences();
    quit_ = true;
}

void Engine::QuitWithError(std::string reason) {
    if (quitError_.empty()) {
        quitError_ = std::move(reason);
    }
    Quit();
}

Vector2 Engine::ScreenToWorld(Vector2 screen) const {
    return backend_.viewport().ScreenToCanvas(screen);
}

Vector2 Engine::WorldToScreen(Vector2 world) const {
    return backend_.viewport().CanvasToScreen(world);
}

void Engine::RootsInDrawOrder(std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& r : roots_) {
        if (!r->destroyed_) {
            out.push_back(r.get());
        }
    }
    // Usually every root has order 0: skip the sort (and its buffer) then.
    auto byOrder = [](const GameObject* a, const GameObject* b) {
        return a->sortingOrder() < b->sortingOrder();
    };
    if (!std::is_sorted(out.begin(), out.end(), byOrder)) {
        // The sort must be stable so that roots of equal order stay in list order: A, B, C with
        // orders 0, 1, 0 are drawn as A, C, B.
        std::stable_sort(out.begin(), out.end(), byOrder);
    }
}

void Engine::BuildDrawList(DrawList& out) const {
    out.clear();
    // Uses its own scratch list rather than rootScratch_, so a backend that asks for a draw list
    // through the frame source does not overwrite the one used by updates and layout.
    RootsInDrawOrder(drawRoots_);
    for (GameObject* root : drawRoots_) {
        CollectDraw(*root, Affine2{}, ClipBox{}, out);
    }
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    MarkLayoutDirty();
    auto object = std::make_shared<GameObject>(GameObject::Key{}, *this, std::move(name));
    GameObject& ref = *object;
    if (parent != nullptr) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
        JoinedParent(ref);
    } else {
        roots_.push_back(std::move(object));
        if (tearingDown_) {
            MarkDestroyed(ref);
        }
    }
    return ref;
}

// Tests destroyed_ and not destroyPending_. A parent that is only pending has not been walked yet,
// so the flush will find the new child by itself; one already destroyed has been walked, and the
// child needs its own queue entry.
void Engine::JoinedParent(GameObject& object) {
    if (object.parent_ != nullptr && object.parent_->destroyed_) {
        MarkDestroyed(object);
    }
}

// Only sets the parent to null and appends: the caller must already have taken the object out of
// its old parent's child list, or it would be in the tree twice.
void Engine::AddRoot(std::shared_ptr<GameObject> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

// Hands ownership to the caller. If nobody else holds the object, dropping the result frees it.
// Null means that it was not a root.
std::shared_ptr<GameObject> Engine::TakeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&object](const auto& p) { return p.get() == &object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    auto self = std::move(*it);
    roots_.erase(it);
    return self;
}

void Engine::SetRootIndex(GameObject& root, int index) {
    auto self = TakeRoot(root);
    if (!self) {
        return;
    }
    const auto at =
        std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(roots_.size()));
    roots_.insert(roots_.begin() + at, std::move(self));
    MarkLayoutDirty();
}

}  // namespace engine
