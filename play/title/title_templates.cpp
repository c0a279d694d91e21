#include "play/title/title_templates.h"

#include <string>

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/title/normal_title_part.h"
#include "play/title/sentence_line.h"
#include "play/title/sentence_word.h"
#include "play/title/theme_title_part.h"
#include "play/title/word_flow_layout.h"
#include "screens/shell/template_manager.h"

using art::EngineArt;
using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTitleFontSize = 30;
constexpr int kThemeTitleFontSize = 26;
constexpr int kWordFontSize = 26;
constexpr int kSentenceFontSize = 32;
constexpr float kWordHeight = 40;
constexpr float kSentenceLineHeight = 46;
constexpr float kSentenceWidth = 620;
constexpr float kCountdownSize = 64;

GameObject& Node(GameObject& parent, std::string name, Vector2 centre, Vector2 size) {
    GameObject& node = GameObject::Create(std::move(name), &parent);
    node.transform().SetLocalPosition({centre.x, centre.y, 0});
    node.transform().SetSize(size);
    return node;
}

engine::Image& Picture(GameObject& parent, std::string name, std::string_view sprite,
                       Vector2 centre, Vector2 size, art::Colour tint) {
    auto& image = Node(parent, std::move(name), centre, size).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(EngineArt::ToColor(tint));
    return image;
}

engine::Text& Label(GameObject& parent, std::string name, int fontSize, Vector2 centre,
                    Vector2 size, art::Colour colour) {
    auto& text = Node(parent, std::move(name), centre, size).AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(EngineArt::ToColor(colour));
    return text;
}

engine::Sprite SpriteNamed(std::string_view name) {
    auto sprite = engine::Engine::Current().sprites().Get(name);
    return sprite ? *sprite : engine::Sprite{std::string(name), {}};
}

// The glass panel and the two pairs of chain links it hangs from; the short
// pair is for the tallest grid, which lifts the panel closer to the head bar.
void BuildPanel(GameObject& root, TitlePartBase& part, Vector2 size) {
    Picture(root, "Panel", "panel/glass", {0, 0}, size, art::Colour::Hex(0xFFFFFF));
    const float top = size.y / 2;
    auto chain = [&](const char* name, float length) -> GameObject& {
        GameObject& links = Node(root, name, {0, top + length / 2}, {size.x, length});
        for (float x : {-size.x / 2 + 70, size.x / 2 - 70}) {
            Picture(links, x < 0 ? "Left" : "Right", "panel/rounded", {x, 0}, {10, length + 8},
                    Palette::kTextMuted.WithAlpha(150));
        }
        return links;
    };
    part.longChain = chain("LongChain", 40);
    GameObject& shortLinks = chain("ShortChain", 24);
    shortLinks.SetActive(false);
    part.shortChain = shortLinks;
}

}  // namespace

engine::Template TitleTemplates::WordItemTemplate() {
    return {"WordItem", [](GameObject* parent) -> GameObject& {
                GameObject& entry = GameObject::Create("WordItem", parent);
                entry.transform().SetSize({100, kWordHeight});
                engine::Text& text =
                    Label(entry, "Text", kWordFontSize, {0, 0}, {100, kWordHeight}, Palette::kText);
                text.transform().SetStretch({});
                // The strike-through, as wide as the word with a little overhang.
                engine::Image& strike = Picture(text.gameObject(), "ImgLine", "word/line", {0, 0},
                                                {100, 6}, Palette::kWarm);
                strike.transform().SetStretch({{0, 0.5f}, {1, 0.5f}, {6, -3}, {-6, 3}});
                strike.gameObject().SetActive(false);
                return entry;
            }};
}

engine::Template TitleTemplates::NormalTitlePartTemplate() {
    return {"NormalTitlePartTemplate", [](GameObject* parent) -> GameObject& {
                GameObject& root = GameObject::Create("NormalTitlePart", parent);
                const Vector2 size{kPanelWidth, kNormalPanelHeight};
                root.transform().SetSize(size);
                auto& part = root.AddComponent<NormalTitlePart>();
                BuildPanel(root, part, size);
                part.m_textTitle = Label(root, "Title", kTitleFontSize, {0, size.y / 2 - 30},
                                         {440, 40}, Palette::kText);

                GameObject& words = Node(root, "WordList", {0, -22}, {size.x - 40, 124});
                words.AddComponent<WordFlowLayout>();
                part.WordList = words;
                part.m_wordItem = WordItemTemplate();

                // The countdown, right of the title; shown in the Challenge mode only.
                GameObject& countdown = Node(root, "Countdown", {size.x / 2 - 52, size.y / 2 - 40},
                                             {kCountdownSize, kCountdownSize});
                Picture(countdown, "Track", "ring/track", {0, 0}, {kCountdownSize, kCountdownSize},
                        Palette::kInk);
                engine::Image& ring =
                    Picture(countdown, "ImgLoading", "ring/green", {0, 0},
                            {kCountdownSize, kCountdownSize}, art::Colour::Hex(0xFFFFFF));
                ring.SetType(engine::ImageType::Filled);
                ring.SetFillMethod(engine::FillMethod::Radial360);
                part.m_imgLoading = ring;
                part.m_greenLoading = SpriteNamed("ring/green");
                part.m_redLoading = SpriteNamed("ring/red");
                part.ChallengeTimeText =
                    Label(countdown, "Text", 18, {0, 0}, {kCountdownSize, 30}, Palette::kText);
                countdown.SetActive(false);
                return root;
            }};
}

engine::Template TitleTemplates::ThemeTitlePartTemplate() {
    return {"ThemeTitlePartTemplate", [](GameObject* parent) -> GameObject& {
                GameObject& root = GameObject::Create("ThemeTitlePart", parent);
                const Vector2 size{kPanelWidth, kThemePanelHeight};
                root.transform().SetSize(size);
                auto& part = root.AddComponent<ThemeTitlePart>();
                BuildPanel(root, part, size);
                part.m_textTitle = Label(root, "Title", kThemeTitleFontSize, {0, size.y / 2 - 28},
                                         {600, 36}, Palette::kTextMuted);
                part.m_sentenceNode = Node(root, "SentenceNode", {0, -20}, {kSentenceWidth, 140});
                return root;
            }};
}

engine::Template TitleTemplates::SentenceWordTemplate() {
    return {"SentenceWordTemplate", [](GameObject* parent) -> GameObject& {
                GameObject& root = GameObject::Create("SentenceWord", parent);
                root.transform().SetSize({10, kSentenceLineHeight});
                // The object's own text: a soft shadow under the word, and what
                // sets the word's width.
                auto& shadow = root.AddComponent<engine::Text>();
                shadow.SetFontSize(kSentenceFontSize);
                shadow.SetColor(EngineArt::ToColor(art::Colour::Hex(0x0B1524, 90)));
                shadow.SetFitWidth(true);
                auto& word = root.AddComponent<SentenceWord>();

                engine::Image& mark =
                    Picture(root, "ImgLine", "word/line", {0, 0}, {10, 8}, Palette::kGold);
                mark.transform().SetStretch({{0, 0}, {1, 0}, {0, -1}, {0, 7}});
                word.m_imgLine = mark;
                engine::Text& text = Label(root, "Text", kSentenceFontSize, {0, 0},
                                           {10, kSentenceLineHeight}, Palette::kText);
                // Lifted a little off its shadow.
                text.transform().SetStretch({{0, 0}, {1, 1}, {0, 2}, {0, 2}});
                word.m_textWord = text;
                word.m_colorText = {EngineArt::ToColor(Palette::kText),
                                    EngineArt::ToColor(Palette::kTextMuted),
                                    EngineArt::ToColor(Palette::kGold)};
                word.m_spriteWordBg = SpriteNamed("effect/light");
                word.m_colorFlyText = EngineArt::ToColor(Palette::kInk);
                return root;
            }};
}

engine::Template TitleTemplates::SentenceLineTemplate() {
    return {"SentenceLineTemplate", [](GameObject* parent) -> GameObject& {
                GameObject& root = GameObject::Create("SentenceLine", parent);
                root.transform().SetSize({kSentenceWidth, kSentenceLineHeight});
                root.AddComponent<engine::HorizontalLayout>().SetSpacing(12);
                root.AddComponent<SentenceLine>();
                return root;
            }};
}

engine::Template TitleTemplates::EffectTuowei4() {
    return {"EffectTuowei4", [](GameObject* parent) -> GameObject& {
                GameObject& root = GameObject::Create("EffectTuowei4", parent);
                root.transform().SetSize({60, 60});
                Picture(root, "Glow", "effect/sparkle", {0, 0}, {60, 60}, Palette::kGold);
                return root;
            }};
}

void InstallTitleTemplates(TemplateManager& templates) {
    templates.NormalTitlePartTemplate = TitleTemplates::NormalTitlePartTemplate();
    templates.ThemeTitlePartTemplate = TitleTemplates::ThemeTitlePartTemplate();
    templates.SentenceWordTemplate = TitleTemplates::SentenceWordTemplate();
    templates.SentenceLineTemplate = TitleTemplates::SentenceLineTemplate();
    templates.EffectTuowei4 = TitleTemplates::EffectTuowei4();
}
