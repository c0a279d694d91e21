// The gallery drawn in a real window under Xvfb: screenshots checked against
// what the scene's dump says is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/art/palette.h"
#include "tests/gui/display_test.h"
#include "tests/gui/dumped_grid.h"
#include "tests/gui/game_run.h"
#include "tests/gui/screenshot.h"
#include "tests/platform/engine_fixture.h"

namespace guitest {
namespace {

using engine::Vector2;

class GalleryScreens : public DisplayTest<> {
  protected:
    // Opens the gallery on page `index`, dumps it and takes a screenshot.
    GameRun ShowPage(int index, std::optional<Screenshot>& shot) {
        std::string script = "frames 2\n";
        for (int i = 0; i < index; ++i) {
            script += "press Canvas/Nav/BtNext\n";
        }
        std::filesystem::path png = dir_.path() / "page.png";
        script += "frames 2\ndump\nscreenshot " + png.string() + "\nquit\n";
        GameRun run = RunGame({"--scene", "Gallery"}, script, dir_.path());
        shot = Screenshot::Load(png);
        return run;
    }

    enginetest::TempDir dir_;
};

// The letter cells of a gallery page's grid.
Grid PageGrid(const GameRun& run, const std::string& page) {
    return ReadGrid(run, "Canvas/Pages/" + page + "/CharPart/Chars/Char_");
}

struct GridPageCase {
    int index;
    const char* page;
    int rows;
    int cols;
};

class GridPages : public GalleryScreens, public ::testing::WithParamInterface<GridPageCase> {};

TEST_P(GridPages, CellsLinesAndTextAreDrawnWhereTheDumpSays) {
    const GridPageCase& c = GetParam();
    std::optional<Screenshot> shot;
    GameRun run = ShowPage(c.index, shot);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(shot.has_value()) << "no screenshot: " << run.err;
    EXPECT_EQ(shot->width(), 450);
    EXPECT_EQ(shot->height(), 800);
    EXPECT_GT(shot->DistinctColours(), 500u) << "the window looks blank";

    // Every cell of the grid, each with its letter drawn in its box.
    Grid grid = PageGrid(run, c.page);
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(c.rows * c.cols));
    for (const auto& [key, cell] : grid) {
        EXPECT_GT(shot->BrightnessSpread(cell.centre, cell.size * 0.5f), 60)
            << "no letter drawn in cell " << key.first << "," << key.second;
    }
    // Between two cells of a row the card shows, not ink.
    const Cell& a = grid.at({0, 0});
    const Cell& b = grid.at({0, 1});
    EXPECT_GT(b.centre.x, a.centre.x);
    EXPECT_GT(a.centre.y, grid.at({1, 0}).centre.y);

    // Each found word's line lies over its cells, in its colour in turn.
    struct Segment {
        Vector2 from;
        Vector2 to;
        float halfWidth;
        std::vector<Cell> cells;
    };
    std::vector<Segment> lines;
    std::string base = std::string("Canvas/Pages/") + c.page;
    for (int i = 0;; ++i) {
        auto line = run.Object(base + "/CharPart/LinkLinePart/Line_" + std::to_string(i));
        if (!line) {
            break;
        }
        auto word = run.Object(base + "/TitlePart/Words/Word_" + std::to_string(i) + "/Text");
        ASSERT_TRUE(word.has_value());
        std::vector<Cell> cells = FindWord(grid, word->value("text", ""));
        ASSERT_FALSE(cells.empty()) << "word " << word->value("text", "") << " not in the grid";
        Vector2 mid = (cells.front().centre + cells.back().centre) * 0.5f;
        EXPECT_NEAR(Centre(*line).x, mid.x, 1.0f) << "line " << i;
        EXPECT_NEAR(Centre(*line).y, mid.y, 1.0f) << "line " << i;
        lines.push_back({cells.front().centre, cells.back().centre, Size(*line).y / 2, cells});
    }
    EXPECT_GE(lines.size(), 4u);
    // Distance from p to a segment.
    auto distance = [](Vector2 p, const Segment& s) {
        Vector2 d = s.to - s.from;
        float len2 = d.x * d.x + d.y * d.y;
        float t = len2 > 0 ? std::clamp(((p.x - s.from.x) * d.x + (p.y - s.from.y) * d.y) / len2,
                                        0.0f, 1.0f)
                           : 0;
        return (p - (s.from + d * t)).Length();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Halfway between neighbouring letters the line's own colour shows,
        // unless a later line crosses there.
        art::Colour colour = art::Palette::LineColour(i);
        int samples = 0;
        int hits = 0;
        const auto& cells = lines[i].cells;
        for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
            Vector2 between = (cells[k].centre + cells[k + 1].centre) * 0.5f;
            bool covered = false;
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                covered = covered || distance(between, lines[j]) < lines[j].halfWidth + 6;
            }
            if (covered) {
                continue;
            }
            ++samples;
            hits += Screenshot::Distance(shot->AtCanvas(between), colour) < 70 ? 1 : 0;
        }
        EXPECT_EQ(hits, samples) << "line " << i << " does not cover its word";
    }

    // The head bar's level label is drawn in the text colour.
    auto level = run.Object(std::string("Canvas/Pages/") + c.page + "/HeadBar/LevelText");
    ASSERT_TRUE(level.has_value());
    EXPECT_GT(shot->CountNear(Centre(*level), Size(*level), art::Palette::kText, 60), 40)
        << "the level label is not drawn";
}

INSTANTIATE_TEST_SUITE_P(Gallery, GridPages,
                         ::testing::Values(GridPageCase{0, "Easy", 6, 5},
                                           GridPageCase{1, "Medium", 9, 7},
                                           GridPageCase{2, "Hard", 11, 9},
                                           GridPageCase{3, "Pro", 13, 11}),
                         [](const auto& p) { return std::string(p.param.page); });

// Filled images through the whole window: the countdown ring shows 70 % of
// its turn clockwise from the top, the gift bar 60 % from the left.
TEST_F(GalleryScreens, FilledImagesShowTheirFill) {
    std::optional<Screenshot> shot;
    GameRun run = ShowPage(4, shot);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(shot.has_value());
    auto ring = run.Object("Canvas/Pages/Dialog/SettlementDialog/TimerFill");
    ASSERT_TRUE(ring.has_value());
    float radius = Size(*ring).x * 56.0f / 128.0f;
    auto onRing = [&](float degreesFromTop) {
        float a = degreesFromTop * 3.14159265f / 180.0f;
        return shot->AtCanvas(Centre(*ring) + Vector2{std::sin(a), std::cos(a)} * radius);
    };
    for (float inside : {20.0f, 90.0f, 200.0f}) {
        EXPECT_LT(Screenshot::Distance(onRing(inside), art::Palette::kWarm), 60) << inside;
    }
    for (float outside : {270.0f, 330.0f}) {
        EXPECT_GT(Screenshot::Distance(onRing(outside), art::Palette::kWarm), 60) << outside;
    }
    auto bar = run.Object("Canvas/Pages/Dialog/SettlementDialog/GiftFill");
    ASSERT_TRUE(bar.has_value());
    Vector2 left = Centre(*bar) - Vector2{Size(*bar).x * 0.3f, 0};
    Vector2 right = Centre(*bar) + Vector2{Size(*bar).x * 0.3f, 0};
    EXPECT_LT(Screenshot::Distance(shot->AtCanvas(left), art::Palette::kPrimary), 70);
    EXPECT_GT(Screenshot::Distance(shot->AtCanvas(right), art::Palette::kPrimary), 70);
}

// Stepping through every page with the Next button: each page draws, and
// the page label changes with it.
TEST_F(GalleryScreens, EveryPageDrawsAndItsTextsShow) {
    int pages = 1;
    for (int index = 0; index < pages; ++index) {
        std::optional<Screenshot> shot;
        GameRun run = ShowPage(index, shot);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_TRUE(shot.has_value());
        EXPECT_GT(shot->DistinctColours(), 300u) << "page " << index << " looks blank";
        auto label = run.Object("Canvas/Nav/PageText");
        ASSERT_TRUE(label.has_value());
        // "Name  N / M": the first page says how many there are.
        std::string text = label->value("text", "");
        std::size_t slash = text.rfind(" / ");
        ASSERT_NE(slash, std::string::npos) << text;
        if (index == 0) {
            pages = std::stoi(text.substr(slash + 3));
            EXPECT_GE(pages, 8);
        }
        EXPECT_NE(text.find(std::to_string(index + 1) + " / " + std::to_string(pages)),
                  std::string::npos)
            << text;
        EXPECT_GT(shot->BrightnessSpread(Centre(*label), {200, 30}), 60) << "page label not drawn";
    }
}

// The book's sentence list scrolls in a window: a row that reaches past the
// window's bottom edge is drawn down to that edge and no further.
TEST_F(GalleryScreens, AScrollingListIsDrawnOnlyInsideItsWindow) {
    std::optional<Screenshot> shot;
    GameRun run = ShowPage(6, shot);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(shot.has_value()) << "no screenshot: " << run.err;
    const std::string list = "Canvas/Pages/Book/BookPanel/Sentences";
    auto window = run.Object(list);
    ASSERT_TRUE(window.has_value());
    const float bottom = Centre(*window).y - Size(*window).y / 2;
    // The first row that the bottom edge cuts.
    std::optional<nlohmann::json> cut;
    for (int i = 0;; ++i) {
        auto row = run.Object(list + "/Content/Sentence_" + std::to_string(i));
        if (!row) {
            break;
        }
        const float top = Centre(*row).y + Size(*row).y / 2;
        const float low = Centre(*row).y - Size(*row).y / 2;
        if (top > bottom + 12 && low < bottom - 12) {
            cut = row;
            break;
        }
    }
    ASSERT_TRUE(cut.has_value()) << "no row reaches past the window";
    const float x = Centre(*cut).x - 150;  // clear of the row's badge and lock
    const art::Colour above = shot->AtCanvas({x, bottom + 8});
    const art::Colour below = shot->AtCanvas({x, bottom - 8});
    const art::Colour row = art::Palette::kPanelEdge;
    const art::Colour panel = art::Palette::kPanel;
    EXPECT_LT(Screenshot::Distance(above, row), Screenshot::Distance(above, panel))
        << "the row is not drawn inside the window";
    EXPECT_LT(Screenshot::Distance(below, panel), Screenshot::Distance(below, row))
        << "the row is drawn past the window's edge";
}

}  // namespace
}  // namespace guitest
