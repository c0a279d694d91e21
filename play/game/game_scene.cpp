#include "play/game/game_scene.h"

#include <string>

#include "platform/art/palette.h"
#include "platform/engine/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "play/game/game_controller.h"
#include "play/game/game_layout.h"
#include "play/game/play_templates.h"
#include "play/grid/char_part.h"
#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "screens/kit/kit.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/video_offer_gate.h"

using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

// A tag under a round button: a coin and a number on a dark pill. Returns the number.
kit::LabelView CoinTag(GameObject& face, const char* name, const std::string& text) {
    kit::PictureView tag = kit::Panel(face, name, kit::PanelKind::Rounded, {112, 38})
                               .Tint(Palette::kBackdropBottom.WithAlpha(230))
                               .At({0, -54});
    // The coin and the number as one group in the middle of the pill, however
    // many digits the price has.
    auto& row = tag.object().AddComponent<engine::HorizontalLayout>();
    row.SetSpacing(6);
    row.SetCentred(true);
    kit::Icon(tag, "Coin", "icon/coin", 30);
    return kit::Label(tag, "Text", text, kit::Style::Caption)
        .Tint(Palette::kGold)
        .FontSize(24)
        .Size({70, 34})
        .FitWidth();
}

// A prop button: its price in gold under it while the player has none, its
// count in a badge once the player has some.
PropButtonView PropButton(GameObject& row, const char* name, const char* icon, float x) {
    kit::ButtonView button =
        kit::IconButton(row, name, icon, kit::RoundKind::Green, 104).At({x, 8});
    GameObject& face = button;
    PropButtonView view;
    view.button = &face;
    engine::Text& price = CoinTag(face, "ImgCost", "0");
    view.price = &price;
    view.cost = price.gameObject().parent();
    kit::PictureView count = kit::Panel(face, "ImgCount", kit::PanelKind::Rounded, {42, 42})
                                 .Tint(Palette::kDanger)
                                 .At({38, 38})
                                 .Active(false);
    view.count = &count.object();
    view.countText = &kit::Label(count, "Text", "0", kit::Style::Caption)
                          .Tint(Palette::kLetterFound)
                          .FontSize(26)
                          .Size({40, 40})
                          .At({0, 1})
                          .text();
    return view;
}

}  // namespace

void GameScene::Register(engine::SceneManager& scenes, engine::Template managers) {
    scenes.Register(SceneBase::kGameScene, [managers = std::move(managers)] { Build(managers); });
}

void GameScene::Build(const engine::Template& managers) {
    GameObject& canvas = GameObject::Create(GameController::kCanvasName);
    kit::Fill(canvas);
    // The controller first: it makes sure the managers exist.
    auto& game =
        kit::Node(canvas, "GameController").object().AddComponent<GameController>(managers);
    // A level that collects a sentence has the book button before the props.
    const bool theme = game.session().rules().CollectsSentence();

    kit::Picture(canvas, "Backdrop", "bg/backdrop", {0, 0}).Stretch();
    GameObject& titleNode = kit::Node(canvas, "TitlePartNode");

    // The grid area: the card, the tiles, the lines over them, the letters on top.
    // The Pro grid moves up by 15 once it is built, into the room its short
    // chain leaves.
    GameObject& gridArea = kit::Node(canvas, "GridArea").At({0, kGridY});
    GameObject& gridNode = kit::Node(gridArea, "CharPart", {640, 740});
    GameObject& card = kit::Panel(gridNode, "Card", kit::PanelKind::Card, {0, 0});
    GameObject& tiles = kit::Node(gridNode, "Tiles");
    GameObject& lines = kit::Node(gridNode, RayGetCharInfo::kLinkLinePartName);
    GameObject& chars = kit::Node(gridNode, "Chars");

    // The letters linked so far, on a dark pill over the card's top edge.
    GameObject& previewFace = kit::Panel(gridNode, "WordPreview", kit::PanelKind::Rounded,
                                         {WordPreview::kStartWidth, WordPreview::kHeight})
                                  .Tint(Palette::kBackdropBottom.WithAlpha(235));
    engine::Text& previewText = kit::Label(previewFace, "Text", "", kit::Style::Body)
                                    .Tint(Palette::kLetterFound)
                                    .FontSize(30)
                                    .Stretch();
    auto& preview = previewFace.AddComponent<WordPreview>();
    preview.m_textWord = &previewText;
    previewFace.SetActive(false);

    auto& part = gridNode.AddComponent<CharPart>();
    part.m_game = &game;
    part.m_charNodeTemplate = PlayTemplates::Cell();
    part.m_tileTemplate = PlayTemplates::Tile();
    part.m_charNodeParent = &chars;
    part.m_tileParent = &tiles;
    part.m_card = &card;
    part.m_wordPreview = &preview;
    for (std::size_t i = 0; i < 4; ++i) {
        part.m_CharSize[i] = kCharSize[i];
    }

    auto& ray = kit::Node(canvas, "RayGetCharInfo").object().AddComponent<RayGetCharInfo>();
    ray.m_linkLinePart = &lines;
    ray.m_game = &game;
    ray.m_grid = &part;
    part.m_ray = &ray;
    ray.HintLineSprite =
        canvas.engine().sprites().Get("line/hint").value_or(engine::Sprite{"line/hint", {}});

    // The buttons under the grid: in Theme mode the book first, then the
    // three props and the video offer.
    GameObject& row = kit::Node(canvas, "Props", {720, 140}).At({0, kPropsY});
    const float pitch = theme ? 144 : 150;
    float x = theme ? -2 * pitch : -1.5f * pitch;
    engine::Ref<GameController> self = &game;
    engine::Ref<CharPart> grid = &part;
    GameObject& book = kit::IconButton(row, "BtBook", "icon/book", kit::RoundKind::Blue, 104)
                           .At({x, 8})
                           .OnClick([self] { self->OnClickBtBook(); })
                           .Active(theme);
    if (theme) {
        x += pitch;
    }
    const PropButtonView hint = PropButton(row, "BtHint", "icon/hint", x);
    hint.button->GetComponent<engine::Button>()->AddOnClick([grid] { grid->OnClickBtHint(); });
    const PropButtonView remind = PropButton(row, "BtRemind", "icon/remind", x + pitch);
    remind.button->GetComponent<engine::Button>()->AddOnClick([grid] { grid->OnClickBtRemind(); });
    const PropButtonView magic = PropButton(row, "BtMagic", "icon/magic", x + 2 * pitch);
    magic.button->GetComponent<engine::Button>()->AddOnClick([grid] { grid->OnClickBtMagic(); });
    GameObject& video = kit::IconButton(row, "BtVideo", "icon/video", kit::RoundKind::Blue, 104)
                            .At({x + 3 * pitch, 8})
                            .OnClick([self] { self->OnClickBtAD(); });
    CoinTag(video, "ImgReward", "+100");
    VideoOfferGate::Attach(video, std::nullopt);

    // Laid over the scene while the Theme finish carries the sentence away.
    GameObject& dark = kit::Picture(canvas, "PanelBlack", "panel/solid", {0, 0})
                           .Stretch()
                           .Tint(art::Colour::Hex(0x000000).WithAlpha(170))
                           .Active(false);
    // Takes every tap while the Theme finish runs (it is put in front then): a tap skips to
    // the settlement.
    GameObject& skip = kit::Node(canvas, "FinishSkip").Stretch();
    skip.AddComponent<engine::TouchArea>();
    skip.AddComponent<engine::Button>().AddOnClick([self] { self->SkipThemeFinish(); });
    skip.SetActive(false);

    // Last, so that its layout pass follows every part's own.
    auto& layout = canvas.AddComponent<GameLayout>();
    layout.m_canvas = &canvas;
    layout.m_gridArea = &gridArea;
    layout.m_grid = &gridNode;
    layout.m_card = &card;
    layout.m_titleNode = &titleNode;
    layout.m_props = &row;
    layout.m_gridY = kGridY;
    layout.m_propsY = kPropsY;

    game.m_canvas = &canvas;
    game.m_charPart = &part;
    game.m_btBook = &book;
    game.m_btHint = hint;
    game.m_btRemind = remind;
    game.m_btMagic = magic;
    game.m_panelBlack = &dark;
    game.m_finishSkip = &skip;
    game.m_titlePartNode = &titleNode;
    game.m_props = &row;
}
