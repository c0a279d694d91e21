/*
 * Builds the object tree of the difficulty dialog and wires it to a DifficultyDialog component.
 * The template's builder opens the frame, adds the component, gives it the frame and the box
 * sprites, then builds the Infinite and Challenge parts on the same panel. Those two builders
 * store in the component the objects it later changes. Theme, countdown, gifts and locks get their
 * real state when DifficultyDialog::InitDialogInfo runs, so the references must be set before that
 * call. DataManager::instance must exist before building, since the grid sizes are read from it.
 */
#include "screens/home/difficulty_dialog_view.h"

#include <string>

#include "data/data_manager.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/home/challenge_calendar.h"
#include "screens/home/difficulty_dialog.h"
#include "screens/kit/kit.h"
#include "screens/shell/template_manager.h"

using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kPanelSize{600, 740};
// These tables are indexed by the numeric value of LevelDifficulty, and the same index goes to
// OnDifficultyButtonClick. Reordering one of them alone would put a wrong name or colour on a
// button.
constexpr const char* kDifficultyNames[4] = {"Easy", "Medium", "Hard", "Pro"};
constexpr const char* kDifficultyKeys[4] = {"difficulty.easy", "difficulty.medium",
                                            "difficulty.hard", "difficulty.pro"};
constexpr kit::ButtonKind kInfiniteKinds[4] = {kit::ButtonKind::Primary, kit::ButtonKind::Secondary,
                                               kit::ButtonKind::Warm, kit::ButtonKind::Danger};

engine::Sprite SpriteNamed(std::string_view name) {
    return engine::Engine::Current().sprites().Named(name);
}

// A part of the dialog: it covers the panel and carries its own header.
GameObject& Part(GameObject& panel, const char* name, const std::string& title) {
    // Both parts stretch over the same panel and would overlap if shown together; InitDialogInfo
    // activates one and deactivates the other.
    GameObject& part = kit::Node(panel, name).Stretch();
    kit::PictureView header =
        kit::Panel(part, "Header", kit::PanelKind::Header, {440, 96}).At(kit::Anchor::Top, {0, 46});
    kit::Label(header, "Text", title, kit::Style::Heading).FontSize(38).At({0, 6});
    return part;
}

// The text is made once, while the dialog is built, so a later change to m_difficultyInfoList
// would not reach a dialog that already exists.
std::string GridSize(LevelDifficulty d) {
    const auto& info = DataManager::instance->m_difficultyInfoList[static_cast<std::size_t>(d)];
    return kit::Tr("choose.grid_size",
                   {{"rows", info.boardRowCount}, {"columns", info.boardColumnCount}});
}

void BuildInfinitePart(GameObject& panel, DifficultyDialog& dialog) {
    GameObject& part = Part(panel, "InfinitePart", kit::Tr("choose.infinite.title"));
    kit::Label(part, "Caption", kit::Tr("choose.infinite.caption"), kit::Style::Body)
        .At(kit::Anchor::Top, {0, -86});
    engine::Ref<DifficultyDialog> self = &dialog;
    // The tops run -160, -296, -432, -568: a step of 136 under a height of 108 leaves 28 units
    // between buttons. The handler copies self and i because it runs long after these locals are
    // gone.
    for (int i = 0; i < 4; ++i) {
        const auto d = static_cast<LevelDifficulty>(i);
        kit::ButtonView button =
            kit::Button(part, DifficultyDialogView::kButtonNames[i], kit::Tr(kDifficultyKeys[i]),
                        kInfiniteKinds[i], {460, 108})
                .At(kit::Anchor::Top, {0, -160 - 136 * static_cast<float>(i)})
                .OnClick([self, i] { self->OnDifficultyButtonClick(i); });
        // The name moves to the left so that the grid size fits at the right end of the same
        // button.
        if (engine::Text* text = button.label()) {
            text->SetAlignment(engine::TextAlign::Left);
            text->transform().SetLocalPosition({20, 3, 0});
        }
        kit::Label(button, "Size", GridSize(d), kit::Style::Caption)
            .At(kit::Anchor::Right, {-30, 3});
    }
    dialog.InfinitePart = &part;
}

void BuildChallengePart(GameObject& panel, DifficultyDialog& dialog) {
    GameObject& part = Part(panel, "ChallengePart", kit::Tr("choose.challenge.title"));
    kit::Label(part, "Caption", kit::Tr("choose.challenge.caption"), kit::Style::Caption)
        .At(kit::Anchor::Top, {0, -80});
    // Left empty here; InitChallengeData writes the day's title, and WriteCountdown fills the
    // timer text below.
    dialog.ChallengeThemeText = &kit::Label(part, "ChallengeThemeText", "", kit::Style::Heading)
                                     .FontSize(40)
                                     .Size({540, 56})
                                     .At(kit::Anchor::Top, {0, -114})
                                     .text();
    kit::PictureView timer = kit::Panel(part, "Timer", kit::PanelKind::Rounded, {460, 62})
                                 .Tint(Palette::kCell)
                                 .At(kit::Anchor::Top, {0, -186});
    kit::Icon(timer, "Icon", "icon/timer", 38)
        .Tint(Palette::kInkMuted)
        .At(kit::Anchor::Left, {22, 0});
    dialog.ChallengeTimeText = &kit::Label(timer, "ChallengeTimeText", "", kit::Style::Body)
                                    .Size({380, 50})
                                    .At({22, 0})
                                    .text();

    engine::Ref<DifficultyDialog> self = &dialog;
    // The top moves down only after a visible row. Easy is hidden at -272 without using up space,
    // so Medium also gets -272, Hard -418 and Pro -564.
    float top = -272;
    for (int i = 0; i < 4; ++i) {
        const auto d = static_cast<LevelDifficulty>(i);
        GameObject& row = kit::Node(part, std::string("Row") + kDifficultyNames[i], {500, 128})
                              .At(kit::Anchor::Top, {0, top});
        // There is no Easy board among the daily puzzles: its row stays, hidden.
        row.SetActive(ChallengeCalendar::HasBoard(d));
        if (row.activeSelf()) {
            top -= 146;
        }
        // The hidden Easy row fills its slots too, because InitChallengeData dereferences the gift
        // and button of each difficulty it loops over without a null test. Sprite and size are a
        // starting state that it replaces.
        dialog.ChallengeGitfs[static_cast<std::size_t>(i)] =
            &kit::Picture(row, "Gift", "box/light", {128, 128}).At({-180, 0}).image();
        kit::ButtonView button =
            kit::Button(row, DifficultyDialogView::kButtonNames[i], kit::Tr(kDifficultyKeys[i]),
                        kit::ButtonKind::Primary, {320, 100})
                .At({80, 0})
                .OnClick([self, i] { self->OnDifficultyButtonClick(i); });
        // InitChallengeData uses this image to reach the button's object, where it sets the kind
        // and whether it can be clicked.
        dialog.ChallengeButtons[static_cast<std::size_t>(i)] =
            button.object().GetComponent<engine::Image>();
        // What a locked button needs, in a tag hanging under it.
        kit::PictureView lock = kit::Panel(button, "Lock", kit::PanelKind::Rounded, {250, 40})
                                    .Tint(Palette::kBackdropBottom.WithAlpha(225))
                                    .At(kit::Anchor::Bottom, {0, -22});
        kit::Icon(lock, "Icon", "icon/lock", 24).At(kit::Anchor::Left, {18, 0});
        // The number comes from the same UnlockLevel that IsUnlocked compares with, so tag and
        // lock agree: 20 for Hard, 50 for Pro.
        kit::Label(lock, "Text",
                   kit::Tr("choose.challenge.unlock", {{"n", ChallengeCalendar::UnlockLevel(d)}}),
                   kit::Style::Caption)
            .FontSize(22)
            .Tint(Palette::kLetterFound)
            .Size({196, 34})
            .At({16, 0});
        // Hidden until InitChallengeData compares the player's Normal level with the unlock level.
        lock.object().SetActive(false);
        dialog.ChallengeLocks[static_cast<std::size_t>(i)] = &lock.object();
    }
    dialog.ChallengePart = &part;
}

}  // namespace

engine::Template DifficultyDialogView::Template() {
    // The work sits in the lambda, so calling Template() opens nothing; the dialog appears when
    // the builder is run.
    return {kName, [](GameObject* /*canvas*/) -> GameObject& {
                // A dialog is a root of its own over the scene it belongs to.
                kit::Dialog& frame = kit::Dialog::Open(kName, kPanelSize);
                // Closing must keep the object, since InitDialogInfo calls Reopen on this same
                // frame and the component with its references lives on it.
                frame.SetKeepOnClose(true);
                GameObject& root = frame.gameObject();
                auto& dialog = root.AddComponent<DifficultyDialog>();
                // Showing and closing both go through this reference; while it is null,
                // InitDialogInfo and OnCloseButtonClick leave the frame alone.
                dialog.m_dialog = &frame;
                dialog.GrayBoxSprite = SpriteNamed("box/gray");
                dialog.LightBoxSprite = SpriteNamed("box/light");
                dialog.OpenBoxSprite = SpriteNamed("box/open");
                BuildInfinitePart(frame.panel(), dialog);
                BuildChallengePart(frame.panel(), dialog);
                engine::Ref<DifficultyDialog> self = &dialog;
                kit::IconButton(frame.panel(), "BtClose", "icon/close", kit::RoundKind::Close, 76)
                    .At(kit::Anchor::TopRight, {22, 22})
                    .OnClick([self] { self->OnCloseButtonClick(); });
                return root;
            }};
}

void InstallHomeTemplates(TemplateManager& templates) {
    templates.DifficultyDialogTemplate = DifficultyDialogView::Template();
}
