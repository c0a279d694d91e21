/*
 * Exercises TitlePartBase without a concrete title part: splitting the word and status strings,
 * taking its place on the first frame, and swapping the long chain for the short one.
 */
#include "play/title/title_part_base.h"

#include <gtest/gtest.h>

#include "tests/platform/engine_fixture.h"

namespace {

// The using-declaration makes SetUI public so the tests can call it directly.
class Panel : public TitlePartBase {
  public:
    using TitlePartBase::SetUI;
};

class TitlePartBaseTest : public enginetest::EngineTest {};

TEST_F(TitlePartBaseTest, SetUiSplitsWordsAndStatusesAndShowsTheTitle) {
    auto& root = Make("Panel");
    auto& title = Make("Title", &root).AddComponent<engine::Text>();
    auto& panel = root.AddComponent<Panel>();
    panel.m_textTitle = &title;

    // Empty pieces are dropped from each string on its own, so "0;1;;0;" gives three statuses.
    // Word and status indexes match only while both strings hold equally many non-empty pieces.
    panel.SetUI("Snow Day", "", "CAT;;DOG;BIRD;", "0;1;;0;");

    EXPECT_EQ(title.text(), "Snow Day");
    EXPECT_EQ(panel.m_sTitle, "Snow Day");
    EXPECT_EQ(panel.m_listWord, (std::vector<std::string>{"CAT", "DOG", "BIRD"}));
    EXPECT_EQ(panel.m_listWordStatus, (std::vector<int>{0, 1, 0}));
}

TEST_F(TitlePartBaseTest, EmptyListsGiveNoEntries) {
    auto& panel = Make("Panel").AddComponent<Panel>();
    // No title text is assigned here, so SetUI must also work without one.
    panel.SetUI("", "A sentence.", "", "");
    EXPECT_TRUE(panel.m_listWord.empty());
    EXPECT_TRUE(panel.m_listWordStatus.empty());
    EXPECT_EQ(panel.m_sSentence, "A sentence.");
}

TEST_F(TitlePartBaseTest, TakesItsPlaceBeforeTheFirstFrameAndSwapsChains) {
    auto& root = Make("Panel");
    // Position 5 and scale 2 differ from the expected 0 and 1, so the checks prove a reset.
    root.transform().SetLocalPosition({5, 6, 0});
    root.transform().SetLocalScale(2);
    auto& longChain = Make("LongChain", &root);
    auto& shortChain = Make("ShortChain", &root);
    shortChain.SetActive(false);
    auto& panel = root.AddComponent<Panel>();
    panel.longChain = &longChain;
    panel.shortChain = &shortChain;

    Frames(1);
    EXPECT_FLOAT_EQ(root.transform().localPosition().y, TitlePartBase::kLocalY);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 1);

    panel.ChangeShortChain();
    EXPECT_FALSE(longChain.activeSelf());
    EXPECT_TRUE(shortChain.activeSelf());
}

}  // namespace
