/*
 * Builds two scenes that try out the engine: buttons, a tween, a slider, a layout, a drag area and
 * a dialog. RegisterDemoScenes gives the engine a builder for each, and their buttons load one
 * another by name. A builder makes its scene afresh, with the counter back at 0; the DemoKeeper
 * object lasts across scenes, and CountScene adds to its count at the start of both builders.
 */
#include "app/demo_scene.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/raycaster.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/kit/kit.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vector2;
using kit::Style;

// Rounds to the nearest whole number, halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string Format(float v) {
    const long r = std::lround(v);
    return std::to_string(r);
}

// Reports the drags that start on it: where they began and ended and how many
// frames the pointer moved in between.
class DragPad : public engine::Component {
  public:
    Ref<Text> label;

  protected:
    void Update(float) override {
        const auto& in = engine().input();
        const Vector2 at = engine().ScreenToWorld(in.pointerPosition());
        if (in.GetPointerDown()) {
            // Only the first hit counts, so a press whose first hit is another object starts no
            // drag. The start and the count are set anew by a press wherever it lands.
            const auto hits = engine().raycaster().CastAll(at);
            dragging_ = !hits.empty() && hits.front().object == &gameObject();
            start_ = at;
            moves_ = 0;
        } else if (dragging_ && in.GetPointer() && !(at == last_)) {
            ++moves_;
        }
        // Updated on each frame, pressed or not, so a still pointer adds no move: after a press at
        // x 0, held frames at 5, 5 and 9 count 2 moves.
        last_ = at;
        if (dragging_ && in.GetPointerUp()) {
            dragging_ = false;
            label->SetText("drag " + Format(start_.x) + "," + Format(start_.y) + " to " +
                           Format(at.x) + "," + Format(at.y) + " moves " + std::to_string(moves_));
        }
    }

  private:
    bool dragging_ = false;
    Vector2 start_{};
    Vector2 last_{};
    int moves_ = 0;
};

// Fills the slider by a tenth every half second of game time.
class ProgressFiller : public engine::Component {
  public:
    // BuildDemo sets both handles after adding the component; Fill uses them unchecked, so they
    // must be in place before it runs.
    Ref<engine::Slider> slider;
    Ref<Text> label;

  protected:
    void Start() override { StartRoutine(Fill()); }

  private:
    engine::Routine Fill() {
        // From 0 this takes ten steps, about 5 seconds of game time. Sums of 0.1f are not exact,
        // so the loop tests for less than 1 instead of for equality, and Format rounds the
        // remainder off the percentage.
        while (slider->value() < 1.0f) {
            co_await engine::Wait(0.5f);
            slider->SetValue(slider->value() + 0.1f);
            label->SetText(Format(slider->value() * 100) + "%");
        }
    }
};

// Counts the scenes it has lived through.
class Keeper : public engine::Component {
  public:
    int scenesSeen = 0;
    Ref<Text> label;
};

// The scene's canvas with the game's backdrop drawn first.
GameObject& Canvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    kit::Fill(canvas);
    kit::Picture(canvas, "Backdrop", "bg/gradient", {720, 1280}).Stretch();
    return canvas;
}

kit::ButtonView DemoButton(GameObject& parent, std::string name, std::string label, Vector2 at) {
    return kit::Button(parent, std::move(name), std::move(label), kit::ButtonKind::Primary,
                       {260, 90})
        .At(at);
}

void OpenDialog() {
    kit::Dialog& dialog = kit::Dialog::Open("Dialog", {560, 420});
    kit::Label(dialog.panel(), "Message", "A dialog", Style::Heading).At({0, 100});
    // The click comes after OpenDialog has returned, so the handler holds its own handle and not
    // the local reference.
    Ref<kit::Dialog> self = &dialog;
    DemoButton(dialog.panel(), "CloseButton", "Close", {0, -100}).OnClick([self] {
        self->Close();
    });
}

// The survivor is made once per run; each scene counts itself on it.
void CountScene() {
    // The object is looked up by name, so later scenes find the survivor instead of making a
    // second one: the first scene shows 1, Next makes it 2 and Back makes it 3.
    if (GameObject::Find("DemoKeeper") == nullptr) {
        GameObject& keeper = GameObject::Create("DemoKeeper");
        keeper.DontDestroyOnLoad();
        keeper.SetSortingOrder(5);  // over each scene's backdrop
        keeper.AddComponent<Keeper>().label =
            &kit::Label(keeper, "Text", "", Style::Caption).Size({600, 34}).At({0, -600}).text();
    }
    auto* keeper = GameObject::Find("DemoKeeper")->GetComponent<Keeper>();
    ++keeper->scenesSeen;
    keeper->label->SetText("scenes " + std::to_string(keeper->scenesSeen));
}

void BuildDemo() {
    CountScene();
    GameObject& canvas = Canvas();
    kit::Label(canvas, "Title", "Engine demo", Style::Heading).At({0, 560});

    Ref<Text> counter = &kit::Label(canvas, "Counter", "0", Style::Number).At({0, 440}).text();
    DemoButton(canvas, "PlusButton", "+1", {-180, 320}).OnClick([counter] {
        // The label's text is the counter's only store: "9" is read back and becomes "10".
        // std::stoi throws on text that does not start with a number, so nothing else may be
        // written there.
        counter->SetText(std::to_string(std::stoi(counter->text()) + 1));
    });

    kit::PictureView panel =
        kit::Panel(canvas, "Panel", kit::PanelKind::Card, {400, 120}).At({0, 160});
    kit::Label(panel, "Text", "panel", Style::Body);
    // The button stands on the canvas, not in the panel, so hiding the panel does not hide the way
    // to bring it back.
    Ref<GameObject> panelRef = &panel.object();
    DemoButton(canvas, "ToggleButton", "Toggle", {180, 320}).OnClick([panelRef] {
        panelRef->SetActive(!panelRef->activeSelf());
    });

    GameObject& star =
        kit::Icon(canvas, "Star", "icon/star", 80).At({-250, 160}).Tint(art::Palette::kGold);
    // Half a second up to one and a half times the size, then half a second back. The link ties
    // the sequence to the star, which goes away with the scene.
    engine::Sequence::Create()
        .Append(engine::DoScale(star.transform(), 1.5f, 0.5f))
        .Append(engine::DoScale(star.transform(), 1.0f, 0.5f).SetEase(engine::Ease::InOutSine))
        .SetLink(star);

    GameObject& bar = kit::Node(canvas, "Progress", {500, 30}).At({0, 0});
    auto& filler = bar.AddComponent<ProgressFiller>();
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillColor(art::EngineArt::ToColor(art::Palette::kPrimary));
    slider.SetBackColor(art::EngineArt::ToColor(art::Palette::kBackdropBottom));
    filler.slider = slider;
    filler.label = &kit::Label(bar, "Text", "0%", Style::Body).At({0, -50}).text();

    GameObject& row = kit::Node(canvas, "Row", {600, 60}).At({0, -120});
    row.AddComponent<engine::HorizontalLayout>().SetSpacing(12);
    for (const char* word : {"WORDS", "IN", "A", "ROW"}) {
        kit::Label(row, word, word, Style::Title).FitWidth();
    }

    GameObject& pad = kit::Picture(canvas, "DragPad", "panel/glass", {600, 200}).At({0, -300});
    pad.AddComponent<engine::TouchArea>();
    pad.AddComponent<DragPad>().label = &kit::Label(pad, "Text", "drag here", Style::Body).text();

    DemoButton(canvas, "DialogButton", "Dialog", {-180, -480}).OnClick(OpenDialog);
    DemoButton(canvas, "NextButton", "Next", {180, -480}).OnClick([] {
        engine::SceneManager::LoadScene("DemoSecondScene");
    });
}

void BuildSecond() {
    CountScene();
    GameObject& canvas = Canvas();
    kit::Label(canvas, "Title", "Second scene", Style::Heading).At({0, 560});
    DemoButton(canvas, "BackButton", "Back", {0, 0}).OnClick([] {
        engine::SceneManager::LoadScene("DemoScene");
    });
}

}  // namespace

void RegisterDemoScenes(engine::Engine& engine) {
    // Builds without the procedural art still know the sprites' sizes.
    const std::pair<const char*, Vector2> sprites[] = {
        {"bg/gradient", {720, 1280}}, {"button/primary", {260, 90}}, {"panel/card", {400, 120}},
        {"panel/glass", {600, 200}},  {"panel/dialog", {560, 420}},  {"icon/star", {80, 80}},
        {"panel/solid", {64, 64}}};
    // Sprites already known are left alone, so art added earlier keeps its own entry and these
    // sizes only fill gaps. A sprite newly used by the demo needs an entry here for builds without
    // the art.
    for (const auto& [name, size] : sprites) {
        if (!engine.sprites().Has(name)) {
            engine.sprites().Add(name, size);
        }
    }
    // These names must match the ones that the Next and Back buttons give to LoadScene.
    engine.scenes().Register("DemoScene", BuildDemo);
    engine.scenes().Register("DemoSecondScene", BuildSecond);
}
