/*
 * Builds the views of the title parts in code. Each template pairs a name with a function that
 * creates the object tree under a given parent, stores references to the children in the
 * component's fields and returns the root. Both title parts start from PanelRoot, which adds the
 * component, the glass panel and the chains before the part's own content. InstallTitleTemplates
 * puts five of the templates into the TemplateManager, from where ThemeTitlePart takes its words
 * and lines; the word entry goes straight into the NormalTitlePart that uses it.
 */
#include "play/title/title_templates.h"

#include <string>
#include <tuple>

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
#include "play/title/strike_through.h"
#include "play/title/theme_title_part.h"
#include "play/title/trail_effect.h"
#include "play/title/word_flow_layout.h"
#include "screens/kit/kit.h"
#include "screens/shell/template_manager.h"

using art::EngineArt;
using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTitleFontSize = 32;
constexpr int kSentenceFontSize = 32;
// The seconds left, readable at a glance beside their ring.
constexpr int kCountdownFontSize = 40;
constexpr float kWordHeight = 40;
// Shared by words and lines. Three lines take 138 of the sentence node's 140; a fourth makes
// ThemeTitlePart::ArrangeLines scale them all down.
constexpr float kSentenceLineHeight = 46;
// The width of both the node and a line, so a line's box alone never forces a smaller scale; only
// content that overflows it does.
constexpr float kSentenceWidth = 620;
constexpr float kSentenceSpacing = 12;
constexpr float kCountdownSize = 52;
constexpr float kCountdownTextWidth = 96;

engine::Sprite SpriteNamed(std::string_view name) {
    // A name the registry does not know still gives a sprite carrying that name, with the rest
    // left at its defaults, so building a view does not stop over a missing picture.
    auto sprite = engine::Engine::Current().sprites().Get(name);
    return sprite ? *sprite : engine::Sprite{std::string(name), {}};
}

// The glass panel and the two pairs of chain links it hangs from; the short
// pair is for the Hard and Pro grids, which lift the panel closer to the head bar.
void BuildPanel(GameObject& root, TitlePartBase& part, Vector2 size) {
    // The panel is the root's first child, so whatever the caller adds later is drawn over it.
    kit::Panel(root, "Panel", kit::PanelKind::Glass, size).Stretch();
    auto chain = [&](const char* name, float length) -> GameObject& {
        GameObject& links =
            kit::Node(root, name, {size.x, length}).At(kit::Anchor::Top, {0, length});
        for (const auto& [side, anchor, x] : {std::tuple{"Left", kit::Anchor::Left, 65.0f},
                                              std::tuple{"Right", kit::Anchor::Right, -65.0f}}) {
            // The links are 8 longer than their node, 48 in the long chain's 40, so that they run
            // past its edge and leave no gap at the panel.
            kit::Picture(links, side, "panel/rounded", {10, length + 8})
                .Tint(Palette::kTextMuted.WithAlpha(150))
                .At(anchor, {x, 0});
        }
        return links;
    };
    part.longChain = chain("LongChain", 40);
    part.shortChain = chain("ShortChain", 24);
    // Both chains exist from the start and exactly one shows; ChangeShortChain relies on that when
    // it swaps them.
    part.shortChain->SetActive(false);
}

// A title part's root object with its component, its panel and its chains.
template <class Part>
Part& PanelRoot(GameObject* parent, const char* name, Vector2 size) {
    GameObject& root = GameObject::Create(name, parent);
    root.transform().SetSize(size);
    // Part has to derive from TitlePartBase, as BuildPanel writes the chain references into its
    // fields.
    auto& part = root.AddComponent<Part>();
    BuildPanel(root, part, size);
    return part;
}

}  // namespace

engine::Template TitleTemplates::WordItemTemplate() {
    return {"WordItem", [](GameObject* parent) -> GameObject& {
                GameObject& entry = GameObject::Create("WordItem", parent);
                // The width is only a start value: WordFlowLayout sets it to the text's width plus
                // its padding each time it is applied.
                entry.transform().SetSize({100, kWordHeight});
                // WordFlowLayout finds this child by the name "Text" to measure the word. Under
                // another name the entry would be only as wide as the padding.
                GameObject& text = kit::Label(entry, "Text", "", kit::Style::Body).Stretch();
                // The strike-through, as wide as the word with a little overhang.
                GameObject& strike =
                    kit::Picture(text, "ImgLine", "word/line", {100, 6}).Tint(Palette::kWarm);
                // The strike is a child of the text, so it follows the word's width, and
                // StrikeThrough finds the text to recolour in its parent.
                kit::FillWidth(strike, kit::Anchor::Centre, 6, 0, 8, 8);
                strike.AddComponent<StrikeThrough>().quietColour =
                    EngineArt::ToColor(Palette::kTextMuted.WithAlpha(140));
                // Hidden until the word is struck; the quieter colour goes with the line being
                // shown.
                strike.SetActive(false);
                return entry;
            }};
}

engine::Template TitleTemplates::NormalTitlePartTemplate() {
    return {
        "NormalTitlePartTemplate", [](GameObject* parent) -> GameObject& {
            const Vector2 size{kPanelWidth, kNormalPanelHeight};
            auto& part = PanelRoot<NormalTitlePart>(parent, "NormalTitlePart", size);
            GameObject& root = part.gameObject();
            part.m_textTitle = &kit::Label(root, "Title", "", kit::Style::Heading)
                                    .FontSize(kTitleFontSize)
                                    .Size({440, 40})
                                    .At(kit::Anchor::Top, {0, -12})
                                    .text();

            GameObject& words =
                kit::Node(root, "WordList", {size.x - 40, 120}).At(kit::Anchor::Bottom, {0, 10});
            // The list's 120 height holds three rows at the default pitch of 40. With more rows
            // the layout scales this whole object down, in steps of 0.05, to no less than 0.6.
            words.AddComponent<WordFlowLayout>();
            part.WordList = &words;
            // The part makes its entries from this copy, which is why the word entry has no slot
            // in InstallTitleTemplates.
            part.m_wordItem = WordItemTemplate();

            // The countdown along the title's row, shown in the Challenge mode only: the pause
            // at the left end, the seconds and their ring at the right.
            GameObject& countdown = kit::Node(root, "Countdown", {size.x - 20, kCountdownSize})
                                        .At(kit::Anchor::Top, {0, -6});
            // Created before the ring of the same size and place, so it lies beneath and shows
            // wherever the ring is not filled.
            kit::Picture(countdown, "Track", "ring/track", {kCountdownSize, kCountdownSize})
                .Tint(Palette::kInk)
                .At(kit::Anchor::Right);
            // Starts as a full circle; the fill amount of 1 is the whole ring.
            part.m_imgLoading = &kit::Picture(countdown, "ImgLoading", "ring/green",
                                              {kCountdownSize, kCountdownSize})
                                     .Filled(engine::FillMethod::Radial360, 1)
                                     .At(kit::Anchor::Right)
                                     .image();
            // Both ring sprites are looked up once here and kept in the part, as are the two clock
            // inks below.
            part.m_greenLoading = SpriteNamed("ring/green");
            part.m_redLoading = SpriteNamed("ring/red");
            // The offset is the ring's 52 plus a gap of 10, so the right-aligned digits end 62
            // from the row's right end and grow to the left, away from the ring.
            part.ChallengeTimeText = &kit::Label(countdown, "Text", "", kit::Style::Number)
                                          .FontSize(kCountdownFontSize)
                                          .Tint(Palette::kText)
                                          .Size({kCountdownTextWidth, kCountdownSize})
                                          .Align(engine::TextAlign::Right)
                                          .At(kit::Anchor::Right, {-(kCountdownSize + 10), 0})
                                          .text();
            part.ClockInk = EngineArt::ToColor(Palette::kText);
            part.ClockWarningInk = EngineArt::ToColor(Palette::kDangerLight);
            // The pause, on the same row as the clock it stops.
            engine::Ref<NormalTitlePart> self = &part;
            kit::IconButton(countdown, "BtPause", "icon/pause", kit::RoundKind::Blue, 44)
                .At(kit::Anchor::Left, {22, 0})
                .OnClick([self] {
                    // The handler holds a reference instead of a plain pointer, so a click that
                    // arrives after the part is gone does nothing.
                    if (auto* p = self.get()) {
                        p->Pause();
                    }
                });
            // Track, ring, seconds and pause are all children of this row, so switching this one
            // object on or off shows or hides them together.
            countdown.SetActive(false);
            return root;
        }};
}

engine::Template TitleTemplates::ThemeTitlePartTemplate() {
    return {"ThemeTitlePartTemplate", [](GameObject* parent) -> GameObject& {
                auto& part = PanelRoot<ThemeTitlePart>(parent, "ThemeTitlePart",
                                                       {kPanelWidth, kThemePanelHeight});
                GameObject& root = part.gameObject();
                part.m_textTitle = &kit::Label(root, "Title", "", kit::Style::Caption)
                                        .Size({600, 36})
                                        .At(kit::Anchor::Top, {0, -10})
                                        .text();
                // ArrangeLines reads this node's size as the room for the sentence, so changing it
                // here changes when the lines shrink.
                part.m_sentenceNode = &kit::Node(root, "SentenceNode", {kSentenceWidth, 140})
                                           .At(kit::Anchor::Bottom, {0, 8})
                                           .object();
                return root;
            }};
}

engine::Template TitleTemplates::SentenceWordTemplate() {
    return {
        "SentenceWordTemplate", [](GameObject* parent) -> GameObject& {
            GameObject& root = GameObject::Create("SentenceWord", parent);
            // The width of 10 is a placeholder; the text added next fits it to the word.
            root.transform().SetSize({10, kSentenceLineHeight});
            // The object's own text: a soft shadow under the word, and what
            // sets the word's width.
            auto& shadow = root.AddComponent<engine::Text>();
            shadow.SetFontSize(kSentenceFontSize);
            shadow.SetColor(EngineArt::ToColor(art::Colour::Hex(0x0B1524, 90)));
            // The bar and the visible text below are stretched over this object, so they take
            // their width from the shadow's text. Without the fit they would stay 10 wide.
            shadow.SetFitWidth(true);
            // Has to sit on the root: ThemeTitlePart::CreateWordItem looks for it there and drops
            // a word object that lacks it.
            auto& word = root.AddComponent<SentenceWord>();

            // The mark: a bar under the word, the word's width.
            word.m_imgLine =
                &kit::Picture(root, "ImgLine", "word/line", {10, 8}).Tint(Palette::kGold).image();
            // Anchored to the whole bottom edge, from 1 below it to 7 above, which keeps the
            // picture's height of 8 at any word width.
            word.m_imgLine->transform().SetStretch({{0, 0}, {1, 0}, {0, -1}, {0, 7}});
            // Lifted a little off its shadow.
            word.m_textWord = &kit::Label(root, "Text", "", kit::Style::Body)
                                   .FontSize(kSentenceFontSize)
                                   .Stretch({0, -2, 0, 2})
                                   .text();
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
                // ArrangeLines takes the line pitch from this height and compares this width with
                // the node's.
                root.transform().SetSize({kSentenceWidth, kSentenceLineHeight});
                // Places the words side by side, 12 apart, as they are added to the line.
                root.AddComponent<engine::HorizontalLayout>().SetSpacing(kSentenceSpacing);
                // Needed on the root, as AddToSentenceLine gives up on the word when a new line
                // has no SentenceLine there.
                root.AddComponent<SentenceLine>();
                return root;
            }};
}

// Draws nothing itself. Attach it directly to the flying object: TrailEffect drops its sparkles
// under the parent of the object it hangs on, and drops none if either level is missing. With a
// sparkle every 0.035 s that lasts 0.35 s, about ten are visible at a time.
engine::Template TitleTemplates::EffectTuowei4() {
    return {"EffectTuowei4", [](GameObject* parent) -> GameObject& {
                GameObject& root = GameObject::Create("EffectTuowei4", parent);
                root.transform().SetSize({40, 40});
                root.AddComponent<TrailEffect>();
                return root;
            }};
}

// Has to run before a theme title part is filled: ThemeTitlePart skips words and lines whose
// templates are not valid, which would leave the sentence empty.
void InstallTitleTemplates(TemplateManager& templates) {
    templates.NormalTitlePartTemplate = TitleTemplates::NormalTitlePartTemplate();
    templates.ThemeTitlePartTemplate = TitleTemplates::ThemeTitlePartTemplate();
    templates.SentenceWordTemplate = TitleTemplates::SentenceWordTemplate();
    templates.SentenceLineTemplate = TitleTemplates::SentenceLineTemplate();
    templates.EffectTuowei4 = TitleTemplates::EffectTuowei4();
}
