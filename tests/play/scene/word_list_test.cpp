// The word list's panel above each grid size, and a level resumed with found
// words, played through the engine's input.
#include <algorithm>
#include <string>
#include <vector>

#include "board/text_codec.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "play/title/normal_title_part.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

class TitlePanel : public PlayTest {
  protected:
    void StartLevel(int level) {
        Data().SetCurrentNormalLevel(level);
        Start();
        Wait(0.1f);  // the grid moves the panel a moment after it is built
    }
    NormalTitlePart& Title() const {
        auto* title =
            dynamic_cast<NormalTitlePart*>(TemplateManager::instance->GetTitlePart().get());
        if (title == nullptr) {
            throw std::logic_error("no word list");
        }
        return *title;
    }
    // The entries' words in slot order, "-" after a struck one, as drawn.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& entry : Title().m_listText) {
            const std::string word = entry->FindChild("Text")->GetComponent<engine::Text>()->text();
            out.push_back(word + (entry->FindChild("Text/ImgLine")->activeSelf() ? "-" : ""));
        }
        return out;
    }
};

struct PanelCase {
    const char* name;
    int level;  // a Normal level of the grid size
    float y;
    bool shortChain;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelPlace : public TitlePanel, public testing::WithParamInterface<PanelCase> {};

TEST_P(PanelPlace, SitsAboveTheGridOnTheChainItsSizeLeavesRoomFor) {
    StartLevel(GetParam().level);
    NormalTitlePart& title = Title();
    EXPECT_FLOAT_EQ(title.transform().localPosition().y, GetParam().y);
    EXPECT_EQ(title.shortChain->activeSelf(), GetParam().shortChain);
    EXPECT_NE(title.longChain->activeSelf(), GetParam().shortChain);
    // Clear of the grid's card below it.
    const auto& panel = title.transform();
    const auto& grid = CharPart::instance->transform();
    EXPECT_GT(panel.worldCenter().y - panel.worldSize().y / 2,
              grid.worldCenter().y + grid.worldSize().y / 2);
    EXPECT_EQ(title.m_textTitle->text(), Data().GetNormalLevelItem(GetParam().level).sThemeName);
}

// Whatever the grid, the panel's chain links reach up to the same height under
// the head bar: a panel lifted for a taller grid hangs on shorter links, so
// they do not run up into the gold counter.
TEST_F(TitlePanel, HangsFromTheSameHeightOverEveryGridSize) {
    std::vector<float> tops;
    for (const int level : {1, 11, 16, 35}) {
        Restart();
        StartLevel(level);
        NormalTitlePart& title = Title();
        engine::GameObject* chain =
            title.shortChain->activeSelf() ? title.shortChain.get() : title.longChain.get();
        const auto& link = chain->FindChild("Right")->transform();
        tops.push_back(link.worldCenter().y + link.worldSize().y / 2);
    }
    for (std::size_t i = 1; i < tops.size(); ++i) {
        EXPECT_NEAR(tops[i], tops[0], 2.0f) << "grid " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GridSizes, PanelPlace,
    testing::Values(PanelCase{"Easy", 1, TitlePartBase::kLocalY, false},
                    PanelCase{"Medium", 11, TitlePartBase::kLocalY, false},
                    PanelCase{"Hard", 16, TitlePartBase::kLocalYTallGrid, true},
                    PanelCase{"Pro", 35, TitlePartBase::kLocalYTallGrid, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TitlePanel, AResumedLevelShowsItsListAsItWasLeft) {
    StartLevel(35);
    ASSERT_GT(Board().wordList.size(), 9u) << "a level with words waiting for a slot";
    Find(0);
    Find(9);
    Find(4, true);
    const std::vector<std::string> before = Shown();
    ASSERT_NE(before[0], WordGame::TextCodec::ToUtf8(Board().wordList[0])) << "slot 0 was freed";

    Restart();
    StartLevel(35);
    EXPECT_EQ(Shown(), before);
}

TEST_F(TitlePanel, AWordFoundBeforeItsTurnNeverComesBackAsOneToFind) {
    // Level 35 shows nine of its words; SCARF waits for a slot.
    StartLevel(35);
    const auto& words = Board().wordList;
    auto index = [&](const char16_t* word) {
        const auto at = std::find(words.begin(), words.end(), std::u16string(word));
        EXPECT_NE(at, words.end()) << WordGame::TextCodec::ToUtf8(word);
        return static_cast<std::size_t>(at - words.begin());
    };
    const std::size_t scarf = index(u"SCARF");
    ASSERT_GE(scarf, NormalTitlePart::kSlotCount) << "SCARF is not shown at first";
    const std::size_t fireplace = index(u"FIREPLACE");
    ASSERT_LT(fireplace, NormalTitlePart::kSlotCount);

    Find(scarf);
    Find(fireplace);
    const std::vector<std::string> live = Shown();
    for (const char* found : {"SCARF", "FIREPLACE"}) {
        EXPECT_EQ(std::count(live.begin(), live.end(), found), 0)
            << found << " is listed as one to find: " << testing::PrintToString(live);
    }
    EXPECT_EQ(std::count(Title().m_listLeft.begin(), Title().m_listLeft.end(), "SCARF"), 0);
    EXPECT_EQ(live[static_cast<std::size_t>(fireplace)], "SCARF-")
        << "with nothing left waiting, the freed slot lists the early find as found";

    Restart();
    StartLevel(35);
    EXPECT_EQ(Shown(), live) << "the resumed board lists what the live one did";
}

}  // namespace
