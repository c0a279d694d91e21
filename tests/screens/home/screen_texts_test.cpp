// Every text shown on the home scene, its difficulty dialog (both parts), the
// settings dialog and the reward dialog comes from the string table of the language in use, in each
// language the program carries: the scene dump of each is walked and every
// visible text must read as one of the table's texts, its placeholders standing
// for any value. Two kinds of text are let through, each told apart by what it
// is rather than by what it says: a number (digits and the language's grouping
// only, such as a count on a badge) and a title taken from the content (the
// day's challenge theme, compared with what the content catalogue returns). The
// logo's letter tiles are read as the words they spell, one word a row.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/goods_type.h"
#include "data/progress_keys.h"
#include "platform/automation/scene_dump.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/dialogs/setting/setting_dialog_view.h"
#include "screens/kit/texts.h"
#include "tests/screens/scene_fixture.h"

namespace {

// A table text as a pattern: the words as written, each placeholder any value
// of at least one character. Matched by hand: GCC 12 warns inside <regex> at the
// sanitizer build's optimisation.
class TablePattern {
  public:
    explicit TablePattern(const std::string& text) {
        std::string piece;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
            if (close != std::string::npos && close > i + 1 &&
                text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", i + 1) == close) {
                pieces_.push_back(piece);
                piece.clear();
                i = close;
            } else {
                piece += text[i];
            }
        }
        pieces_.push_back(piece);
    }

    bool Matches(const std::string& text) const {
        return text.starts_with(pieces_.front()) && From(text, 1, pieces_.front().size());
    }

  private:
    // Whether text from `at` on reads as a value, then pieces_[k], a value, and so on.
    bool From(const std::string& text, std::size_t k, std::size_t at) const {
        if (k == pieces_.size()) {
            return at == text.size();
        }
        const std::string& piece = pieces_[k];
        if (k + 1 == pieces_.size()) {
            return text.size() >= at + 1 + piece.size() && text.ends_with(piece);
        }
        for (std::size_t found = text.find(piece, at + 1); found != std::string::npos;
             found = text.find(piece, found + 1)) {
            if (From(text, k + 1, found + piece.size())) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> pieces_;  // the literal text between placeholders
};

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.,") == std::string::npos &&
           text.find_first_of("0123456789") != std::string::npos;
}

class ScreenTexts : public scenetest::SceneTest, public ::testing::WithParamInterface<std::string> {
  protected:
    ScreenTexts() {
        extraTemplates = [](TemplateManager& templates) {
            templates.SettingDialogTemplate = SettingDialogView::Make();
        };
        book().Use(GetParam());
        for (const std::string& key : book().table(GetParam()).Keys()) {
            patterns_.emplace_back(*book().table(GetParam()).Find(key));
        }
    }
    ~ScreenTexts() override { book().Use("en"); }

    static kit::TextBook& book() { return kit::TextBook::BuiltIn(); }

    bool FromTable(const std::string& text) const {
        for (const TablePattern& pattern : patterns_) {
            if (pattern.Matches(text)) {
                return true;
            }
        }
        return false;
    }

    // The visible texts of the frame that come from nowhere known, one line each.
    std::string Strays() {
        const nlohmann::json dump = nlohmann::json::parse(engine::DumpScene(engine_));
        std::string strays;
        std::map<std::string, std::string> logoRows;  // row path -> its letters
        for (const auto& object : dump["objects"]) {
            if (!object["active"].get<bool>() || !object.contains("text")) {
                continue;
            }
            const std::string text = object["text"].get<std::string>();
            const std::string path = object["path"].get<std::string>();
            if (text.empty()) {
                continue;
            }
            if (const auto logo = path.find("/Logo/"); logo != std::string::npos) {
                logoRows[path.substr(0, path.find("/Char", logo))] += text;
                continue;
            }
            if (IsNumber(text) || text == data().GetChallengeTitle() || FromTable(text)) {
                continue;
            }
            strays += path + " \"" + text + "\"\n";
        }
        for (const auto& [row, word] : logoRows) {
            if (!FromTable(word)) {
                strays += row + " \"" + word + "\"\n";
            }
        }
        return strays;
    }

    std::vector<TablePattern> patterns_;
};

TEST_P(ScreenTexts, HomeAndItsDialogsShowOnlyTableTexts) {
    SetClock({2027, 1, 5, 9, 0, 0});
    // A new player: the higher challenges show their lock tags.
    prefs().SetInt(ProgressKeys::kNormalTodoLevel, 1);
    Start("HomeScene");
    EXPECT_EQ(Strays(), "") << "home";

    Press("Canvas/Modes/BtInfinite");
    Settle();
    EXPECT_EQ(Strays(), "") << "endless boards";
    Press("DifficultyDialog/Panel/BtClose");
    Settle();

    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_EQ(Strays(), "") << "challenge";
    Press("DifficultyDialog/Panel/BtClose");
    Settle();

    TemplateManager::instance->InstantiateSlot("SettingDialogTemplate", Find("Canvas"));
    Settle();
    EXPECT_EQ(Strays(), "") << "settings";
}

// The reward dialog's faces: the gold and goods won (a level's and a theme's), and the
// video offer of every good, once with the line about too little gold.
TEST_P(ScreenTexts, TheRewardDialogShowsOnlyTableTexts) {
    Start("HomeScene");
    const auto open = [this]() -> RewardDialog& {
        engine::GameObject& root =
            engine::Instantiate(TemplateManager::instance->RewardDialogTemplate, Find("Canvas"));
        return *root.GetComponent<RewardDialog>();
    };
    const struct {
        const char* goods;
        bool theme;
    } rewards[] = {{"1001,1250|1002,1|1003,2|1004,3", false}, {"1004,1", true}};
    for (const auto& reward : rewards) {
        RewardDialog& dialog = open();
        dialog.SetRewardDialogShow(
            reward.goods, [] {}, reward.theme, 0);
        Settle();
        EXPECT_EQ(Strays(), "") << reward.goods;
        dialog.Hide();
        Settle();
    }
    for (const GoodsType type : kAllGoods) {
        RewardDialog& dialog = open();
        dialog.SetVedioDialogShow(type, 1, 5, [] {});
        if (type == GoodsType::Hint || type == GoodsType::Remind || type == GoodsType::Magic) {
            dialog.ShowShortOfGold(type, 1500, 20);
        }
        Settle();
        EXPECT_EQ(Strays(), "") << "offer of " << static_cast<int>(type);
        dialog.Hide();
        Settle();
    }
}

// The walk tells a stray text apart: one written into a screen, not taken from the
// table, is caught in every language.
TEST_P(ScreenTexts, ATextWrittenIntoAScreenIsCaught) {
    Start("HomeScene");
    Object("Canvas/Modes/BtTheme").GetComponentInChildren<engine::Text>()->SetText("Themes!");
    EXPECT_NE(Strays().find("\"Themes!\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ScreenTexts,
                         ::testing::ValuesIn(kit::TextBook::BuiltIn().languages()),
                         [](const auto& language) { return language.param; });

}  // namespace
