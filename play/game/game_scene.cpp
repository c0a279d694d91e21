#include "play/game/game_scene.h"

#include <string>

#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game/game_controller.h"
#include "play/game/play_templates.h"
#include "play/grid/char_part.h"
#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "screens/shell/scene_base.h"

using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

GameObject& Node(GameObject& parent, std::string name, Vector2 centre, Vector2 size = {0, 0}) {
    GameObject& node = GameObject::Create(std::move(name), &parent);
    node.transform().SetLocalPosition({centre.x, centre.y, 0});
    node.transform().SetSize(size);
    return node;
}

engine::Image& Picture(GameObject& parent, std::string name, std::string_view sprite,
                       Vector2 centre, Vector2 size,
                       art::Colour tint = art::Colour::Hex(0xFFFFFF)) {
    GameObject& node = Node(parent, std::move(name), centre, size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(art::EngineArt::ToColor(tint));
    return image;
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, int size,
                    Vector2 centre, Vector2 box, art::Colour colour) {
    GameObject& node = Node(parent, std::move(name), centre, box);
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(art::EngineArt::ToColor(colour));
    return label;
}

engine::Button& RoundButton(GameObject& parent, std::string name, std::string_view sprite,
                            std::string_view icon, Vector2 centre, float diameter) {
    engine::Image& face = Picture(parent, std::move(name), sprite, centre, {diameter, diameter});
    Picture(face.gameObject(), "Icon", icon, {0, diameter * 0.02f},
            {diameter * 0.44f, diameter * 0.44f});
    return face.gameObject().AddComponent<engine::Button>();
}

// A prop button: its price in gold under it while the player has none, its
// count in a badge once the player has some.
GameObject& PropButton(GameObject& row, const char* name, const char* icon, float x) {
    engine::Button& button = RoundButton(row, name, "button/round", icon, {x, 8}, 104);
    GameObject& face = button.gameObject();
    engine::Image& cost = Picture(face, "ImgCost", "panel/rounded", {0, -54}, {104, 38},
                                  Palette::kBackdropBottom.WithAlpha(230));
    Picture(cost.gameObject(), "Coin", "icon/coin", {-30, 0}, {32, 32});
    Label(cost.gameObject(), "Text", "0", 24, {14, 0}, {60, 34}, Palette::kGold);
    engine::Image& count =
        Picture(face, "ImgCount", "panel/rounded", {38, 38}, {42, 42}, Palette::kDanger);
    Label(count.gameObject(), "Text", "0", 26, {0, 1}, {40, 40}, Palette::kLetterFound);
    count.gameObject().SetActive(false);
    return face;
}

}  // namespace

void GameScene::Register(engine::SceneManager& scenes, engine::Template managers) {
    scenes.Register(SceneBase::kGameScene, [managers = std::move(managers)] { Build(managers); });
}

void GameScene::Build(const engine::Template& managers) {
    GameObject& canvas = GameObject::Create(GameController::kCanvasName);
    canvas.transform().SetSize({engine::kCanvasWidth, engine::kCanvasHeight});
    // The controller first: it makes sure the managers exist.
    auto& game = Node(canvas, "GameController", {0, 0}).AddComponent<GameController>(managers);
    const bool theme = DataManager::instance->m_modeType == ModeType::Theme;

    Picture(canvas, "Backdrop", "bg/backdrop", {0, 0},
            {engine::kCanvasWidth, engine::kCanvasHeight});
    Node(canvas, "TitlePartNode", {0, 0});

    // The grid area: the card, the tiles, the lines over them, the letters on top.
    GameObject& gridArea = Node(canvas, "GridArea", {0, kGridY - 15});
    GameObject& gridNode = Node(gridArea, "CharPart", {0, 15}, {640, 740});
    engine::Image& card = Picture(gridNode, "Card", "panel/card", {0, 0}, {0, 0});
    GameObject& tiles = Node(gridNode, "Tiles", {0, 0});
    GameObject& lines = Node(gridNode, RayGetCharInfo::kLinkLinePartName, {0, 0});
    GameObject& chars = Node(gridNode, "Chars", {0, 0});

    engine::Image& previewFace = Picture(gridNode, "WordPreview", "panel/rounded", {0, 0},
                                         {WordPreview::kStartWidth, WordPreview::kHeight},
                                         Palette::kBackdropBottom.WithAlpha(235));
    engine::Text& previewText =
        Label(previewFace.gameObject(), "Text", "", 30, {0, 0},
              {WordPreview::kStartWidth, WordPreview::kHeight}, Palette::kLetterFound);
    previewText.transform().SetStretch({});
    auto& preview = previewFace.gameObject().AddComponent<WordPreview>();
    preview.m_textWord = &previewText;
    previewFace.gameObject().SetActive(false);

    auto& part = gridNode.AddComponent<CharPart>();
    part.m_charNodeTemplate = PlayTemplates::Cell();
    part.m_tileTemplate = PlayTemplates::Tile();
    part.m_charNodeParent = &chars;
    part.m_tileParent = &tiles;
    part.m_card = &card.gameObject();
    part.m_wordPreview = &preview;
    for (std::size_t i = 0; i < 4; ++i) {
        part.m_CharSize[i] = kCharSize[i];
    }

    auto& ray = Node(canvas, "RayGetCharInfo", {0, 0}).AddComponent<RayGetCharInfo>();
    ray.m_linkLinePart = &lines;
    ray.HintLineSprite =
        canvas.engine().sprites().Get("line/hint").value_or(engine::Sprite{"line/hint", {}});

    // The buttons under the grid: in Theme mode the book first, then the
    // three props and the video offer.
    GameObject& row = Node(canvas, "Props", {0, kPropsY}, {720, 140});
    const float pitch = theme ? 144 : 150;
    float x = theme ? -2 * pitch : -1.5f * pitch;
    engine::Ref<GameController> self = &game;
    engine::Ref<CharPart> grid = &part;
    engine::Button& book =
        RoundButton(row, "BtBook", "button/round-blue", "icon/book", {x, 8}, 104);
    if (theme) {
        x += pitch;
    }
    book.AddOnClick([self] { self->OnClickBtBook(); });
    book.gameObject().SetActive(theme);
    GameObject& hint = PropButton(row, "BtHint", "icon/hint", x);
    hint.GetComponent<engine::Button>()->AddOnClick([grid] { grid->OnClickBtHint(); });
    GameObject& remind = PropButton(row, "BtRemind", "icon/remind", x + pitch);
    remind.GetComponent<engine::Button>()->AddOnClick([grid] { grid->OnClickBtRemind(); });
    GameObject& magic = PropButton(row, "BtMagic", "icon/magic", x + 2 * pitch);
    magic.GetComponent<engine::Button>()->AddOnClick([grid] { grid->OnClickBtMagic(); });
    engine::Button& video =
        RoundButton(row, "BtVideo", "button/round", "icon/video", {x + 3 * pitch, 8}, 104);
    engine::Image& reward = Picture(video.gameObject(), "ImgReward", "panel/rounded", {0, -54},
                                    {104, 38}, Palette::kBackdropBottom.WithAlpha(230));
    Picture(reward.gameObject(), "Coin", "icon/coin", {-30, 0}, {32, 32});
    Label(reward.gameObject(), "Text", "+100", 24, {14, 0}, {60, 34}, Palette::kGold);
    video.AddOnClick([self] { self->OnClickBtAD(); });

    engine::Image& dark = Picture(canvas, "PanelBlack", "panel/solid", {0, 0},
                                  {engine::kCanvasWidth, engine::kCanvasHeight},
                                  art::Colour::Hex(0x000000).WithAlpha(170));
    dark.gameObject().SetActive(false);

    game.m_charPart = &part;
    game.m_btBook = &book.gameObject();
    game.m_btHint = &hint;
    game.m_btRemind = &remind;
    game.m_btMagic = &magic;
    game.m_panelBlack = &dark.gameObject();
}
