#include "app/demo_scene.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/raycaster.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/template.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::Vector2;

// The demo borrows the game's procedural sprites and palette, so that it looks
// like the game it stands in for.
constexpr engine::Color kInk{0.18f, 0.23f, 0.31f, 1.0f};
constexpr engine::Color kGold{0.97f, 0.77f, 0.28f, 1.0f};
constexpr engine::Color kGreen{0.14f, 0.65f, 0.48f, 1.0f};
constexpr engine::Color kTrack{0.09f, 0.17f, 0.27f, 1.0f};

std::string Format(float v) {
    const long r = std::lround(v);
    return std::to_string(r);
}

GameObject& Node(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetLocalPosition({pos.x, pos.y, 0});
    o.transform().SetSize(size);
    return o;
}

Text& Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos,
            int size) {
    GameObject& o = Node(parent, name, pos, {600, static_cast<float>(size) * 1.4f});
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    return t;
}

Button& MakeButton(GameObject* parent, const std::string& name, const std::string& label,
                   Vector2 pos) {
    GameObject& o = Node(parent, name, pos, {260, 90});
    o.AddComponent<Image>().SetSprite("button/primary");
    Label(&o, "Text", label, {0, 0}, 32).transform().SetSize({240, 60});
    return o.AddComponent<Button>();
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
            const auto hits = engine().raycaster().CastAll(at);
            dragging_ = !hits.empty() && hits.front().object == &gameObject();
            start_ = at;
            moves_ = 0;
        } else if (dragging_ && in.GetPointer() && !(at == last_)) {
            ++moves_;
        }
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
    Ref<engine::Slider> slider;
    Ref<Text> label;

  protected:
    void Start() override { StartRoutine(Fill()); }

  private:
    engine::Routine Fill() {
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
    canvas.transform().SetStretch({});
    GameObject& backdrop = GameObject::Create("Backdrop", &canvas);
    backdrop.transform().SetStretch({});
    backdrop.AddComponent<Image>().SetSprite("bg/gradient");
    return canvas;
}

engine::Template DialogTemplate() {
    return engine::Template("DemoDialog", [](GameObject* parent) -> GameObject& {
        GameObject& dialog = Node(parent, "Dialog", {0, 0}, {720, 1280});
        dialog.SetTag("Dialog");
        dialog.SetSortingOrder(10);
        auto& shade = dialog.AddComponent<Image>();
        shade.SetColor({0, 0, 0, 0.6f});
        dialog.AddComponent<engine::TouchArea>();  // blocks what lies under it
        Node(&dialog, "Panel", {0, 0}, {560, 420}).AddComponent<Image>().SetSprite("panel/dialog");
        Label(&dialog, "Message", "A dialog", {0, 100}, 40).SetColor(kInk);
        Ref<GameObject> self(dialog);
        MakeButton(&dialog, "CloseButton", "Close", {0, -100}).AddOnClick([self] {
            engine::Destroy(self);
        });
        return dialog;
    });
}

void BuildDemo() {
    // The survivor is made once per run.
    if (GameObject::Find("DemoKeeper") == nullptr) {
        GameObject& keeper = GameObject::Create("DemoKeeper");
        keeper.DontDestroyOnLoad();
        keeper.SetSortingOrder(5);  // over each scene's backdrop
        keeper.AddComponent<Keeper>().label = Label(&keeper, "Text", "", {0, -600}, 24);
    }
    auto* keeper = GameObject::Find("DemoKeeper")->GetComponent<Keeper>();
    ++keeper->scenesSeen;
    keeper->label->SetText("scenes " + std::to_string(keeper->scenesSeen));

    GameObject& canvas = Canvas();
    Label(&canvas, "Title", "Engine demo", {0, 560}, 48);

    Text& counter = Label(&canvas, "Counter", "0", {0, 440}, 40);
    Ref<Text> counterRef(counter);
    MakeButton(&canvas, "PlusButton", "+1", {-180, 320}).AddOnClick([counterRef] {
        counterRef->SetText(std::to_string(std::stoi(counterRef->text()) + 1));
    });

    GameObject& panel = Node(&canvas, "Panel", {0, 160}, {400, 120});
    panel.AddComponent<Image>().SetSprite("panel/card");
    Label(&panel, "Text", "panel", {0, 0}, 28).SetColor(kInk);
    Ref<GameObject> panelRef(panel);
    MakeButton(&canvas, "ToggleButton", "Toggle", {180, 320}).AddOnClick([panelRef] {
        panelRef->SetActive(!panelRef->activeSelf());
    });

    GameObject& star = Node(&canvas, "Star", {-250, 160}, {80, 80});
    auto& starImage = star.AddComponent<Image>();
    starImage.SetSprite("icon/star");
    starImage.SetColor(kGold);
    engine::Sequence::Create()
        .Append(engine::DoScale(star.transform(), 1.5f, 0.5f))
        .Append(engine::DoScale(star.transform(), 1.0f, 0.5f).SetEase(engine::Ease::InOutSine))
        .SetLink(star);

    GameObject& bar = Node(&canvas, "Progress", {0, 0}, {500, 30});
    auto& filler = bar.AddComponent<ProgressFiller>();
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillColor(kGreen);
    slider.SetBackColor(kTrack);
    filler.slider = slider;
    filler.label = Label(&bar, "Text", "0%", {0, -50}, 28);

    GameObject& row = Node(&canvas, "Row", {0, -120}, {600, 60});
    row.AddComponent<engine::HorizontalLayout>().SetSpacing(12);
    for (const char* word : {"WORDS", "IN", "A", "ROW"}) {
        auto& t = Label(&row, word, word, {0, 0}, 32);
        t.SetFitWidth(true);
    }

    GameObject& pad = Node(&canvas, "DragPad", {0, -300}, {600, 200});
    pad.AddComponent<Image>().SetSprite("panel/glass");
    pad.AddComponent<engine::TouchArea>();
    pad.AddComponent<DragPad>().label = Label(&pad, "Text", "drag here", {0, 0}, 28);

    MakeButton(&canvas, "DialogButton", "Dialog", {-180, -480}).AddOnClick([] {
        engine::Instantiate(DialogTemplate());
    });
    MakeButton(&canvas, "NextButton", "Next", {180, -480}).AddOnClick([] {
        engine::SceneManager::LoadScene("DemoSecondScene");
    });
}

void BuildSecond() {
    auto* keeper = GameObject::Find("DemoKeeper");
    if (keeper != nullptr) {
        auto* k = keeper->GetComponent<Keeper>();
        ++k->scenesSeen;
        k->label->SetText("scenes " + std::to_string(k->scenesSeen));
    }
    GameObject& canvas = Canvas();
    Label(&canvas, "Title", "Second scene", {0, 560}, 48);
    MakeButton(&canvas, "BackButton", "Back", {0, 0}).AddOnClick([] {
        engine::SceneManager::LoadScene("DemoScene");
    });
}

}  // namespace

void RegisterDemoScenes(engine::Engine& engine) {
    // Builds without the procedural art still know the sprites' sizes.
    const std::pair<const char*, Vector2> sprites[] = {
        {"bg/gradient", {720, 1280}}, {"button/primary", {260, 90}}, {"panel/card", {400, 120}},
        {"panel/glass", {600, 200}},  {"panel/dialog", {560, 420}},  {"icon/star", {80, 80}}};
    for (const auto& [name, size] : sprites) {
        if (!engine.sprites().Has(name)) {
            engine.sprites().Add(name, size);
        }
    }
    engine.scenes().Register("DemoScene", BuildDemo);
    engine.scenes().Register("DemoSecondScene", BuildSecond);
}
