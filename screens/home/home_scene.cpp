#include "screens/home/home_scene.h"

#include <string>

#include "data/data_manager.h"
#include "platform/art/palette.h"
#include "platform/art/recipe_book.h"
#include "platform/engine/backend.h"
#include "platform/engine/game_object.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/scene_manager.h"
#include "screens/home/home_controller.h"
#include "screens/kit/kit.h"

using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

// A word of letter tiles; `found` draws it as a found word, white letters on
// a link line.
void TileWord(GameObject& parent, const char* name, const std::string& word, float pitch, float y,
              bool found, std::size_t colour) {
    const float width = pitch * static_cast<float>(word.size());
    GameObject& row = kit::Node(parent, name, {width, pitch}).At({0, y});
    if (found) {
        GameObject& line = kit::Picture(row, "Line", art::RecipeBook::LineSprite(colour),
                                        {width + 8, pitch * 0.9f});
        // A deep face for its white letters, darker in high contrast.
        kit::MarkFace(line, kit::FaceRole::Kind::Deep, false);
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * pitch - width / 2;
        GameObject& cell =
            found ? kit::Node(row, "Char" + std::to_string(i), {pitch, pitch}).At({x, 0}).object()
                  : kit::Picture(row, "Char" + std::to_string(i), "cell/letter",
                                 {pitch - 8, pitch - 8})
                        .Tone(kit::Surface::Light)
                        .At({x, 0})
                        .object();
        kit::Label(cell, "Text", std::string(1, word[i]), kit::Style::Number)
            .FontSize(static_cast<int>(pitch * 0.58f))
            .Tint(found ? Palette::kLetterFound : Palette::kLetter)
            .At({0, 2});
    }
}

// A mode button: its name and, under it, a line about the mode.
kit::ButtonView ModeButton(GameObject& parent, const char* name, const std::string& label,
                           const std::string& note, kit::ButtonKind kind, const char* icon,
                           float y) {
    kit::ButtonView button = kit::Button(parent, name, label, kind, {540, 118}, icon).At({0, y});
    // The name and the note stand far enough apart that they stay clear of each
    // other with larger text too.
    if (engine::Text* text = button.label()) {
        text->SetAlignment(engine::TextAlign::Left);
        text->transform().SetLocalPosition(text->transform().localPosition() +
                                           engine::Vector3{0, 17, 0});
    }
    kit::Label(button, "Note", note, kit::Style::Caption)
        .Align(engine::TextAlign::Left)
        .Size({430, 30})
        .At({33, -29});
    return button;
}

// The daily streak while there is one, else what the mode is.
std::string ChallengeNote(const DataManager& data) {
    const int streak = data.statistics().CurrentStreak(engine::LocalClock::CurrentNow());
    if (streak <= 0) {
        return kit::Tr("home.challenge.note");
    }
    return kit::TrCount("home.challenge.streak", streak);
}

}  // namespace

// The template moves into the stored function, so it is still there whenever the scene is built,
// long after this call.
void HomeScene::Register(engine::SceneManager& scenes, engine::Template managers) {
    scenes.Register(HomeController::kSceneName,
                    [managers = std::move(managers)] { Build(managers); });
}

void HomeScene::Build(const engine::Template& managers) {
    GameObject& canvas = GameObject::Create(HomeController::kCanvasName);
    kit::Fill(canvas);
    // The controller first: it makes sure the managers exist.
    auto& home =
        kit::Node(canvas, "HomeController").object().AddComponent<HomeController>(managers);
    const DataManager& data = *DataManager::instance;

    kit::Picture(canvas, "Backdrop", "bg/backdrop", {0, 0}).Stretch();
    GameObject& glow = kit::Picture(canvas, "Glow", "bg/glow", {720, 720})
                           .Tint(art::Colour::Hex(0xFFFFFF, 110))
                           .At({0, 360})
                           .Sideways({-320, 120});
    kit::MarkFace(glow, kit::FaceRole::Kind::Glow, false);

    // On its side the canvas shows the logo and the theme progress on the
    // left half, the mode buttons on the right.
    GameObject& logo =
        kit::Node(canvas, "Logo", {720, 260}).At({0, 372}).Sideways({-320, 110}, 0.85f);
    TileWord(logo, "Word", kit::Tr("home.logo.first"), 104, 62, false, 0);
    TileWord(logo, "Search", kit::Tr("home.logo.second"), 90, -62, true, 2);

    engine::Ref<HomeController> self = &home;
    // The theme levels done of all, over a bar; its book button leads to the
    // themes as the Theme button does.
    kit::PictureView progress =
        kit::Panel(canvas, "ThemeProgress", kit::PanelKind::Glass, {540, 112})
            // Smoked rather than frosted: the bar lies over the logo's glow.
            .Tint(Palette::kBackdropBottom)
            .At({0, 128})
            .Sideways({-320, -130});
    kit::IconButton(progress, "Badge", "icon/book", kit::RoundKind::Blue, 78)
        .At(kit::Anchor::Left, {20, 0})
        .OnClick([self] { self->OnClickBtTheme(); });
    kit::Label(progress, "Caption", kit::Tr("home.progress.caption"), kit::Style::Caption)
        .Align(engine::TextAlign::Left)
        .Size({300, 32})
        .At(kit::Anchor::TopLeft, {116, -8});
    engine::Text& count =
        kit::Label(progress, "Text", kit::Tr("home.progress.count", {{"done", 0}, {"all", 0}}),
                   kit::Style::Number)
            .FontSize(38)
            .Tint(Palette::kGold)
            .Align(engine::TextAlign::Left)
            .Size({300, 50})
            .At(kit::Anchor::BottomLeft, {116, 4});
    const int all = data.GetAllThemeLevelCount();
    const float share =
        all > 0 ? static_cast<float>(data.GetAllDoneThemeLevelCount()) / static_cast<float>(all)
                : 0.0f;
    kit::Picture(progress, "BarTrack", "bar/track", {110, 22})
        .Tint(Palette::kBackdropBottom)
        .At(kit::Anchor::BottomRight, {-24, 22});
    kit::Picture(progress, "BarFill", "bar/fill", {110, 22})
        .Filled(engine::FillMethod::Horizontal, share)
        .At(kit::Anchor::BottomRight, {-24, 22});

    GameObject& modes =
        kit::Node(canvas, "Modes", {720, 560}).At({0, -234}).Sideways({320, -40}, 0.95f);
    ModeButton(modes, "BtNormal", kit::Tr("home.normal.title"),
               kit::Tr("home.normal.note", {{"n", data.GetNormalLevelNumber()}}),
               kit::ButtonKind::Primary, "icon/play", 207)
        .OnClick([self] { self->OnClickBtNormal(); });
    ModeButton(modes, "BtTheme", kit::Tr("home.theme.title"), kit::Tr("home.theme.note"),
               kit::ButtonKind::Secondary, "icon/book", 69)
        .OnClick([self] { self->OnClickBtTheme(); });
    ModeButton(modes, "BtInfinite", kit::Tr("home.infinite.title"), kit::Tr("home.infinite.note"),
               kit::ButtonKind::Warm, "icon/star", -69)
        .OnClick([self] { self->OnClickBtInfinite(); });
    ModeButton(modes, "BtChallenge", kit::Tr("home.challenge.title"), ChallengeNote(data),
               kit::ButtonKind::Danger, "icon/timer", -207)
        .OnClick([self] { self->OnClickBtChallenge(); });

    home.m_textThemeProgress = &count;
}
