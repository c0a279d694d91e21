#include "screens/gallery/showcase_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/art/colour_vision.h"
#include "platform/art/palette.h"
#include "platform/art/recipe_book.h"
#include "screens/gallery/view_kit.h"

namespace gallery {

using art::Colour;
using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

GameObject& Page(GameObject& parent, const char* name, const char* title) {
    GameObject& page = ViewKit::Node(parent, name, {0, 0}, {720, 1280});
    ViewKit::Label(page, "Title", title, 44, {0, 580}, {640, 70}, Palette::kText);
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
    GameObject& grid = ViewKit::Node(page, "Swatches", {0, 376}, {680, 300});
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        float x = -255 + 170 * static_cast<float>(i % 4);
        float y = 114 - 76 * static_cast<float>(i / 4);
        engine::Image& chip =
            ViewKit::Picture(grid, std::string("Swatch_") + swatches[i].name, "panel/rounded",
                             {x, y}, {156, 64}, swatches[i].colour);
        // Label each swatch in whichever of ink and white reads better on it.
        bool light = art::ColourVision::Contrast(Palette::kInk, swatches[i].colour) >
                     art::ColourVision::Contrast(Palette::kLetterFound, swatches[i].colour);
        ViewKit::Label(chip.gameObject(), "Text", swatches[i].name, 22, {0, 0}, {150, 60},
                       light ? Palette::kInk : Palette::kLetterFound);
    }
    // Line colours in turn, each with the word background that matches it.
    GameObject& lines = ViewKit::Node(page, "LineColours", {0, 36}, {680, 360});
    const char* words[] = {"ORANGE", "SKY", "GREEN", "YELLOW", "BLUE", "RED", "PINK", "VIOLET"};
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        float y = 154 - 44 * static_cast<float>(i);
        ViewKit::Picture(lines, "Line_" + std::to_string(i), art::RecipeBook::LineSprite(i),
                         {-150, y}, {300, 40});
        ViewKit::Label(lines, "LineText_" + std::to_string(i), words[i], 26, {-150, y}, {300, 40},
                       Palette::kLetterFound);
        engine::Image& bg =
            ViewKit::Picture(lines, "WordBg_" + std::to_string(i),
                             art::RecipeBook::WordBackgroundSprite(i), {170, y}, {220, 42});
        ViewKit::Label(bg.gameObject(), "Text", words[i], 26, {0, 0}, {210, 40}, Palette::kInk);
    }
    // The game's font at the sizes it uses, and characters the fallback face draws.
    GameObject& type = ViewKit::Node(page, "Type", {0, -340}, {680, 360});
    const int sizes[] = {24, 28, 34, 38, 46, 58};
    float y = 175;
    for (int size : sizes) {
        ViewKit::Label(type, "Size_" + std::to_string(size),
                       std::to_string(size) + "  Find the words", size,
                       {0, y - static_cast<float>(size) / 2}, {660, static_cast<float>(size) + 10},
                       Palette::kText, engine::TextAlign::Left);
        y -= static_cast<float>(size) + 12;
    }
    ViewKit::Label(type, "Fallback", "Unlock this theme？ “Yes” ‘no’", 34, {0, -150}, {660, 50},
                   Palette::kGold, engine::TextAlign::Left);
    return page;
}

GameObject& ShowcasePages::Sprites(GameObject& parent) {
    GameObject& page = Page(parent, "Sprites", "Sprites");
    const auto& names = art::RecipeBook::Names();
    constexpr int kColumns = 8;
    constexpr float kCellW = 86;
    constexpr float kCellH = 84;
    GameObject& sheet = ViewKit::Node(page, "Sheet", {0, 20}, {kColumns * kCellW, 1040});
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto recipe = art::RecipeBook::Find(names[i]);
        float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCellW;
        float y = 500 - static_cast<float>(i / kColumns) * kCellH;
        // Fit the sprite's native shape into the cell, keeping its aspect.
        float fit = std::min(64.0f / recipe->width, 56.0f / recipe->height);
        fit = std::min(fit, 1.0f);
        ViewKit::Picture(sheet, "Sprite_" + std::to_string(i), names[i], {x, y + 8},
                         {recipe->width * fit, recipe->height * fit},
                         recipe->tintable ? Palette::kTextMuted : ViewKit::kWhite);
        std::string label = names[i].substr(names[i].find('/') + 1);
        ViewKit::Label(sheet, "Name_" + std::to_string(i), label, 13, {x, y - 32}, {kCellW, 18},
                       Palette::kTextMuted);
    }
    return page;
}

GameObject& ShowcasePages::Dialog(GameObject& parent) {
    GameObject& page = ViewKit::Node(parent, "Dialog", {0, 0}, {720, 1280});
    // The game lies dimmed behind the settlement dialog.
    ViewKit::Picture(page, "Dim", "panel/solid", {0, 0}, {720, 1280}, Colour::Hex(0x0B1524, 140));
    GameObject& dialog = ViewKit::Node(page, "SettlementDialog", {0, 0}, {620, 760});
    ViewKit::Picture(dialog, "Panel", "panel/dialog", {0, 0}, {620, 760});
    engine::Image& header =
        ViewKit::Picture(dialog, "Header", "panel/header", {0, 370}, {460, 100});
    ViewKit::Label(header.gameObject(), "Text", "Level Complete", 38, {0, 6}, {420, 60},
                   Palette::kLetterFound);
    ViewKit::IconButton(dialog, "BtClose", "button/close", "icon/close", {280, 350}, 76);
    for (int i = 0; i < 3; ++i) {
        float size = i == 1 ? 120 : 96;
        ViewKit::Picture(dialog, "Star_" + std::to_string(i), "star/gold",
                         {static_cast<float>(i - 1) * 130, i == 1 ? 230.0f : 210.0f}, {size, size});
    }
    engine::Image& reward =
        ViewKit::Picture(dialog, "Reward", "panel/rounded", {0, 90}, {300, 84}, Palette::kCell);
    ViewKit::Picture(reward.gameObject(), "Coin", "icon/coin", {-90, 0}, {70, 70});
    ViewKit::Label(reward.gameObject(), "Text", "+37", 46, {30, 0}, {160, 70}, Palette::kInk);
    ViewKit::Label(dialog, "GiftText", "Gift in 4 levels", 26, {0, 10}, {500, 40},
                   Palette::kInkMuted);
    ViewKit::Picture(dialog, "GiftTrack", "bar/track", {-40, -36}, {420, 36}, Palette::kInk);
    engine::Image& fill = ViewKit::Picture(dialog, "GiftFill", "bar/fill", {-40, -36}, {420, 36});
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.6f);
    ViewKit::Picture(dialog, "GiftBox", "box/light", {220, -30}, {96, 96});
    ViewKit::Picture(dialog, "GiftLocked", "box/gray", {-200, -116}, {80, 80});
    ViewKit::Picture(dialog, "GiftOpen", "box/open", {-110, -116}, {80, 80});
    // The challenge countdown: a ring that empties clockwise.
    ViewKit::Picture(dialog, "TimerTrack", "ring/track", {110, -116}, {96, 96}, Palette::kInkMuted);
    engine::Image& ring = ViewKit::Picture(dialog, "TimerFill", "ring/fill", {110, -116}, {96, 96});
    ring.SetType(engine::ImageType::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial360);
    ring.SetFillAmount(0.7f);
    ViewKit::Label(dialog, "TimerText", "1:24", 26, {110, -116}, {90, 40}, Palette::kInk);
    ViewKit::Picture(dialog, "Timer", "icon/timer", {200, -116}, {56, 56}, Palette::kInkMuted);
    ViewKit::LabelButton(dialog, "BtDouble", "button/warm", "Double", {0, -226}, {420, 92},
                         "icon/video");
    ViewKit::LabelButton(dialog, "BtNext", "button/primary", "Next", {0, -320}, {420, 92});
    return page;
}

GameObject& ShowcasePages::Themes(GameObject& parent) {
    GameObject& page = Page(parent, "Themes", "Themes");
    const char* names[] = {"Sunny Days", "Rain",   "Coffee", "Harbour", "Travel", "Chess",
                           "Winter",     "Meadow", "Music",  "Garden",  "Smiles", "Storms"};
    GameObject& map = ViewKit::Node(page, "ThemeMap", {0, 40}, {680, 960});
    std::size_t count = art::RecipeBook::ThemeGlyphs().size();
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t row = i / 3;
        std::size_t col = row % 2 == 0 ? i % 3 : 2 - i % 3;  // the path winds back and forth
        Vector2 at{-220 + 220 * static_cast<float>(col), 400 - 250 * static_cast<float>(row)};
        GameObject& node = ViewKit::Node(map, "Theme_" + std::to_string(i), at, {150, 200});
        ViewKit::Picture(node, "Badge", "theme/" + std::to_string(i), {0, 20}, {140, 140});
        ViewKit::Label(node, "Name", names[i], 26, {0, -72}, {200, 36}, Palette::kText);
        if (i < 5) {
            ViewKit::Picture(node, "Done", "node/done", {48, 66}, {52, 52});
        } else if (i == 5) {
            ViewKit::Picture(node, "Open", "node/open", {48, 66}, {52, 52});
        } else {
            ViewKit::Picture(node, "Shade", "line/cap", {0, 20}, {120, 120},
                             Colour::Hex(0x172B45, 150));
            ViewKit::Picture(node, "Locked", "node/locked", {0, 20}, {80, 80});
        }
    }
    ViewKit::IconButton(page, "BtBook", "button/round", "icon/book", {-250, -530}, 110);
    ViewKit::Label(page, "BookText", "Book 5 / 12", 30, {-90, -530}, {200, 40}, Palette::kText,
                   engine::TextAlign::Left);
    ViewKit::Picture(page, "BookOpen", "effect/book-open", {200, -520}, {220, 165});
    return page;
}

GameObject& ShowcasePages::Book(GameObject& parent) {
    GameObject& page = Page(parent, "Book", "Book of Sentences");
    // The title part of a theme level: collected words in full colour, words
    // still to find marked by a line under them, one word in flight on the
    // background that matches its line.
    GameObject& title = ViewKit::Node(page, "ThemeTitlePart", {0, 440}, {660, 150});
    ViewKit::Picture(title, "Panel", "panel/glass", {0, 0}, {660, 150});
    ViewKit::Label(title, "Theme", "Sunny Days", 28, {0, 46}, {600, 40}, Palette::kTextMuted);
    struct SentenceWord {
        const char* text;
        bool collected;
    };
    const SentenceWord words[] = {{"Hold", true},  {"on,", true}, {"the", false},
                                  {"kite", false}, {"is", true},  {"high!", false}};
    GameObject& sentence = ViewKit::Node(title, "Sentence", {0, -16}, {620, 60});
    std::vector<std::pair<engine::Text*, float>> placed;
    float total = 0;
    for (std::size_t i = 0; i < std::size(words); ++i) {
        GameObject& word = ViewKit::Node(sentence, "Word_" + std::to_string(i), {0, 0}, {10, 56});
        engine::Text& text =
            ViewKit::Label(word, "Text", words[i].text, 40, {0, 4}, {10, 50},
                           words[i].collected ? Palette::kText : Palette::kTextMuted);
        float width = text.preferredWidth();
        word.transform().SetSize({width, 56});
        text.transform().SetSize({width, 50});
        engine::Image& line =
            ViewKit::Picture(word, "ImgLine", "word/line", {0, -24}, {width, 8}, Palette::kGold);
        line.gameObject().SetActive(!words[i].collected);
        placed.push_back({&text, width});
        total += width + 18;
    }
    float x = -(total - 18) / 2;
    for (auto& [text, width] : placed) {
        text->gameObject().parent()->transform().SetLocalPosition({x + width / 2, 0, 0});
        x += width + 18;
    }
    engine::Image& flying = ViewKit::Picture(page, "FlyingWord", "word/bg1", {130, 300}, {120, 56});
    flying.gameObject().transform().SetLocalScale(1.4f);
    ViewKit::Label(flying.gameObject(), "Text", "KITE", 34, {0, 0}, {110, 50}, Palette::kInk);

    // The book: a page of the part's sentences, collected ones readable.
    engine::Image& book =
        ViewKit::Picture(page, "BookPanel", "panel/dialog", {0, -150}, {640, 760});
    GameObject& panel = book.gameObject();
    engine::Image& header = ViewKit::Picture(panel, "Header", "panel/header", {0, 356}, {420, 96});
    ViewKit::Label(header.gameObject(), "Text", "Part One", 36, {0, 6}, {380, 56},
                   Palette::kLetterFound);
    const char* sentences[] = {
        "The sun is warm today.", "Hold on, the kite is high!", "We walk to the sea.", "", "", ""};
    for (std::size_t i = 0; i < std::size(sentences); ++i) {
        float y = 250 - 92 * static_cast<float>(i);
        bool known = sentences[i][0] != '\0';
        engine::Image& row =
            ViewKit::Picture(panel, "Sentence_" + std::to_string(i), "panel/rounded", {0, y},
                             {560, 76}, known ? Palette::kCell : Palette::kPanelEdge);
        ViewKit::Picture(row.gameObject(), "Badge", "theme/" + std::to_string(i), {-238, 0},
                         {60, 60});
        if (known) {
            ViewKit::Label(row.gameObject(), "Text", sentences[i], 28, {30, 0}, {440, 60},
                           Palette::kInk, engine::TextAlign::Left);
        } else {
            ViewKit::Picture(row.gameObject(), "Lock", "icon/lock", {30, 0}, {40, 40},
                             Palette::kInkMuted);
        }
    }
    ViewKit::Label(panel, "Count", "3 / 6 sentences", 26, {0, -318}, {400, 40}, Palette::kInkMuted);
    return page;
}

}  // namespace gallery
