/*
 * Builds the whole book dialog in code: a panel with a title, a page listing the themes, a page
 * for one theme's sentences and a close button. Each template is a function that builds its
 * objects when it is instantiated. ThemePanel and SentencePanel later look up their widgets by the
 * names and nesting given here, so renaming or moving an object means changing the paths in those
 * panels too. The row templates are handed to the panels, and one hidden row of each is also put
 * into its list at once.
 */
#include "screens/book/book_view.h"

#include "platform/art/palette.h"
#include "platform/engine/game_object.h"
#include "platform/ui/scroll_view.h"
#include "screens/book/book_dialog.h"
#include "screens/book/book_texts.h"
#include "screens/book/sentence_panel.h"
#include "screens/book/theme_panel.h"
#include "screens/kit/kit.h"
#include "screens/shell/template_manager.h"

using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kPanelSize{660, 1120};
// On a canvas on its side the book is as tall as the canvas leaves, not
// shrunk: its lists show fewer rows and scroll.
constexpr float kSideShorter = 520;
// Rows are 600 wide and their lists 620, which both fit in the panel's 660.
constexpr float kRowWidth = 600;

// A progress bar with its count above its right end: "ImgLoadingBg" with
// "TextPercent" and the filled "ImgLoading".
GameObject& ProgressBar(GameObject& parent, float width) {
    // The track is the parent of both the fill and the count, so the panels reach them as
    // "ImgLoadingBg/ImgLoading" and "ImgLoadingBg/TextPercent".
    kit::PictureView track =
        kit::Picture(parent, "ImgLoadingBg", "bar/track", {width, 22}).Tint(Palette::kPanelEdge);
    // The fill starts empty at 0. The panels set its amount together with the count text, from the
    // same two numbers.
    kit::Picture(track, "ImgLoading", "bar/fill", {width, 22})
        .Filled(engine::FillMethod::Horizontal, 0);
    kit::Label(track, "TextPercent", "0 / 0", kit::Style::Caption)
        .Align(engine::TextAlign::Left)
        .Size({120, 30})
        .At(kit::Anchor::Right, {132, 0});
    // What is returned is the object behind the view, which the caller still has to place: each of
    // the two users puts the bar at its own offset.
    return track;
}

// Both pages stretch over the same panel, so they lie on top of each other and are meant to be
// shown one at a time.
GameObject& Page(GameObject& panel, const char* name) {
    return kit::Node(panel, name).Stretch().object();
}

}  // namespace

// The row is 136 high and its card 124, so 12 of the height stays free between one card and the
// next. Everything visible hangs under the card, which is why ThemePanel's paths all start with
// "ThemeBg".
engine::Template BookView::ThemeRow() {
    return {
        "ThemeItem", [](GameObject* parent) -> GameObject& {
            GameObject& row = kit::Node(*parent, "ThemeItem", {kRowWidth, 136});
            kit::PictureView bg =
                kit::Panel(row, "ThemeBg", kit::PanelKind::Card, {kRowWidth, 124});
            // The badge stands on the card itself: a tile behind it
            // would cover the card's rounded edge.
            GameObject& iconBg = kit::Node(bg, "IconBg", {100, 100}).At(kit::Anchor::Left, {14, 0});
            kit::Picture(iconBg, "ImgIcon", "theme/0", {92, 92});
            kit::Label(bg, "TextThemeName", "", kit::Style::Body)
                .FontSize(BookTexts::kNameFontSize)
                .Align(engine::TextAlign::Left)
                .Size({BookTexts::kNameWidth, 40})
                .At(kit::Anchor::TopLeft, {130, -14});
            kit::Label(bg, "TextRange", "", kit::Style::Caption)
                .FontSize(BookTexts::kRangeFontSize)
                .Align(engine::TextAlign::Left)
                .Size({430, 28})
                .At(kit::Anchor::TopLeft, {130, -54});
            GameObject& bar = ProgressBar(bg, 200);
            kit::Place(bar, kit::Anchor::BottomLeft, {130, 18});
            // The button sits on the card, not on the row: ThemePanel asks for it at "ThemeBg" and
            // throws if it isn't there.
            bg.object().AddComponent<engine::Button>();
            // A new row is hidden until CreateThemeItem switches it on. The row that the dialog
            // itself adds is never filled and stays hidden.
            row.SetActive(false);
            return row;
        }};
}

engine::Template BookView::SentenceRow() {
    return {"SentenceItem", [](GameObject* parent) -> GameObject& {
                // The two lines and the name under them take the room of the
                // look's text size, so a larger text makes a taller row.
                const float grow = kit::Comfort::CurrentLook().textScale;
                const float line = 36 * grow;
                const float nameLine = 26 * grow;
                const float height = 128 + (line - 36) * 2 + (nameLine - 26);
                GameObject& row = kit::Node(*parent, "SentenceItem", {kRowWidth, height});
                kit::PictureView card =
                    kit::Panel(row, "Card", kit::PanelKind::Rounded, {kRowWidth, height - 10})
                        .Tint(Palette::kCell);
                (void)card;
                // The texts are children of the row, not of the card, so SentencePanel finds them
                // directly as "TextSentence" and "TextName".
                kit::LabelView sentence = kit::Label(row, "TextSentence", "", kit::Style::Body)
                                              .FontSize(SentencePanel::kSentenceFontSize)
                                              .Align(engine::TextAlign::Left)
                                              .Size({SentencePanel::kSentenceWidth, line})
                                              .At(kit::Anchor::TopLeft, {30, -14});
                // The second line is a child of the first, with the same size, and is moved down
                // by one line less 2: by 34 at scale 1. It follows the first line wherever that is
                // placed.
                kit::Label(sentence, "More", "", kit::Style::Body)
                    .FontSize(SentencePanel::kSentenceFontSize)
                    .Align(engine::TextAlign::Left)
                    .Size({SentencePanel::kSentenceWidth, line})
                    .At({0, 2 - line});
                kit::Label(row, "TextName", "", kit::Style::Caption)
                    .FontSize(20)
                    .Tint(Palette::kSecondaryDark)
                    .Align(engine::TextAlign::Left)
                    .Size({SentencePanel::kSentenceWidth, nameLine})
                    .At(kit::Anchor::BottomLeft, {30, 14});
                row.SetActive(false);
                return row;
            }};
}

// Builds the dialog from the outside in: frame, then both pages with their panels, then the links
// from the book to the panels. The canvas argument is not needed, as the dialog opens as its own
// root.
engine::Template BookView::Template() {
    return {BookDialog::kName, [](GameObject* /*canvas*/) -> GameObject& {
                // A dialog is a root of its own over the scene it belongs to.
                kit::Dialog& frame = kit::Dialog::Open(BookDialog::kName, kPanelSize);
                GameObject& panel = frame.panel();
                // Sideways the panel is 1120 - 520 = 600 high. Both lists give up the same 520, so
                // what stands above and below them keeps its room.
                kit::ResizeSideways(panel, {kPanelSize.x, kPanelSize.y - kSideShorter});
                auto& book = frame.gameObject().AddComponent<BookDialog>();
                book.m_dialog = &frame;
                // The click handlers run long after this function has returned, so they capture
                // this handle by value and none of the locals.
                engine::Ref<BookDialog> self = &book;

                kit::PictureView header =
                    kit::Panel(panel, "Header", kit::PanelKind::Header, {460, 96})
                        .At(kit::Anchor::Top, {0, 46});
                kit::Label(header, "Text", "Book of Sentences", kit::Style::Heading)
                    .FontSize(36)
                    .At({0, 6});

                // The theme list.
                GameObject& themes = Page(panel, "ThemePanel");
                // The offset of 90 and the height of 980 add up to 1070 of the panel's 1120. The
                // sentence list comes to the same with 250 and 820, so change offset and height
                // together.
                kit::ScrollListView themeList =
                    kit::ScrollList(themes, "List", {kRowWidth + 20, 980}, 0)
                        .At(kit::Anchor::Top, {0, -90})
                        .SizeSideways({kRowWidth + 20, 980 - kSideShorter});
                auto& themePanel = themes.AddComponent<ThemePanel>();
                themePanel.ThemeItem = ThemeRow();
                themePanel.m_rowParent = &themeList.content();
                themePanel.m_scroll = &themeList.scroll();
                themePanel.m_book = &book;
                // This is the hidden first row; the rows of the themes are instantiated beside it
                // under the same parent.
                engine::Instantiate(themePanel.ThemeItem, &themeList.content());

                // The page of one theme, under a header that leads back to the list.
                GameObject& sentences = Page(panel, "SentencePanel");
                // The whole header of the page is one large back button. The theme's name, range
                // and progress bar are its children, so a tap on them counts as a tap on the way
                // back.
                kit::ButtonView back = kit::Button(sentences, "BtToTheme", "",
                                                   kit::ButtonKind::Light, {kRowWidth, 150})
                                           .At(kit::Anchor::Top, {0, -86})
                                           .OnClick([self] { self->ShowThemePanel(); });
                kit::Icon(back, "Back", "icon/back", 40)
                    .Tint(Palette::kInk)
                    .At(kit::Anchor::Left, {22, 6});
                kit::Label(back, "TextThemeName", "", kit::Style::Heading)
                    .FontSize(BookTexts::kPageNameFontSize)
                    .Tint(Palette::kInk)
                    .Align(engine::TextAlign::Left)
                    .Size({480, 44})
                    .At(kit::Anchor::TopLeft, {80, -16});
                kit::Label(back, "TextRange", "", kit::Style::Caption)
                    .FontSize(BookTexts::kRangeFontSize)
                    .Align(engine::TextAlign::Left)
                    .Size({480, 28})
                    .At(kit::Anchor::TopLeft, {80, -62});
                GameObject& bar = ProgressBar(back, 300);
                kit::Place(bar, kit::Anchor::BottomLeft, {80, 26});
                kit::ScrollListView sentenceList =
                    kit::ScrollList(sentences, "List", {kRowWidth + 20, 820}, 0)
                        .At(kit::Anchor::Top, {0, -250})
                        .SizeSideways({kRowWidth + 20, 820 - kSideShorter});
                auto& sentencePanel = sentences.AddComponent<SentencePanel>();
                sentencePanel.SentenceItem = SentenceRow();
                // SentencePanel has no other link to the header: it finds the name, the range and
                // the bar by their paths under this object.
                sentencePanel.BtToTheme = &back.object();
                sentencePanel.m_rowParent = &sentenceList.content();
                sentencePanel.m_scroll = &sentenceList.scroll();
                // The hidden row takes the first place in the list, index 0. SentencePanel counts
                // on that when it places its own rows from index 1.
                engine::Instantiate(sentencePanel.SentenceItem, &sentenceList.content());

                kit::IconButton(panel, "BtReturn", "icon/close", kit::RoundKind::Close, 76)
                    .At(kit::Anchor::TopRight, {22, 22})
                    .OnClick([self] { self->OnClickBtReturn(); });
                // The book gets its panels last, when both already have their row templates,
                // parents and scroll views.
                book.m_themePanel = &themePanel;
                book.m_sentencePanel = &sentencePanel;
                return frame.gameObject();
            }};
}

void InstallBookTemplates(TemplateManager& templates) {
    // Only the template is stored here; no object of the book is built until someone instantiates
    // it.
    templates.BookDialogTemplate = BookView::Template();
}
