// The book opened over the theme map: the page of the current theme with the
// collected sentences first, the theme list (its names in one size that fits
// the longest), rows reused between pages, and the range of levels a theme's
// sentences come from.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "screens/book/book_dialog.h"
#include "screens/book/book_texts.h"
#include "screens/book/sentence_panel.h"
#include "screens/book/theme_panel.h"
#include "tests/screens/scene_fixture.h"

namespace {

using scenetest::GameObject;

// Ends in a slash so that a child's path can be appended directly; kList below is used as it
// stands.
constexpr const char* kPage = "BookDialog/Panel/SentencePanel/";
constexpr const char* kList = "BookDialog/Panel/ThemePanel/List/Content";

// Theme 1 of the test content has twelve sentences, theme 2 eight.
int SentenceId(int theme, int level) {
    // Theme 1, level 2 gives 10102. Two digits are left for the level, so ids stay distinct up to
    // level 99.
    return 10000 + theme * 100 + level;
}

class BookTest : public scenetest::SceneTest {
  protected:
    // Takes the content shape as a parameter so that a derived fixture can start with other theme
    // names.
    explicit BookTest(const ContentShape& shape = Shape()) : SceneTest(shape) {}
    // Stores progress in the two forms the book shows: a flag for each sentence and a count for
    // the theme. The count is written, not added to, so a theme's levels belong in one call,
    // without duplicates. The tests call this before the book is opened.
    void Collect(int theme, const std::vector<int>& levels) {
        for (int level : levels) {
            prefs().SetInt(ProgressKeys::SentenceComplete(SentenceId(theme, level)), 1);
        }
        prefs().SetInt(ProgressKeys::SentenceCount("Theme 0-" + std::to_string(theme)),
                       static_cast<int>(levels.size()));
    }
    // Reaches the book as a player does, from the home scene through the theme map. Each press is
    // followed by settling, because the next button exists or reacts only once the change is done.
    void OpenBookOnMap() {
        Start("HomeScene");
        Press("Canvas/Modes/BtTheme");
        Settle();
        Press("Canvas/DifficultyBar/BtBook");
        Settle();
        ASSERT_TRUE(Active("BookDialog"));
    }
    GameObject& Rows() { return Object(std::string(kPage) + "List/Content"); }
    // The shown sentence rows in their order: level number and strength.
    std::vector<std::pair<int, float>> ShownRows() {
        std::vector<std::pair<int, float>> out;
        for (const auto& row : Rows().children()) {
            // Skips the row template and any spare rows kept from a longer theme.
            if (!row->activeSelf()) {
                continue;
            }
            auto* text = row->FindChild("TextName")->GetComponent<engine::Text>();
            const std::string name = text->text();
            // The level number is whatever follows the last space, so a text ending in " 12" gives
            // 12.
            out.emplace_back(std::stoi(name.substr(name.rfind(' ') + 1)), text->color().a);
        }
        return out;
    }
};

TEST_F(BookTest, OpensOnTheCurrentThemeWithTheCollectedSentencesFirst) {
    // Three of twelve collected: the header reads "3 / 12", the bar fills to 0.25, and levels 2, 5
    // and 9 move ahead of 1, 3 and 4. Both groups keep level order inside themselves.
    Collect(1, {2, 5, 9});
    OpenBookOnMap();
    EXPECT_TRUE(Active(std::string(kPage)));
    EXPECT_FALSE(Active("BookDialog/Panel/ThemePanel"));
    EXPECT_EQ(TextOf(std::string(kPage) + "BtToTheme/TextThemeName"), "Theme 0-1");
    EXPECT_EQ(TextOf(std::string(kPage) + "BtToTheme/TextRange"), "Levels 1 to 12");
    EXPECT_EQ(TextOf(std::string(kPage) + "BtToTheme/ImgLoadingBg/TextPercent"), "3 / 12");
    EXPECT_FLOAT_EQ(Object(std::string(kPage) + "BtToTheme/ImgLoadingBg/ImgLoading")
                        .GetComponent<engine::Image>()
                        ->fillAmount(),
                    0.25f);
    constexpr float kFaded = SentencePanel::kUndoneAlpha;
    const std::vector<std::pair<int, float>> expected = {
        {2, 1},      {5, 1},      {9, 1},      {1, kFaded},  {3, kFaded},  {4, kFaded},
        {6, kFaded}, {7, kFaded}, {8, kFaded}, {10, kFaded}, {11, kFaded}, {12, kFaded}};
    // The strengths are compared exactly, so a row must carry 1 or kUndoneAlpha itself and not a
    // value close to it.
    EXPECT_EQ(ShownRows(), expected);
    int complete = 0;
    // Counts over hidden rows as well, so the template must not carry the complete tag.
    for (const auto& row : Rows().children()) {
        complete += row->CompareTag(SentencePanel::kComplete) ? 1 : 0;
    }
    EXPECT_EQ(complete, 3);
    // The hidden row template stays first; the rows take the places after it.
    EXPECT_FALSE(Rows().GetChild(0)->activeSelf());
}

TEST_F(BookTest, AShorterThemeHidesTheRowsItDoesNotNeedAndALongerOneShowsThemAgain) {
    OpenBookOnMap();
    // The count is kept to prove reuse. Going from twelve sentences to eight hides four rows, and
    // going back shows them again, with 13 children throughout.
    const int made = Rows().childCount();
    EXPECT_EQ(made, 13);  // twelve rows beside the template
    Press(std::string(kPage) + "BtToTheme");
    Settle();
    ASSERT_TRUE(Active("BookDialog/Panel/ThemePanel"));
    GameObject& list = Object(kList);
    // Row 0 is the template; the second theme's row is child 2.
    Press(*list.GetChild(2)->FindChild("ThemeBg"));
    Settle();
    EXPECT_EQ(TextOf(std::string(kPage) + "BtToTheme/TextThemeName"), "Theme 0-2");
    EXPECT_EQ(ShownRows().size(), 8u);
    EXPECT_EQ(Rows().childCount(), made);
    Press(std::string(kPage) + "BtToTheme");
    Settle();
    Press(*list.GetChild(1)->FindChild("ThemeBg"));
    Settle();
    EXPECT_EQ(ShownRows().size(), 12u);
    EXPECT_EQ(Rows().childCount(), made);
}

TEST_F(BookTest, TheThemeListShowsEveryBookThemeAndReturnsToTheTop) {
    Collect(2, {1, 2});
    OpenBookOnMap();
    Press(std::string(kPage) + "BtToTheme");
    Settle();
    GameObject& list = Object(kList);
    // One more than the number of themes, for the hidden template at index 0. It also makes a
    // theme's child index equal to its number, so child 2 is theme 2.
    EXPECT_EQ(list.childCount(), data().GetBookThemeCount() + 1);
    EXPECT_EQ(list.GetChild(2)
                  ->FindChild("ThemeBg/ImgLoadingBg/TextPercent")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "2 / 8");
    auto* scroll = Object("BookDialog/Panel/ThemePanel/List").GetComponent<engine::ScrollView>();
    // With a list too short to scroll, the return to the top would pass without being tested.
    ASSERT_GT(scroll->maxScroll(), 0);
    scroll->ScrollTo(scroll->maxScroll());
    Frames(1);
    // Choosing a theme leaves the list while it is scrolled to its end, which is the state the
    // reopened list has to reset.
    Press(*list.GetChild(list.childCount() - 1)->FindChild("ThemeBg"));  // the last, in view
    Settle();
    ASSERT_TRUE(Active(std::string(kPage)));
    Press(std::string(kPage) + "BtToTheme");
    // One frame instead of settling: the list must already be at the top when it appears.
    Frames(1);
    EXPECT_EQ(scroll->scroll(), 0);
}

// Easy themes with names longer than a row holds at its full size.
class LongBookNames : public BookTest {
  protected:
    // Static because it runs while the base class's constructor argument is being made, before the
    // object exists. Two long names stand around a short one, so a size chosen row by row would
    // differ between them.
    static ContentShape LongShape() {
        ContentShape shape = Shape();
        shape.themeNames[0] = {"Rivers and Deltas Reaching the Sea", "Farm Year",
                               "Pyramids and Pharaohs of the Old Nile"};
        return shape;
    }
    LongBookNames() : BookTest(LongShape()) {}
};

TEST_F(LongBookNames, EveryNameFitsInsideItsCardInOneSize) {
    OpenBookOnMap();
    // The page of the current theme: its long name fits over the page.
    const GameObject& header = Object(std::string(kPage) + "BtToTheme/TextThemeName");
    const auto* title = header.GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), "Rivers and Deltas Reaching the Sea");
    EXPECT_LE(title->preferredWidth(), header.transform().size().x);

    Press(std::string(kPage) + "BtToTheme");
    Settle();
    GameObject& list = Object(kList);
    // Zero means no row has been seen yet; the first shown row sets the size the others must
    // match.
    int size = 0;
    for (const auto& row : list.children()) {
        if (!row->activeSelf()) {
            continue;
        }
        SCOPED_TRACE(row->Path());
        const GameObject& card = *row->FindChild("ThemeBg");
        const GameObject& name = *row->FindChild("ThemeBg/TextThemeName");
        const auto* text = name.GetComponent<engine::Text>();
        EXPECT_LE(text->preferredWidth(), name.transform().size().x) << text->text();
        // The name's right end stays inside the card.
        const float left = name.transform().worldCenter().x - name.transform().worldSize().x / 2;
        const float cardRight =
            card.transform().worldCenter().x + card.transform().worldSize().x / 2;
        EXPECT_LT(left + text->preferredWidth(), cardRight) << text->text();
        if (size == 0) {
            size = text->fontSize();
        }
        EXPECT_EQ(text->fontSize(), size) << text->text() << ": all names read alike";
    }
    // Even "Farm Year", which is short, has to take the reduced size.
    EXPECT_LT(size, BookTexts::kNameFontSize) << "the longest name shrinks them all";
}

// Needs no scene, since the text is worked out from the theme alone. The cases cover the edges: no
// levels give an empty text, and a single level is named without a range.
TEST(BookTextsTest, TheRangeNamesTheLevelsAsTheMapNumbersThem) {
    const struct {
        int levels;
        const char* range;
    } cases[] = {{0, ""}, {1, "Level 1"}, {8, "Levels 1 to 8"}, {12, "Levels 1 to 12"}};
    for (const auto& c : cases) {
        SearchConfig::ThemeItem theme;
        for (int i = 0; i < c.levels; ++i) {
            SearchConfig::LevelItem level;
            level.titleName = "Title " + std::to_string(i);
            theme.LevelList.push_back(level);
        }
        EXPECT_EQ(BookTexts::RangeText(theme), c.range) << c.levels;
    }
}

TEST_F(BookTest, TheReturnButtonClosesTheBook) {
    OpenBookOnMap();
    Press("BookDialog/Panel/BtReturn");
    Settle();
    // The dialog is gone from the scene and not just hidden, and the map it was opened over is
    // still the current scene.
    EXPECT_EQ(Find("BookDialog"), nullptr);
    EXPECT_EQ(scene(), "ThemeScene");
}

}  // namespace
