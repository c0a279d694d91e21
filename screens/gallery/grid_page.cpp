/*
 * Turns a GridStyle into a still picture of the game scene: a board is generated from the style's
 * words and seed, then the head bar, title part, grid and props are built as children of one page
 * node. The title part and the grid both walk the board's wordPlacementList and treat its first
 * style.found entries as found, so a word's chip and its line share one index, which picks both
 * their sprites.
 */
#include "screens/gallery/grid_page.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "board/board.h"
#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/text_codec.h"
#include "platform/art/palette.h"
#include "platform/art/recipe_book.h"
#include "screens/kit/kit.h"

namespace gallery {

using art::Palette;
using engine::GameObject;
using engine::Vector2;
using kit::Anchor;
using WordGame::Board;

namespace {

// Negative is below the page's middle, as y grows upwards.
constexpr float kGridCentreY = -60;

struct Cells {
    int rows;
    int cols;
    float pitch;
    // The centre of a cell in the grid's units: rows run downwards.
    Vector2 Centre(int row, int col) const {
        // The grid is centred on 0. With 6 rows and 5 columns at pitch 104, columns run from 0 -
        // 208 = -208 to 416 - 208 = 208, and rows from 260 for row 0 down to 260 - 520 = -260 for
        // row 5.
        return {pitch * static_cast<float>(col) - pitch * static_cast<float>(cols - 1) * 0.5f,
                pitch * static_cast<float>(rows - 1) * 0.5f - pitch * static_cast<float>(row)};
    }
    Vector2 Centre(WordGame::Position p) const { return Centre(p.rowIndex, p.colIndex); }
};

std::string WordOf(const Board::WordPlacement& p) {
    return WordGame::TextCodec::ToUtf8(p.wordStr);
}

// Taken from wordStr itself and not from its UTF-8 form, where a letter outside ASCII would count
// as several bytes. Callers use it as the number of cells the word covers.
int LengthOf(const Board::WordPlacement& p) {
    return static_cast<int>(p.wordStr.size());
}

// The style's board from the game's own generator: its first words, as many
// as the page shows, laid out from the style's seed.
std::shared_ptr<Board> MakeBoard(const GridStyle& style) {
    WordGame::BoardCreator::BoardConfig config;
    config.rowCount = style.rows;
    config.colCount = style.cols;
    // Two words more than the found ones, because BuildGrid hints one and reminds the other. Easy
    // has 8 words and 6 found, so min(8, 8) takes them all; a shorter list just gives fewer words.
    const std::size_t count = std::min(style.words.size(), style.found + 2);
    for (std::size_t i = 0; i < count; ++i) {
        config.wordList.push_back(WordGame::TextCodec::FromUtf8(style.words[i]));
    }
    config.randomAllChars = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Attempts counted, not timed, so every run shows the same grid.
    config.algoTimeoutInMilliseconds = 0;
    config.numberSamplesToGenerate = 200;
    return WordGame::BoardCreatorWorker::GenerateSeeded(std::move(config), style.seed);
}

// A bar over `count` cells of a placement, from the outer edge of the first
// cell to the outer edge of the last: its anchor is the middle of its start
// edge, it turns towards the word, and its length covers whole cells.
void LayLine(GameObject& line, const Cells& cells, const Board::WordPlacement& p, int count,
             float width) {
    // vDirectionNum counts rows, which run downwards, while y grows upwards, hence the minus. A
    // word running right and down has directions 1 and 1 and gets dir (1, -1).
    Vector2 dir{static_cast<float>(p.hDirectionNum), static_cast<float>(-p.vDirectionNum)};
    bool diagonal = p.hDirectionNum != 0 && p.vDirectionNum != 0;
    // dir is not normalised, and this relies on it: half a pitch back along (1, 0) is the middle
    // of the cell's left edge, while along (1, -1) it is the cell's upper left corner.
    Vector2 start = cells.Centre(p.startPosInfo) - dir * (cells.pitch / 2);
    // A diagonal step from cell to cell is longer by the square root of 2: four letters at pitch
    // 104 take 416 in a straight line and about 588 on a diagonal.
    float length =
        static_cast<float>(count) * cells.pitch * (diagonal ? std::numbers::sqrt2_v<float> : 1.0f);
    // Straight down is (0, -1) and gives -90 degrees; right and down gives -45.
    float degrees = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
    // With the pivot in the middle of the bar, it would turn about its centre and no longer begin
    // at the word's first cell.
    line.transform().SetPivot({0, 0.5f});
    line.transform().SetSize({length, width});
    line.transform().SetLocalPosition({start.x, start.y, 0});
    line.transform().SetLocalEulerAngles({0, 0, degrees});
}

void BuildHeadBar(GameObject& page, int level) {
    GameObject& bar = kit::Node(page, "HeadBar", {720, 110}).At(Anchor::Top);
    kit::IconButton(bar, "BtReturn", "icon/back", kit::RoundKind::Blue, 88)
        .At(Anchor::Left, {16, 0});
    kit::Label(bar, "LevelText", "Level " + std::to_string(level), kit::Style::Heading);
    kit::GoldChip& gold = kit::GoldChip::Create(bar, "Gold", 1250);
    kit::Place(gold.gameObject(), Anchor::Right, {-15, 0});
}

// Works in two passes, since a row can be centred only when its full width is known: the first
// creates and measures the chips and breaks them into rows, the second places them. The panel
// takes its height in between, from the number of rows.
void BuildTitlePart(GameObject& page, const GridStyle& style, const Board& board) {
    constexpr float kChipHeight = 40;
    constexpr float kRowPitch = 46;
    constexpr float kGap = 10;
    // The panel's 660 less 20 at either side.
    constexpr float kRowWidth = 620;
    // Hangs from a fixed line under the head bar and grows downwards with its
    // rows of words.
    kit::NodeView part = kit::Node(page, "TitlePart", {660, 100}).At(Anchor::Top, {0, -92});
    kit::Panel(part, "Panel", kit::PanelKind::Glass, {660, 100}).Stretch();
    kit::Label(part, "Title", style.title, kit::Style::Title).At(Anchor::Top, {0, -8});
    GameObject& words = kit::Node(part, "Words", {kRowWidth, 100}).Stretch({20, 64, 20, 0});
    // Word chips in rows, left to right, wrapped at the panel's width; found
    // words sit on the background that matches their line.
    std::vector<std::vector<std::pair<GameObject*, float>>> rows(1);
    float rowWidth = 0;
    const auto& placements = board.wordPlacementList;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        bool found = i < style.found;
        const std::string name = "Word_" + std::to_string(i);
        // The width of 10 only holds until the text has been measured below.
        const Vector2 size{10, kChipHeight};
        GameObject& chip =
            found ? kit::Picture(words, name, art::RecipeBook::WordBackgroundSprite(i), size)
                        .Tone(kit::Surface::Light)
                        .object()
                  : kit::Node(words, name, size).object();
        kit::LabelView text = kit::Label(chip, "Text", WordOf(placements[i]), kit::Style::Body);
        // The chip takes its width from the text, with 26 to spare, and only then is the text
        // stretched over the chip.
        float width = text->preferredWidth() + 26;
        chip.transform().SetSize({width, kChipHeight});
        text.Stretch();
        // rowWidth already holds a gap after each earlier chip, so the sum is the row's true
        // width. After a chip of 300, one of 310 makes 310 + 310 = 620 and stays, one of 320 makes
        // 630 and wraps. The check for an empty row keeps a chip wider than kRowWidth from leaving
        // a blank row above it.
        if (rowWidth + width > kRowWidth && !rows.back().empty()) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back({&chip, width});
        rowWidth += width + kGap;
    }
    // rows starts out with one empty row, so a board without words still gets 70 + 46 = 116; two
    // rows get 162.
    part.Size({660, 70 + kRowPitch * static_cast<float>(rows.size())});
    float y = -kRowPitch / 2 + 6;
    for (const auto& row : rows) {
        // Each chip adds a gap, so starting at minus one gap cancels the last. Two chips of 100
        // give -10 + 110 + 110 = 210, and the row starts at x = -105.
        float total = -kGap;
        for (const auto& [chip, width] : row) {
            total += width + kGap;
        }
        float x = -total / 2;
        for (const auto& [chip, width] : row) {
            // x is the chip's left edge and y the middle of its row, so half the width and half
            // the height are added. The rows' offsets come out as 3, -43 and so on.
            kit::Place(*chip, Anchor::Top, {x + width / 2, y + kChipHeight / 2});
            x += width + kGap;
        }
        y -= kRowPitch;
    }
}

void BuildProps(GameObject& page) {
    GameObject& props = kit::Node(page, "Props", {720, 120}).At(Anchor::Bottom, {0, 80});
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
        GameObject& face =
            kit::IconButton(props, p.name, p.icon, kit::RoundKind::Green, 104).At({p.x, 8});
        kit::PictureView cost = kit::Picture(face, "ImgCost", "panel/rounded", {104, 38})
                                    .At({0, -54})
                                    .Tint(Palette::kBackdropBottom.WithAlpha(230))
                                    .Tone(kit::Surface::Dark);
        kit::Icon(cost, "Coin", "icon/coin", 32).At({-30, 0});
        kit::Label(cost, "Text", std::to_string(p.price), kit::Style::Caption)
            .Tint(Palette::kGold)
            .At({14, 0});
        kit::PictureView count = kit::Picture(face, "ImgCount", "panel/rounded", {42, 42})
                                     .At({38, 38})
                                     .Tint(Palette::kDanger)
                                     .Tone(kit::Surface::Accent);
        kit::Label(count, "Text", std::to_string(p.count), kit::Style::Caption).At({0, 1});
        // A prop in stock shows its count, one to buy its price.
        cost.Active(p.count <= 0);
        // The two tests are opposites, so one badge of the two shows: BtRemind with none in stock
        // shows its price of 120, BtHint its count of 3.
        count.Active(p.count > 0);
    }
}

void BuildGrid(GameObject& page, const GridStyle& style, const Board& board) {
    // Rows and columns come from the board and not from the style, because the loops below use
    // them to index boardChars.
    Cells cells{board.rowCount, board.colCount, style.pitch};
    Vector2 gridSize{cells.pitch * static_cast<float>(cells.cols),
                     cells.pitch * static_cast<float>(cells.rows)};
    GameObject& part = kit::Node(page, "CharPart", gridSize).At({0, kGridCentreY});
    kit::Picture(part, "Card", "panel/card", gridSize + Vector2{64, 64});

    // Tiles, lines, marks and letters hang under four nodes of the same size and place, so one
    // value of cells.Centre() fits them all.
    GameObject& tiles = kit::Node(part, "Tiles", gridSize);
    for (int r = 0; r < cells.rows; ++r) {
        for (int c = 0; c < cells.cols; ++c) {
            kit::Picture(tiles, "Tile_" + std::to_string(r) + "_" + std::to_string(c),
                         "cell/letter", {cells.pitch, cells.pitch})
                .At(cells.Centre(r, c))
                .Tint(Palette::kCell);
        }
    }

    GameObject& lines = kit::Node(part, "LinkLinePart", gridSize);
    const auto& placements = board.wordPlacementList;
    // One flag for each cell, row after row: with 5 columns, row 2 and column 3 is entry 13. The
    // letter loop at the end reads it with the same formula, so the lines must be laid first.
    std::vector<bool> white(static_cast<std::size_t>(cells.rows * cells.cols), false);
    auto index = [&cells](WordGame::Position p) {
        return static_cast<std::size_t>(p.rowIndex * cells.cols + p.colIndex);
    };
    // Bounded by both counts, since the board may hold fewer words than the style calls found.
    for (std::size_t i = 0; i < placements.size() && i < style.found; ++i) {
        // Created without a size, which LayLine sets together with the position and the angle.
        GameObject& line = kit::Picture(lines, "Line_" + std::to_string(i),
                                        art::RecipeBook::LineSprite(i), {0, 0});
        LayLine(line, cells, placements[i], LengthOf(placements[i]), style.lineWidth);
        for (int k = 0; k < LengthOf(placements[i]); ++k) {
            white[index(placements[i].CellAt(k))] = true;
        }
    }
    GameObject& marks = kit::Node(part, "Marks", gridSize);
    // The word after the found ones has two letters hinted; the next one is
    // reminded whole.
    if (style.found < placements.size()) {
        const auto& hinted = placements[style.found];
        GameObject& line = kit::Picture(lines, "HintLine", "line/hint", {0, 0});
        // The bar covers the same two cells as the marks below. Both take a word of at least two
        // letters for granted; the shortest in the styles have three.
        LayLine(line, cells, hinted, 2, style.lineWidth);
        for (int k = 0; k < 2; ++k) {
            // Shifted towards the cell's upper right corner. At pitch 100 the mark is 55 wide and
            // centred 32 from the middle, so it reaches 9.5 beyond the cell's edge.
            kit::Icon(marks, "EffectHint_" + std::to_string(k), "mark/hint", cells.pitch * 0.55f)
                .At(cells.Centre(hinted.CellAt(k)) +
                    Vector2{cells.pitch * 0.32f, cells.pitch * 0.32f});
        }
    }
    if (style.found + 1 < placements.size()) {
        const auto& reminded = placements[style.found + 1];
        for (int k = 0; k < LengthOf(reminded); ++k) {
            kit::Icon(marks, "EffectRemind_" + std::to_string(k), "mark/remind",
                      cells.pitch * 0.96f)
                .At(cells.Centre(reminded.CellAt(k)));
        }
    }

    GameObject& chars = kit::Node(part, "Chars", gridSize).Tone(kit::Surface::Light);
    for (int r = 0; r < cells.rows; ++r) {
        for (int c = 0; c < cells.cols; ++c) {
            kit::NodeView cell =
                kit::Node(chars, "Char_" + std::to_string(r) + "_" + std::to_string(c),
                          {cells.pitch, cells.pitch})
                    .At(cells.Centre(r, c));
            cell.object().SetTag("Char");
            // A letter under a found word's line turns white.
            if (white[static_cast<std::size_t>(r * cells.cols + c)]) {
                cell.Tone(kit::Surface::Accent);
            }
            const char16_t letter =
                board.boardChars[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            kit::Label(cell, "Text", WordGame::TextCodec::ToUtf8(letter), kit::Style::Letter)
                .FontSize(style.fontSize)
                .Stretch();
        }
    }
}

}  // namespace

// The board is needed only while the parts are built from it; this function's hold on it ends on
// return.
GameObject& GridPage::Build(GameObject& parent, const GridStyle& style) {
    std::shared_ptr<Board> board = MakeBoard(style);
    if (!board) {
        // The generator always fills the grid; an empty board keeps the page
        // standing should it ever fail.
        board = std::make_shared<Board>();
    }
    GameObject& page = kit::Node(parent, style.page, {720, 1280});
    BuildHeadBar(page, style.level);
    BuildTitlePart(page, style, *board);
    BuildGrid(page, style, *board);
    BuildProps(page);
    return page;
}

const std::vector<GridStyle>& GridPage::Styles() {
    // Values are given by position, so they must keep the order of GridStyle's fields; swapped
    // rows and cols would still compile. The pitch shrinks as columns grow, to keep the card
    // within the page's 720: Pro is 11 * 54 = 594 wide, 658 with the card's border. In each style
    // the words number found + 2, no word is longer than the grid's shorter side, and lineWidth
    // stays below the pitch so that neighbouring parallel lines don't touch.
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
         5},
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
         12},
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
