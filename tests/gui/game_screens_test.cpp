// The game scene drawn in a real window under Xvfb, on each grid size and on
// a Theme level: screenshots checked against what the scene's dump says.
#include <gtest/gtest.h>

#include <algorithm>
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

// These are prefixes for ObjectsUnder, so names that go on after them match too, such as the
// numbered or nested objects below.
constexpr const char* kChars = "GameCanvas/GridArea/CharPart/Chars/Char_";
constexpr const char* kLines = "GameCanvas/GridArea/CharPart/LinkLinePart/LinkLine";
constexpr const char* kWordList = "GameCanvas/TitlePartNode/NormalTitlePart/WordList/";

// The letter cells of the game scene's grid.
Grid BoardGrid(const GameRun& run) {
    return ReadGrid(run, kChars);
}

// Keeps the dump's order and takes inactive texts too; whether a word is visible is checked
// separately, through its active flag.
std::vector<std::string> ListedWords(const GameRun& run) {
    std::vector<std::string> words;
    for (const auto& o : run.ObjectsUnder(kWordList)) {
        const std::string path = o["path"];
        if (path.ends_with("/Text") && o.contains("text")) {
            words.push_back(o["text"]);
        }
    }
    return words;
}

// One grid size to test: rows times cols is the number of cells expected at that level, and name
// becomes the test's suffix.
struct SizeCase {
    int level;
    int rows;
    int cols;
    const char* name;
};

class GameGrid : public DisplayTest<>, public ::testing::WithParamInterface<SizeCase> {
  protected:
    enginetest::TempDir dir_;
};

// The game is run twice with the same arguments. Drags worked out from the first run's dump are
// played in the second, so the test relies on the level laying out the same grid both times. Each
// run has its own folder, so nothing saved by the first reaches the second.
TEST_P(GameGrid, LettersLinesAndWordsAreDrawnWhereTheDumpSays) {
    const SizeCase& c = GetParam();
    const std::vector<std::string> args = {"--mode", "normal", "--level", std::to_string(c.level)};
    // First look: where the words lie.
    GameRun look = RunGame(args, "frames 3\ndump\nquit\n", dir_.path() / "look");
    ASSERT_EQ(look.status, 0) << look.err;
    const Grid grid = BoardGrid(look);
    // For Easy this is 6 * 5 = 30 cells. A missing or doubled cell stops the test here, before any
    // word is searched for.
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(c.rows * c.cols));
    const std::vector<std::string> words = ListedWords(look);
    // The loop below indexes words 0 to 2, so fewer than three must end the test.
    ASSERT_GE(words.size(), 3u);

    // Then play: drag over the first three words, the second backwards.
    std::string script = "frames 3\n";
    std::vector<std::vector<Cell>> found;
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<Cell> cells = FindWord(grid, words[i]);
        ASSERT_FALSE(cells.empty()) << words[i] << " is not in the grid";
        // The reversed order is also what goes into found. The later checks use the midpoint and
        // the gaps between neighbours, which are the same from either end.
        if (i == 1) {
            std::reverse(cells.begin(), cells.end());
        }
        char line[128];
        // A drag needs only the two end cells; the positions are the dump's own canvas
        // coordinates, so no conversion is made.
        std::snprintf(line, sizeof line, "drag %.1f %.1f %.1f %.1f 10\n", cells.front().centre.x,
                      cells.front().centre.y, cells.back().centre.x, cells.back().centre.y);
        script += line;
        found.push_back(cells);
    }
    const auto png = dir_.path() / "game.png";
    // The dump comes directly before the screenshot, so positions read from the one can be looked
    // up in the other. The wait lets the last drag settle first.
    script += "wait 1.2\ndump\nscreenshot " + png.string() + "\nquit\n";
    GameRun run = RunGame(args, script, dir_.path() / "play");
    ASSERT_EQ(run.status, 0) << run.err;
    std::optional<Screenshot> shot = Screenshot::Load(png);
    ASSERT_TRUE(shot.has_value()) << run.err;
    EXPECT_GT(shot->DistinctColours(), 500u) << "the window looks blank";

    // A letter drawn in every cell.
    for (const auto& [key, cell] : BoardGrid(run)) {
        EXPECT_FALSE(cell.letter.empty());
        // Half the cell's size keeps the box around the letter, so contrast at the cell's border
        // or in a neighbour cannot pass for a letter.
        EXPECT_GT(shot->BrightnessSpread(cell.centre, cell.size * 0.5f), 60)
            << "no letter drawn in cell " << key.first << "," << key.second;
    }

    // Each found word's line over its cells, in the colours in turn; the
    // current line after them has no length.
    const auto lines = run.ObjectsUnder(kLines);
    // Three found words make four lines, the last being the current one. The equal count also
    // makes lines[i] below valid.
    ASSERT_EQ(lines.size(), found.size() + 1);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& cells = found[i];
        // A line's centre should lie halfway between its word's end cells: ends at x -100 and 60
        // give -20, with 1.5 units allowed either way.
        const Vector2 mid = (cells.front().centre + cells.back().centre) * 0.5f;
        EXPECT_NEAR(Centre(lines[i]).x, mid.x, 1.5f) << "line " << i;
        EXPECT_NEAR(Centre(lines[i]).y, mid.y, 1.5f) << "line " << i;
        EXPECT_EQ(lines[i].value("sprite", ""), "line/" + std::to_string(i));
        const art::Colour colour = art::Palette::LineColour(i);
        int hits = 0;
        // Samples the points halfway between neighbouring cells, where the line shows without a
        // letter over it.
        for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
            const Vector2 between = (cells[k].centre + cells[k + 1].centre) * 0.5f;
            hits += Screenshot::Distance(shot->AtCanvas(between), colour) < 70 ? 1 : 0;
        }
        // A later line may cross one gap.
        EXPECT_GE(hits, static_cast<int>(cells.size()) - 2) << "line " << i << " is not drawn";
    }
    EXPECT_EQ(Size(lines.back()).x, 0);

    // The title part's words are drawn.
    int drawn = 0;
    for (const auto& o : run.ObjectsUnder(kWordList)) {
        // Inactive texts are passed over, since the dump lists them although they are not drawn.
        if (std::string(o["path"]).ends_with("/Text") && o.value("active", false)) {
            drawn += shot->BrightnessSpread(Centre(o), Size(o)) > 40 ? 1 : 0;
        }
    }
    EXPECT_GE(drawn, 3);
    // Nothing of the grid's card runs into the title part or the buttons.
    const auto card = run.Object("GameCanvas/GridArea/CharPart/Card");
    const auto title = run.Object("GameCanvas/TitlePartNode/NormalTitlePart/Panel");
    const auto hint = run.Object("GameCanvas/Props/BtHint");
    // All three are dereferenced below, so a missing one must stop the test here.
    ASSERT_TRUE(card && title && hint);
    // Canvas y grows upwards, so the card's top edge is its centre plus half its height. A card
    // centred at 0 and 600 high reaches 300, and the title panel's lower edge must be at 300 or
    // above.
    EXPECT_LE(Centre(*card).y + Size(*card).y / 2, Centre(*title).y - Size(*title).y / 2);
    EXPECT_GE(Centre(*card).y - Size(*card).y / 2, Centre(*hint).y + Size(*hint).y / 2);
}

// Each case becomes a test of its own, named after its size, so a failure tells which grid is
// wrong.
INSTANTIATE_TEST_SUITE_P(Sizes, GameGrid,
                         ::testing::Values(SizeCase{1, 6, 5, "Easy"}, SizeCase{11, 9, 7, "Medium"},
                                           SizeCase{16, 11, 9, "Hard"},
                                           SizeCase{35, 13, 11, "Pro"}),
                         [](const auto& p) { return std::string(p.param.name); });

class ThemeScreen : public DisplayTest<> {
  protected:
    enginetest::TempDir dir_;
};

// One run is enough here, as nothing is dragged and no position has to be known beforehand.
TEST_F(ThemeScreen, TheSentenceAndItsWaitingWordsAreDrawnOverTheGrid) {
    const auto png = dir_.path() / "theme.png";
    GameRun run = RunGame({"--mode", "theme", "--difficulty", "medium", "--theme", "1"},
                          "wait 2\ndump\nscreenshot " + png.string() + "\nquit\n", dir_.path());
    ASSERT_EQ(run.status, 0) << run.err;
    std::optional<Screenshot> shot = Screenshot::Load(png);
    ASSERT_TRUE(shot.has_value()) << run.err;
    // The medium grid has 9 rows of 7 cells, 63 in all.
    EXPECT_EQ(BoardGrid(run).size(), 63u);
    int words = 0;
    int drawn = 0;
    int marks = 0;
    for (const auto& o :
         run.ObjectsUnder("GameCanvas/TitlePartNode/ThemeTitlePart/SentenceNode/SentenceLine")) {
        const std::string path = o["path"];
        // Word objects with an empty text are left out of the count, because they have nothing to
        // draw and would break the equality of drawn and words.
        if (path.ends_with("/SentenceWord/Text") && !o.value("text", "").empty()) {
            ++words;
            // The box is cut to 80 percent about its centre, so what lies at its edges counts
            // less.
            drawn += shot->BrightnessSpread(Centre(o), Size(o) * 0.8f) > 40 ? 1 : 0;
        }
        if (path.ends_with("/ImgLine") && o.value("active", false)) {
            ++marks;
        }
    }
    // This lower bound keeps the next check from passing on 0 == 0 when no sentence was found.
    EXPECT_GE(words, 3);
    EXPECT_EQ(drawn, words) << "every sentence word is drawn";
    EXPECT_GE(marks, 1) << "the level's words wait with their marks";
    const auto book = run.Object("GameCanvas/Props/BtBook");
    ASSERT_TRUE(book.has_value());
    EXPECT_TRUE(book->value("active", false));
    // Looks at the middle 60 percent of the button, so that contrast has to come from its picture
    // and not from its outline against the background.
    EXPECT_GT(shot->BrightnessSpread(Centre(*book), Size(*book) * 0.6f), 60);
}

}  // namespace
}  // namespace guitest
