/*
 * Builds the gallery's pages that are not letter grids: colours and type, the sprite sheet, a
 * settlement dialog, the theme map and the book of sentences. Each function makes one page of 720
 * by 1280 under the given parent and returns it for the controller to show or hide. The contents
 * are fixed samples, so nothing here reads the player's progress. Sprites, line colours and text
 * sizes are asked from the recipe book, the palette and the kit, so the pages follow changes made
 * there.
 */
#include "screens/gallery/showcase_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/art/colour_vision.h"
#include "platform/art/palette.h"
#include "platform/art/recipe_book.h"
#include "platform/ui/horizontal_layout.h"
#include "screens/kit/kit.h"

namespace gallery {

using art::Colour;
using art::Palette;
using engine::GameObject;
using engine::Vector2;
using kit::Anchor;
using kit::Style;

namespace {

// The common start of a page: its root node and its heading. Dialog makes its own node instead,
// because its panel carries the heading.
GameObject& Page(GameObject& parent, const char* name, const char* title) {
    GameObject& page = kit::Node(parent, name, {720, 1280});
    kit::Label(page, "Title", title, Style::Heading).At(Anchor::Top, {0, -26});
    return page;
}

}  // namespace

GameObject& ShowcasePages::Colours(GameObject& parent) {
    GameObject& page = Page(parent, "Colours", "Colours and Type");
    struct Swatch {
        const char* name;
        Colour colour;
    };
    const std::vector<Swatch> swatches = {
        {"backdrop", Palette::kBackdropTop},
        {"board", Palette::kBoard},
        {"cell", Palette::kCell},
        {"letter", Palette::kLetter},
        {"text", Palette::kText},
        {"muted", Palette::kTextMuted},
        {"panel", Palette::kPanel},
        {"header", Palette::kHeader},
        {"primary", Palette::kPrimary},
        {"secondary", Palette::kSecondary},
        {"warm", Palette::kWarm},
        {"locked", Palette::kLocked},
        {"danger", Palette::kDanger},
        {"gold", Palette::kGold},
        {"hint", Palette::kHint},
        {"remind", Palette::kRemind},
    };
    GameObject& grid = kit::Node(page, "Swatches", {680, 300}).At({0, 376});
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        // Four columns at -255, -85, 85 and 255 and four rows from 114 down to -114, both centred
        // on the grid. Index 5 lands in column 1 of row 1, at (-85, 38). A seventeenth swatch
        // would start a fifth row at -190, outside the grid's height of 300.
        float x = -255 + 170 * static_cast<float>(i % 4);
        float y = 114 - 76 * static_cast<float>(i / 4);
        // Label each swatch in whichever of ink and white reads better on it.
        bool light = art::ColourVision::Contrast(Palette::kInk, swatches[i].colour) >
                     art::ColourVision::Contrast(Palette::kLetterFound, swatches[i].colour);
        kit::PictureView chip = kit::Picture(grid, std::string("Swatch_") + swatches[i].name,
                                             "panel/rounded", {156, 64})
                                    .At({x, y})
                                    .Tint(swatches[i].colour);
        kit::Label(chip, "Text", swatches[i].name, Style::Caption)
            .Tint(light ? Palette::kInk : Palette::kLetterFound);
    }
    // Line colours in turn, each with the word background that matches it.
    GameObject& lines = kit::Node(page, "LineColours", {680, 360}).At({0, 36});
    // Read with the same index as the line colours, so it needs an entry for each of the
    // kLineColourCount colours, in their order.
    const char* words[] = {"ORANGE", "SKY", "GREEN", "YELLOW", "BLUE", "RED", "PINK", "VIOLET"};
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        // With eight colours the rows run from 154 to -154, centred in the node.
        float y = 154 - 44 * static_cast<float>(i);
        // The line and the word background are found by the same index, which is what pairs them.
        // The line spans -300 to 0 and the background 60 to 280, so they stand side by side
        // without touching.
        kit::PictureView line = kit::Picture(lines, "Line_" + std::to_string(i),
                                             art::RecipeBook::LineSprite(i), {300, 40})
                                    .At({-150, y})
                                    .Tone(kit::Surface::Accent);
        kit::Label(line, "Text", words[i], Style::Body);
        kit::PictureView bg = kit::Picture(lines, "WordBg_" + std::to_string(i),
                                           art::RecipeBook::WordBackgroundSprite(i), {220, 42})
                                  .At({170, y})
                                  .Tone(kit::Surface::Light);
        kit::Label(bg, "Text", words[i], Style::Body);
    }
    // Every text role in the game's font, and characters the fallback face draws.
    GameObject& type = kit::Node(page, "Type", {660, 360}).At({0, -340});
    struct Role {
        const char* name;
        Style style;
    };
    const Role roles[] = {{"Number", Style::Number}, {"Heading", Style::Heading},
                          {"Title", Style::Title},   {"Button", Style::Button},
                          {"Body", Style::Body},     {"Caption", Style::Caption}};
    float top = 0;
    for (const Role& role : roles) {
        // Asked from the style so that the number printed in the sample stays true when a text
        // role changes size.
        const int size = kit::StyleFor(role.style, kit::Surface::Dark).fontSize;
        kit::Label(type, std::string("Role_") + role.name,
                   std::string(role.name) + " " + std::to_string(size) + "  Find the words",
                   role.style)
            .Align(engine::TextAlign::Left)
            .Size({660, kit::LineHeight(role.style)})
            .At(Anchor::Top, {0, top});
        // Steps down by the line height less 4, so neighbouring boxes overlap by 4: a line height
        // of 50 moves the next role down by 46.
        top -= kit::LineHeight(role.style) - 4;
    }
    // The full-width question mark and the curly quotes are the point of this line; with plain
    // ones it would no longer test the fallback.
    kit::Label(type, "Fallback", "Unlock this theme？ “Yes” ‘no’", Style::Title)
        .Tint(Palette::kGold)
        .Align(engine::TextAlign::Left)
        .Size({660, 50})
        .At(Anchor::Bottom, {0, 0});
    return page;
}

GameObject& ShowcasePages::Sprites(GameObject& parent) {
    GameObject& page = Page(parent, "Sprites", "Sprites");
    const auto& names = art::RecipeBook::Names();
    constexpr int kColumns = 8;
    constexpr float kCellW = 86;
    constexpr float kCellH = 84;
    // The page's room between its title and the buttons: a sheet of more rows than it
    // holds is drawn smaller, so every sprite stays on the page as the art grows.
    constexpr float kRoom = 1040;
    // Rounds up so that a last row that is only partly filled still counts: 17 names give 24 / 8 =
    // 3 rows.
    const std::size_t rows = (names.size() + kColumns - 1) / kColumns;
    const float height = static_cast<float>(rows) * kCellH;
    GameObject& sheet = kit::Node(page, "Sheet", {kColumns * kCellW, height}).At({0, 20});
    // Only ever shrinks. Ten rows are 840 high and keep their size; 13 rows are 1092 high and are
    // drawn at 1040 / 1092, about 0.95.
    sheet.transform().SetLocalScale(std::min(1.0f, kRoom / height));
    // The first row's middle, in the sheet's own units before scaling. Taking the larger of the
    // two heights starts a short sheet where a full one would: 840 gives 520 - 20 = 500, while
    // 1092 gives 526, which is about 501 once scaled.
    const float top = std::max(height, kRoom) / 2 - 20;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The names come from the book itself, and the recipe is read straight away, so every
        // listed name must have one.
        auto recipe = art::RecipeBook::Find(names[i]);
        // Centres the eight columns on the sheet: column 0 is at -3.5 * 86 = -301 and column 7 at
        // 301.
        float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCellW;
        float y = top - static_cast<float>(i / kColumns) * kCellH;
        // Fit the sprite's native shape into the cell, keeping its aspect.
        float fit = std::min(64.0f / recipe->width, 56.0f / recipe->height);
        // Small sprites keep their native size. One of 128 by 56 is halved to 64 by 28; one of 32
        // by 32 could grow by 1.75 but stays as it is.
        fit = std::min(fit, 1.0f);
        kit::PictureView sprite = kit::Picture(sheet, "Sprite_" + std::to_string(i), names[i],
                                               {recipe->width * fit, recipe->height * fit})
                                      .At({x, y + 8});
        // Tintable art gets a muted colour; the rest is shown in its own colours.
        if (recipe->tintable) {
            sprite.Tint(Palette::kTextMuted);
        }
        // Drops the folder part: "icon/close" is labelled "close". A name with no slash is kept
        // whole, since npos + 1 wraps to 0.
        std::string label = names[i].substr(names[i].find('/') + 1);
        // The sheet's names are smaller than any text of the game, to fit a cell.
        kit::Label(sheet, "Name_" + std::to_string(i), label, Style::Caption)
            .FontSize(13)
            .Size({kCellW, 18})
            .At({x, y - 32});
    }
    return page;
}

GameObject& ShowcasePages::Dialog(GameObject& parent) {
    GameObject& page = kit::Node(parent, "Dialog", {720, 1280});
    // The game lies dimmed behind the settlement dialog.
    GameObject& dialog =
        kit::DialogFrame::Build(page, {620, 760}, kit::PanelKind::Dialog, "SettlementDialog").panel;
    // The panel's top edge is at 380 and the ribbon spans 320 to 420, so it stands 40 above the
    // panel.
    kit::PictureView header =
        kit::Panel(dialog, "Header", kit::PanelKind::Header, {460, 100}).At({0, 370});
    kit::Label(header, "Text", "Level Complete", Style::Heading).At({0, 6});
    kit::IconButton(dialog, "BtClose", "icon/close", kit::RoundKind::Close, 76).At({280, 350});
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and 20 higher than its neighbours, which stand 130 to either
        // side.
        float size = i == 1 ? 120 : 96;
        kit::Icon(dialog, "Star_" + std::to_string(i), "star/gold", size)
            .At({static_cast<float>(i - 1) * 130, i == 1 ? 230.0f : 210.0f});
    }
    kit::PictureView reward = kit::Panel(dialog, "Reward", kit::PanelKind::Rounded, {300, 84})
                                  .At({0, 90})
                                  .Tint(Palette::kCell);
    kit::Icon(reward, "Coin", "icon/coin", 70).At({-90, 0});
    kit::Label(reward, "Text", "+37", Style::Number).At({30, 0});
    kit::Label(dialog, "GiftText", "Gift in 4 levels", Style::Caption).At({0, 10});
    kit::Picture(dialog, "GiftTrack", "bar/track", {420, 36}).At({-40, -36}).Tint(Palette::kInk);
    // Has the same size and place as the track, so the filled 0.6 covers 252 of its 420 and the
    // rest of the track shows.
    kit::Picture(dialog, "GiftFill", "bar/fill", {420, 36})
        .At({-40, -36})
        .Filled(engine::FillMethod::Horizontal, 0.6f);
    kit::Icon(dialog, "GiftBox", "box/light", 96).At({220, -30});
    kit::Icon(dialog, "GiftLocked", "box/gray", 80).At({-200, -116});
    kit::Icon(dialog, "GiftOpen", "box/open", 80).At({-110, -116});
    // The challenge countdown: a ring that empties clockwise.
    kit::Icon(dialog, "TimerTrack", "ring/track", 96).At({110, -116}).Tint(Palette::kInkMuted);
    // Lies exactly over the track's ring; the two must keep the same size and position to look
    // like one.
    kit::Icon(dialog, "TimerFill", "ring/fill", 96)
        .At({110, -116})
        .Filled(engine::FillMethod::Radial360, 0.7f);
    kit::Label(dialog, "TimerText", "1:24", Style::Body).At({110, -116});
    kit::Icon(dialog, "Timer", "icon/timer", 56).At({200, -116}).Tint(Palette::kInkMuted);
    kit::Button(dialog, "BtDouble", "Double", kit::ButtonKind::Warm, {420, 92}, "icon/video")
        .At({0, -226});
    kit::Button(dialog, "BtNext", "Next", kit::ButtonKind::Primary, {420, 92}).At({0, -320});
    return page;
}

GameObject& ShowcasePages::Themes(GameObject& parent) {
    GameObject& page = Page(parent, "Themes", "Themes");
    const char* names[] = {"Sunny Days", "Rain",   "Coffee", "Harbour", "Travel", "Chess",
                           "Winter",     "Meadow", "Music",  "Garden",  "Smiles", "Storms"};
    GameObject& map = kit::Node(page, "ThemeMap", {680, 960}).At({0, 40});
    // Four rows of the badges, as many as the page has room (and names) for.
    const std::size_t count = std::min(art::RecipeBook::ThemeGlyphs().size(), std::size(names));
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t row = i / 3;
        std::size_t col = row % 2 == 0 ? i % 3 : 2 - i % 3;  // the path winds back and forth
        // Three columns 220 apart and rows 250 apart, so twelve themes fill the rows at 400, 150,
        // -100 and -350. Theme 3 gets row 1, column 2 and so hangs straight below theme 2, where
        // the path turns.
        Vector2 at{-220 + 220 * static_cast<float>(col), 400 - 250 * static_cast<float>(row)};
        GameObject& node = kit::Node(map, "Theme_" + std::to_string(i), {150, 200}).At(at);
        kit::Icon(node, "Badge", "theme/" + std::to_string(i), 140).At({0, 20});
        kit::Label(node, "Name", names[i], Style::Body).At({0, -72});
        // Shows the three states a theme can have on one page: the first five done, the sixth open
        // and the rest locked.
        if (i < 5) {
            kit::Icon(node, "Done", "node/done", 52).At({48, 66});
        } else if (i == 5) {
            kit::Icon(node, "Open", "node/open", 52).At({48, 66});
        } else {
            // Shares the badge's centre but is 120 wide to the badge's 140, which leaves a rim of
            // 10 in full colour. The lock is added after it.
            kit::Icon(node, "Shade", "line/cap", 120)
                .At({0, 20})
                .Tint(Palette::kBackdropBottom.WithAlpha(150));
            kit::Icon(node, "Locked", "node/locked", 80).At({0, 20});
        }
    }
    kit::IconButton(page, "BtBook", "icon/book", kit::RoundKind::Green, 110).At({-250, -530});
    kit::Label(page, "BookText", "Book 5 / 12", Style::Body)
        .Align(engine::TextAlign::Left)
        .Size({200, 40})
        .At({-90, -530});
    kit::Picture(page, "BookOpen", "effect/book-open", {220, 165}).At({200, -520});
    return page;
}

GameObject& ShowcasePages::Book(GameObject& parent) {
    GameObject& page = Page(parent, "Book", "Book of Sentences");
    // The title part of a theme level: collected words in full colour, words
    // still to find marked by a line under them, one word in flight on the
    // background that matches its line.
    GameObject& title =
        kit::Panel(page, "ThemeTitlePart", kit::PanelKind::Glass, {660, 150}).At({0, 440});
    kit::Label(title, "Theme", "Sunny Days", Style::Caption).At({0, 46});
    struct SentenceWord {
        const char* text;
        bool collected;
    };
    const SentenceWord words[] = {{"Hold", true},  {"on,", true}, {"the", false},
                                  {"kite", false}, {"is", true},  {"high!", false}};
    GameObject& sentence = kit::Node(title, "Sentence", {620, 60}).At({0, -16});
    // The 18 between words is used again in the running total below; the two must agree or the row
    // is no longer centred.
    sentence.AddComponent<engine::HorizontalLayout>().SetSpacing(18);
    // Starts one gap short because each word adds its width and a gap, while the last has none
    // after it. Words of 100 and 60 give -18 + 118 + 78 = 178, which is 100 + 18 + 60.
    float total = -18;
    for (std::size_t i = 0; i < std::size(words); ++i) {
        kit::LabelView text =
            kit::Label(sentence, "Word_" + std::to_string(i), words[i].text, Style::Heading);
        if (!words[i].collected) {
            text.Tint(Palette::kTextMuted);
        }
        // Measured once the text and its style are set. The label, its underline and the total all
        // take this width, so the line is exactly as long as its word.
        const float width = text->preferredWidth();
        text.Size({width, 56});
        // Every word gets the line and a collected one has it switched off, so the objects under
        // each word are the same.
        kit::Picture(text, "ImgLine", "word/line", {width, 8})
            .At(Anchor::Bottom, {0, 0})
            .Tint(Palette::kGold)
            .Active(!words[i].collected);
        total += width + 18;
    }
    // The row lays its words from its left edge: as wide as they are, centred.
    sentence.transform().SetSize({total, 60});
    // Placed on the page and not in the sentence, so the row's layout does not move it and its
    // width is left out of the total.
    kit::PictureView flying = kit::Picture(page, "FlyingWord", "word/bg1", {120, 56})
                                  .At({130, 300})
                                  .Scale(1.4f)
                                  .Tone(kit::Surface::Light);
    kit::Label(flying, "Text", "KITE", Style::Title);

    // The book: a page of the part's sentences, collected ones readable; the
    // list scrolls to the part's later sentences.
    GameObject& panel =
        kit::Panel(page, "BookPanel", kit::PanelKind::Dialog, {640, 760}).At({0, -150});
    kit::PictureView header =
        kit::Panel(panel, "Header", kit::PanelKind::Header, {420, 96}).At({0, 356});
    kit::Label(header, "Text", "Part One", Style::Heading).At({0, 6});
    const char* sentences[] = {"The sun is warm today.",
                               "Hold on, the kite is high!",
                               "We walk to the sea.",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               ""};
    // Ten rows of 76 come to 760 without their spacing, more than the 590 in view, so the list has
    // something to scroll.
    kit::ScrollListView list = kit::ScrollList(panel, "Sentences", {580, 590}, 16).At({0, 0});
    for (std::size_t i = 0; i < std::size(sentences); ++i) {
        // The text doubles as the flag: a row that has some is shown as readable, any other gets
        // the darker panel and a lock.
        bool known = sentences[i][0] != '\0';
        kit::PictureView row = kit::Panel(list.content(), "Sentence_" + std::to_string(i),
                                          kit::PanelKind::Rounded, {560, 76})
                                   .Tint(known ? Palette::kCell : Palette::kPanelEdge);
        // The number goes round after 12, so a longer list would begin again with the first
        // theme's badge.
        kit::Icon(row, "Badge", "theme/" + std::to_string(i % 12), 60).At({-238, 0});
        if (known) {
            // The text box spans -190 to 250 in a row that reaches from -280 to 280, which starts
            // it 18 to the right of the badge.
            kit::Label(row, "Text", sentences[i], Style::Body)
                .Align(engine::TextAlign::Left)
                .Size({440, 60})
                .At({30, 0});
        } else {
            kit::Icon(row, "Lock", "icon/lock", 40).At({30, 0}).Tint(Palette::kInkMuted);
        }
    }
    kit::Label(panel, "Count", "3 / 10 sentences", Style::Caption).At({0, -318});
    return page;
}

}  // namespace gallery
