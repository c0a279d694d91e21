// A Theme level of the game scene in a window under Xvfb: the sentence above
// the grid with its words waiting, a found word flying up on the background
// of its line, and the word collected where it landed, each checked by
// pixels against where the scene says its objects are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/text_codec.h"
#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/title/theme_title_part.h"
#include "screens/shell/template_manager.h"
#include "tests/gui/game_window_test.h"
#include "tests/gui/screenshot.h"
#include "tests/platform/temp_dir.h"

namespace guitest {
namespace {

using art::Palette;
using engine::GameObject;
using engine::Vector2;

class ThemeLevelScreens : public GameWindowTest {
  protected:
    void SetUp() override {
        if (!SetUpGame(720, 1280, "theme")) {
            return;
        }
        DataManager::instance->SetCurrentModeType(ModeType::Theme);
        DataManager::instance->SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 1);
        StartGame();
        Frames(2);  // the sentence's lines are laid out
        ASSERT_TRUE(CharPart::instance && CharPart::instance->m_board);
        ASSERT_FALSE(Title().m_listSentenceLine.empty());
    }
    ThemeTitlePart& Title() {
        auto* part = dynamic_cast<ThemeTitlePart*>(TemplateManager::instance->GetTitlePart().get());
        if (part == nullptr) {
            throw std::logic_error("no theme title part");
        }
        return *part;
    }
    Vector2 CellPoint(WordGame::Position p) {
        const auto world =
            CharPart::instance->CellAt(CellKey(p.rowIndex, p.colIndex))->transform().position();
        return {world.x, world.y};
    }
    void Pointer(engine::PointerEvent::Kind kind, Vector2 world) {
        engine_->InjectPointer({kind, engine::kMouse, engine_->WorldToScreen(world)});
        Frames(1);
    }
    // Drags over the placement of the word from its first letter to its last.
    void DragWord(const std::string& word) {
        const auto placement =
            CharPart::instance->m_board->FindPlacement(WordGame::TextCodec::FromUtf8(word));
        ASSERT_TRUE(placement.has_value()) << word;
        const Vector2 from = CellPoint(placement->startPosInfo);
        const Vector2 to =
            CellPoint(placement->CellAt(static_cast<int32_t>(placement->wordStr.size()) - 1));
        Pointer(engine::PointerEvent::Kind::Down, from);
        for (int k = 1; k <= 8; ++k) {
            Pointer(engine::PointerEvent::Kind::Move,
                    from + (to - from) * (static_cast<float>(k) / 8));
        }
        engine_->InjectPointer(
            {engine::PointerEvent::Kind::Up, engine::kMouse, engine_->WorldToScreen(to)});
    }

    Screenshot Shoot(const std::string& name) {
        auto shot = Screenshot::Capture(*backend_, dir_.path(), name);
        if (!shot) {
            throw std::runtime_error("no screenshot");
        }
        return *shot;
    }

    // The gold mark under a word, and gold in its letters.
    static int Mark(const Screenshot& shot, const SentenceWord& word) {
        const auto& t = word.transform();
        const Vector2 c = t.worldCenter();
        const Vector2 s = t.worldSize();
        return shot.CountNear({c.x, c.y - s.y / 2 + 3}, {s.x, 6}, Palette::kGold, 50);
    }
    // Gold in the word's letters, above where the mark lies.
    static int Gold(const Screenshot& shot, const SentenceWord& word) {
        const auto& t = word.transform();
        const Vector2 c = t.worldCenter();
        const Vector2 s = t.worldSize();
        return shot.CountNear({c.x, c.y + 6}, {s.x, s.y - 12}, Palette::kGold, 40);
    }
};

TEST_F(ThemeLevelScreens, SentenceAboveTheGridThenAFoundWordFliesUpAndIsCollected) {
    ThemeTitlePart& title = Title();
    ASSERT_FALSE(title.m_listSentenceWord.empty());
    const Screenshot start = Shoot("theme_level");

    // The panel sits above the grid's card, clear of it.
    const auto& panel = title.transform();
    const auto& card = CharPart::instance->transform();
    EXPECT_GT(panel.worldCenter().y - panel.worldSize().y / 2,
              card.worldCenter().y + card.worldSize().y / 2);
    EXPECT_GT(start.BrightnessSpread(title.m_textTitle->transform().worldCenter(), {200, 24}), 60);

    SentenceWord* waiting = nullptr;
    for (const auto& ref : title.m_listSentenceWord) {
        SentenceWord& word = *ref;
        if (word.m_sWord.empty()) {
            continue;
        }
        EXPECT_GT(
            start.BrightnessSpread(word.transform().worldCenter(), word.transform().worldSize()),
            60)
            << word.m_sWord << " is not drawn";
        if (word.m_nStatus == SentenceWord::kStatusWaiting) {
            EXPECT_GT(Mark(start, word), 10) << word.m_sWord << " waits without its mark";
            EXPECT_LT(Gold(start, word), 10) << word.m_sWord << " looks collected";
            waiting = waiting != nullptr ? waiting : &word;
        } else {
            EXPECT_LT(Mark(start, word), 5) << word.m_sWord << " has a mark but does not wait";
        }
    }
    ASSERT_NE(waiting, nullptr) << "a theme level has words to collect";

    // Found on the grid: a copy flies up on the background of its line.
    const std::string word = waiting->GetWordValue();
    DragWord(word);
    Frames(10);
    GameObject* flying = nullptr;
    for (const auto& child : GameObject::Find("GameCanvas")->children()) {
        if (auto* copy = child->GetComponent<SentenceWord>();
            copy != nullptr && copy->m_sWord == word) {
            flying = child.get();
        }
    }
    ASSERT_NE(flying, nullptr) << "no flying copy of " << word;
    const Screenshot mid = Shoot("theme_flying");
    const auto& background = flying->GetComponent<SentenceWord>()->m_imgLine->transform();
    EXPECT_GT(mid.BrightnessSpread(background.worldCenter(), background.worldSize()), 60);
    EXPECT_GT(mid.CountNear(flying->transform().worldCenter(), flying->transform().worldSize(),
                            Palette::kInk, 40),
              20)
        << "the copy's letters";

    // Landed: the copy has faded and the sentence word is collected, in gold.
    Frames(90);
    const Screenshot end = Shoot("theme_collected");
    EXPECT_EQ(waiting->m_nStatus, SentenceWord::kStatusCollected);
    EXPECT_LT(Mark(end, *waiting), 5);
    EXPECT_GT(Gold(end, *waiting), 30);
}

}  // namespace
}  // namespace guitest
