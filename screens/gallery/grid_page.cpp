#include "screens/gallery/grid_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/palette.h"
#include "platform/art/recipe_book.h"
#include "screens/gallery/gallery_board.h"
#include "screens/gallery/view_kit.h"

namespace gallery {

using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kGridCentreY = -60;

struct Cells {
    int rows;
    int cols;
    float pitch;
    // The centre of a cell in the grid's units: rows run downwards.
    Vector2 Centre(int row, int col) const {
        return {pitch * static_cast<float>(col) - pitch * static_cast<float>(cols - 1) * 0.5f,
                pitch * static_cast<float>(rows - 1) * 0.5f - pitch * static_cast<float>(row)};
    }
};

// A bar over `count` cells of a placement, from the outer edge of the first
// cell to the outer edge of the last: its anchor is the middle of its start
// edge, it turns towards the word, and its length covers whole cells.
void LayLine(GameObject& line, const Cells& cells, const GalleryBoard::Placement& p, int count,
             float width) {
    Vector2 dir{static_cast<float>(p.colStep), static_cast<float>(-p.rowStep)};
    bool diagonal = p.colStep != 0 && p.rowStep != 0;
    Vector2 start = cells.Centre(p.row, p.col) - dir * (cells.pitch / 2);
    float length =
        static_cast<float>(count) * cells.pitch * (diagonal ? std::numbers::sqrt2_v<float> : 1.0f);
    float degrees = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
    line.transform().SetPivot({0, 0.5f});
    line.transform().SetLocalPosition({start.x, start.y, 0});
    line.transform().SetLocalEulerAngles({0, 0, degrees});
    line.transform().SetSize({length, width});
}

void BuildHeadBar(GameObject& page, int level) {
    GameObject& bar = ViewKit::Node(page, "HeadBar", {0, 585}, {720, 110});
    ViewKit::IconButton(bar, "BtReturn", "button/round-blue", "icon/back", {-300, 0}, 88);
    ViewKit::Label(bar, "LevelText", "Level " + std::to_string(level), 40, {0, 0}, {300, 60},
                   Palette::kText);
    engine::Image& chip = ViewKit::Picture(bar, "Gold", "panel/glass", {250, 0}, {190, 64});
    ViewKit::Picture(chip.gameObject(), "Coin", "icon/coin", {-66, 0}, {58, 58});
    ViewKit::Label(chip.gameObject(), "Text", "1,250", 32, {22, 0}, {120, 50}, Palette::kText);
}

void BuildTitlePart(GameObject& page, const GridStyle& style, const GalleryBoard& board) {
    constexpr float kTop = 548;
    constexpr float kChipHeight = 40;
    constexpr float kRowPitch = 46;
    constexpr float kGap = 10;
    constexpr float kRowWidth = 620;
    GameObject& part = ViewKit::Node(page, "TitlePart", {0, 0}, {660, 100});
    engine::Image& panel = ViewKit::Picture(part, "Panel", "panel/glass", {0, 0}, {660, 100});
    engine::Text& title =
        ViewKit::Label(part, "Title", style.title, 34, {0, 0}, {600, 46}, Palette::kText);
    GameObject& words = ViewKit::Node(part, "Words", {0, 0}, {kRowWidth, 100});
    // Word chips in rows, left to right, wrapped at the panel's width; found
    // words sit on the background that matches their line.
    std::vector<std::vector<std::pair<GameObject*, float>>> rows(1);
    float rowWidth = 0;
    const auto& placements = board.placements();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        bool found = i < style.found;
        GameObject& chip =
            ViewKit::Node(words, "Word_" + std::to_string(i), {0, 0}, {10, kChipHeight});
        if (found) {
            chip.AddComponent<engine::Image>().SetSprite(art::RecipeBook::WordBackgroundSprite(i));
        }
        engine::Text& text =
            ViewKit::Label(chip, "Text", placements[i].word, 26, {0, 0}, {10, kChipHeight},
                           found ? Palette::kInk : Palette::kText);
        float width = text.preferredWidth() + 26;
        chip.transform().SetSize({width, kChipHeight});
        text.transform().SetSize({width, kChipHeight});
        if (rowWidth + width > kRowWidth && !rows.back().empty()) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back({&chip, width});
        rowWidth += width + kGap;
    }
    // The panel grows downwards from a fixed top with its rows of words.
    float height = 70 + kRowPitch * static_cast<float>(rows.size());
    part.transform().SetLocalPosition({0, kTop - height / 2, 0});
    part.transform().SetSize({660, height});
    panel.transform().SetSize({660, height});
    title.transform().SetLocalPosition({0, height / 2 - 32, 0});
    float y = height / 2 - 64 - kRowPitch / 2 + 6;
    for (const auto& row : rows) {
        float total = -kGap;
        for (const auto& [chip, width] : row) {
            total += width + kGap;
        }
        float x = -total / 2;
        for (const auto& [chip, width] : row) {
            chip->transform().SetLocalPosition({x + width / 2, y, 0});
            x += width + kGap;
        }
        y -= kRowPitch;
    }
}

void BuildProps(GameObject& page) {
    GameObject& props = ViewKit::Node(page, "Props", {0, -500}, {720, 120});
    struct Prop {
        const char* name;
        const char* icon;
        float x;
        int count;
        int price;
    };
    for (const Prop& p :
         {Prop{"BtHint", "icon/hint", -190, 3, 60}, Prop{"BtRemind", "icon/remind", 0, 0, 120},
          Prop{"BtMagic", "icon/magic", 190, 1, 200}}) {
        engine::Button& button =
            ViewKit::IconButton(props, p.name, "button/round", p.icon, {p.x, 8}, 104);
        GameObject& face = button.gameObject();
        engine::Image& cost = ViewKit::Picture(face, "ImgCost", "panel/rounded", {0, -54},
                                               {104, 38}, Palette::kBackdropBottom.WithAlpha(230));
        ViewKit::Picture(cost.gameObject(), "Coin", "icon/coin", {-30, 0}, {32, 32});
        ViewKit::Label(cost.gameObject(), "Text", std::to_string(p.price), 24, {14, 0}, {60, 34},
                       Palette::kGold);
        engine::Image& count = ViewKit::Picture(face, "ImgCount", "panel/rounded", {38, 38},
                                                {42, 42}, Palette::kDanger);
        ViewKit::Label(count.gameObject(), "Text", std::to_string(p.count), 26, {0, 1}, {40, 40},
                       Palette::kLetterFound);
        // A prop in stock shows its count, one to buy its price.
        cost.gameObject().SetActive(p.count <= 0);
        count.gameObject().SetActive(p.count > 0);
    }
}

void BuildGrid(GameObject& page, const GridStyle& style, const GalleryBoard& board) {
    Cells cells{board.rows(), board.cols(), style.pitch};
    Vector2 gridSize{cells.pitch * static_cast<float>(cells.cols),
                     cells.pitch * static_cast<float>(cells.rows)};
    GameObject& part = ViewKit::Node(page, "CharPart", {0, kGridCentreY}, gridSize);
    ViewKit::Picture(part, "Card", "panel/card", {0, 0}, gridSize + Vector2{64, 64});

    GameObject& tiles = ViewKit::Node(part, "Tiles", {0, 0}, gridSize);
    for (int r = 0; r < cells.rows; ++r) {
        for (int c = 0; c < cells.cols; ++c) {
            ViewKit::Picture(tiles, "Tile_" + std::to_string(r) + "_" + std::to_string(c),
                             "cell/letter", cells.Centre(r, c), {cells.pitch, cells.pitch},
                             Palette::kCell);
        }
    }

    GameObject& lines = ViewKit::Node(part, "LinkLinePart", {0, 0}, gridSize);
    const auto& placements = board.placements();
    std::vector<bool> white(static_cast<std::size_t>(cells.rows * cells.cols), false);
    for (std::size_t i = 0; i < placements.size() && i < style.found; ++i) {
        engine::Image& line = ViewKit::Picture(lines, "Line_" + std::to_string(i),
                                               art::RecipeBook::LineSprite(i), {0, 0}, {0, 0});
        LayLine(line.gameObject(), cells, placements[i],
                static_cast<int>(placements[i].word.size()), style.lineWidth);
        for (int k = 0; k < static_cast<int>(placements[i].word.size()); ++k) {
            white[static_cast<std::size_t>((placements[i].row + placements[i].rowStep * k) *
                                               cells.cols +
                                           placements[i].col + placements[i].colStep * k)] = true;
        }
    }
    GameObject& marks = ViewKit::Node(part, "Marks", {0, 0}, gridSize);
    // The word after the found ones has two letters hinted; the next one is
    // reminded whole.
    if (style.found < placements.size()) {
        const auto& hinted = placements[style.found];
        engine::Image& line = ViewKit::Picture(lines, "HintLine", "line/hint", {0, 0}, {0, 0});
        LayLine(line.gameObject(), cells, hinted, 2, style.lineWidth);
        for (int k = 0; k < 2; ++k) {
            ViewKit::Picture(
                marks, "EffectHint_" + std::to_string(k), "mark/hint",
                cells.Centre(hinted.row + hinted.rowStep * k, hinted.col + hinted.colStep * k) +
                    Vector2{cells.pitch * 0.32f, cells.pitch * 0.32f},
                {cells.pitch * 0.55f, cells.pitch * 0.55f});
        }
    }
    if (style.found + 1 < placements.size()) {
        const auto& reminded = placements[style.found + 1];
        for (int k = 0; k < static_cast<int>(reminded.word.size()); ++k) {
            ViewKit::Picture(marks, "EffectRemind_" + std::to_string(k), "mark/remind",
                             cells.Centre(reminded.row + reminded.rowStep * k,
                                          reminded.col + reminded.colStep * k),
                             {cells.pitch * 0.96f, cells.pitch * 0.96f});
        }
    }

    GameObject& chars = ViewKit::Node(part, "Chars", {0, 0}, gridSize);
    for (int r = 0; r < cells.rows; ++r) {
        for (int c = 0; c < cells.cols; ++c) {
            GameObject& cell =
                ViewKit::Node(chars, "Char_" + std::to_string(r) + "_" + std::to_string(c),
                              cells.Centre(r, c), {cells.pitch, cells.pitch});
            cell.SetTag("Char");
            bool isWhite = white[static_cast<std::size_t>(r * cells.cols + c)];
            ViewKit::Label(cell, "Text", std::string(1, board.At(r, c)), style.fontSize, {0, 0},
                           {cells.pitch, cells.pitch},
                           isWhite ? Palette::kLetterFound : Palette::kLetter);
        }
    }
}

}  // namespace

GameObject& GridPage::Build(GameObject& parent, const GridStyle& style) {
    GalleryBoard board(style.rows, style.cols, style.words, style.found + 2, style.seed);
    GameObject& page = ViewKit::Node(parent, style.page, {0, 0}, {720, 1280});
    BuildHeadBar(page, style.level);
    BuildTitlePart(page, style, board);
    BuildGrid(page, style, board);
    BuildProps(page);
    return page;
}

const std::vector<GridStyle>& GridPage::Styles() {
    static const std::vector<GridStyle> styles = {
        {"Easy",
         "Woodland",
         3,
         6,
         5,
         104,
         58,
         80,
         6,
         {"OWL", "FOX", "ELK", "BEE", "FERN", "MOSS", "PINE", "LARK"},
         7},
        {"Medium",
         "By the River",
         24,
         9,
         7,
         76,
         46,
         60,
         8,
         {"OTTER", "RIVER", "HERON", "STONE", "BROOK", "FERN", "MOSS", "REED", "CLOUD", "PINE"},
         11},
        {"Hard",
         "Forest Walk",
         57,
         11,
         9,
         62,
         38,
         48,
         8,
         {"MAPLE", "ACORN", "BIRCH", "CEDAR", "HAZEL", "FERN", "MOSS", "ROBIN", "OTTER", "WREN"},
         5},
        {"Pro",
         "Four Seasons",
         112,
         13,
         11,
         54,
         34,
         42,
         10,
         {"SPRING", "SUMMER", "AUTUMN", "WINTER", "FROST", "BLOOM", "HARVEST", "SNOW", "RAIN",
          "LEAVES", "SUNNY", "BREEZE"},
         3},
    };
    return styles;
}

}  // namespace gallery
