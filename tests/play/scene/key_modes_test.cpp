// A Theme level and a Challenge played by keys alone, from the first cell to the settlement
// and out of it: the words by the grid's cursor, the props and the settlement's buttons by the
// focus ring.
#include <string>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "play/link/ray_get_char_info.h"
#include "tests/play/scene/play_fixture.h"

namespace {

class KeyModes : public PlayTest {
  protected:
    void KeyAllWords() {
        for (const auto& placement : Board().wordPlacementList) {
            KeyWord(placement);
        }
    }
    bool Active(const std::string& path) const {
        const engine::GameObject* o = Find(path);
        return o != nullptr && o->activeInHierarchy();
    }
};

TEST_F(KeyModes, AThemeLevelByKeysWithAHintToItsSettlementAndOnToTheNext) {
    Data().SetCurrentModeType(ModeType::Theme);
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 1);
    Data().SetGoodCount(GoodsType::Hint, 3);
    Start(1);
    ASSERT_TRUE(AwaitGeneratedBoard());

    ASSERT_TRUE(PressByKeys("BtHint")) << "the props are on the ring's way";
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Hint), 2);
    EXPECT_FALSE(Grid().m_listHint.empty());
    Key("Right");  // an arrow gives the keys back to the grid
    Key("Left");
    KeyAllWords();
    EXPECT_EQ(Board().foundedWords.Size(), Board().wordList.size());

    Wait(8);  // the sentence flies into the book, then the settlement opens
    ASSERT_TRUE(Active("AccountDialog/DialogPart/ThemesFinish"));
    ASSERT_TRUE(PressByKeys("BtNext"));
    Wait(1);
    EXPECT_EQ(Find("AccountDialog"), nullptr);
    LevelDifficulty difficulty{};
    int theme = 0;
    int level = 0;
    Data().GetCurrentThemeLevel(difficulty, theme, level);
    EXPECT_EQ(level, 2);
    ASSERT_TRUE(AwaitGeneratedBoard());
    EXPECT_EQ(RayGetCharInfo::instance->keyCursor(), CellKey(0, 0))
        << "the next level starts with the cursor back on the first cell";
}

TEST_F(KeyModes, AChallengeByKeysToItsSettlementAndHome) {
    Data().SetCurrentModeType(ModeType::Challenge);
    Data().SetChallengeLevelInfo(LevelDifficulty::Medium, 1);
    engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
    engine->scenes().Register("HomeScene", [] { engine::GameObject::Create("HomeStandIn"); });
    Start();
    ASSERT_TRUE(CharPart::instance->m_board);
    KeyAllWords();
    EXPECT_EQ(Board().foundedWords.Size(), Board().wordList.size());

    Wait(4);  // the settlement opens and counts its gold
    ASSERT_TRUE(Active("AccountDialog/DialogPart/ChallengeFinish"));
    EXPECT_FALSE(PressByKeys("BtReturn")) << "nothing under the settlement is reachable";
    ASSERT_TRUE(PressByKeys("BtContinue"));
    Frames(3);
    EXPECT_EQ(engine->scenes().activeScene(), "HomeScene") << "the way out of a challenge";
}

}  // namespace
