// The title parts drawn in a window under Xvfb: the word list with a struck
// word and the countdown, and the theme sentence with words waiting and
// collected and a flying word, checked pixel by pixel against where the
// components say they are.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "play/title/normal_title_part.h"
#include "play/title/theme_title_part.h"
#include "play/title/title_templates.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"
#include "tests/gui/screenshot.h"
#include "tests/gui/window_test.h"
#include "tests/platform/temp_dir.h"

namespace guitest {
namespace {

using art::Palette;
using engine::GameObject;
using engine::Vector2;

// The window has the size of the upright canvas, 720 by 1280, so the scale between them is 1 and
// one canvas unit covers one pixel. The pixel counts the tests expect rest on that.
class TitleScreens : public WindowTest {
  protected:
    void SetUp() override {
        // A skipped test has no engine, so SetUp must leave here, before engine_ is used.
        if (!SetUpWindow(720, 1280, "title")) {
            return;
        }
        engine::Template managers =
            ManagersTemplate::Make({.makeAdSdk = {}, .setTemplates = InstallTitleTemplates});
        engine_->scenes().Register("GameScene", [managers] {
            GameObject& canvas = GameObject::Create("GameCanvas");
            canvas.transform().SetSize({720, 1280});
            canvas.AddComponent<engine::Image>().SetSprite("bg/backdrop");
            GameObject::Create("TitlePartNode", &canvas).transform().SetSize({720, 1280});
            // The managers are made when no DataManager exists yet, so a scene built again while
            // one is alive keeps it and the state it holds.
            if (!DataManager::instance) {
                engine::Instantiate(managers, nullptr);
            }
        });
        engine_->Start("GameScene");
        // The tests dereference the manager instances straight away, so the scene has to be built
        // before SetUp returns.
        Frames(1);
    }
    // The path names objects made by the scene's builder, so this holds only after the scene is
    // built, and a renamed object there must be renamed here too.
    GameObject& Node() { return *GameObject::Find("GameCanvas/TitlePartNode"); }
    TemplateManager& Templates() { return *TemplateManager::instance; }

    // Throws instead of using ASSERT, which needs a function returning void; GoogleTest reports
    // the exception as a failure of the running test.
    Screenshot Shoot(const std::string& name) {
        auto shot = Screenshot::Capture(*backend_, dir_.path(), name);
        if (!shot) {
            throw std::runtime_error("no screenshot");
        }
        return *shot;
    }

    static Vector2 Centre(const engine::Transform& t) { return t.worldCenter(); }
    static Vector2 Size(const engine::Transform& t) { return t.worldSize(); }
};

TEST_F(TitleScreens, WordListShowsEveryWordTheStrikeAndTheCountdown) {
    GameObject& object = engine::Instantiate(Templates().NormalTitlePartTemplate, &Node());
    auto& part = *object.GetComponent<NormalTitlePart>();
    // The two lists match by position and each entry ends in a semicolon: ten words and ten flags,
    // with the 1 on WAVE. ROPE and PIER start at 0 and are collected afterwards, so words marked
    // at the start and words found in play are both on the screen.
    part.SetUI("Harbour Lights", "",
               "BOAT;ROPE;ANCHOR;HARBOUR;LIGHTHOUSE;GULL;SAIL;MAST;PIER;WAVE;",
               "0;0;0;0;0;0;0;0;0;1;");
    part.CollectWord("ROPE");
    part.CollectWord("PIER");
    // A challenge's clock twenty seconds in.
    part.ShowClock({.limit = 120, .played = 20, .running = true});
    // Nothing steps the engine between these frames and the checks, so the positions read from the
    // components are those in the picture.
    Frames(2);
    const Screenshot shot = Shoot("word_list");

    // The title and each word are drawn: light text on the glass panel.
    EXPECT_GT(shot.BrightnessSpread(Centre(part.m_textTitle->transform()), {200, 30}), 80);
    for (const auto& entry : part.m_listText) {
        auto& text = entry->FindChild("Text")->transform();
        const bool struck = entry->FindChild("Text/ImgLine")->activeSelf();
        // A struck word is drawn quieter, but still drawn.
        EXPECT_GT(shot.BrightnessSpread(Centre(text), Size(text)), struck ? 40 : 80)
            << entry->name();
        // The strike runs through the middle of the word, so a strip 6 high over the text's full
        // width is searched. Comparing the two truth values catches a missing strike as well as
        // one on a word that has none.
        const int warm = shot.CountNear(Centre(text), {Size(text).x, 6}, Palette::kWarm, 40);
        EXPECT_EQ(warm > 10, struck)
            << entry->name() << (struck ? " lacks" : " has") << " a strike";
    }
    // The countdown ring is green with a sixth of it spent.
    auto& ring = part.m_imgLoading->transform();
    EXPECT_GT(shot.CountNear(Centre(ring), Size(ring), Palette::kPrimary, 40), 50);
    // 120 seconds less the 20 played leaves 100, which is 1:40.
    EXPECT_EQ(part.ChallengeTimeText->text(), "1:40");
}

TEST_F(TitleScreens, SentenceShowsWaitingAndCollectedWordsAndAFlyingWord) {
    DataManager::instance->SetCurrentModeType(ModeType::Theme);
    GameObject& object = engine::Instantiate(Templates().ThemeTitlePartTemplate, &Node());
    auto& part = *object.GetComponent<ThemeTitlePart>();
    // GULLS and TIDE carry a 1, while CALL, ROLLS, WARM and SAND carry a 0 and wait; these are the
    // four counted at the end. Words of the sentence outside the list, such as "over", are plain.
    part.SetUI("Ocean Life Morning Tide", "The gulls call as the tide rolls over the warm sand.",
               "GULLS;CALL;TIDE;ROLLS;WARM;SAND;", "1;0;1;0;0;0;");
    Frames(2);
    // A found word on its way up from the grid, on the background of its line.
    GameObject& fly =
        engine::Instantiate(Templates().SentenceWordTemplate, &*GameObject::Find("GameCanvas"));
    auto& copy = *fly.GetComponent<SentenceWord>();
    copy.SetSentenceWord("SAND");
    fly.transform().SetPosition({120, 120, 0});
    fly.transform().SetLocalScale(1.6f);
    // The same index 2 picks the expected background colour below; change both together.
    copy.SetFlyWord(DataManager::instance->m_colorLine.at(2));
    Frames(2);
    const Screenshot shot = Shoot("sentence");

    int waiting = 0;
    for (const auto& ref : part.m_listSentenceWord) {
        SentenceWord& word = *ref;
        auto& t = word.transform();
        if (word.m_sWord.empty()) {
            continue;
        }
        EXPECT_GT(shot.BrightnessSpread(Centre(t), Size(t)), 60) << word.m_sWord << " not drawn";
        // Canvas y grows upward, so this point is 3 above the lower edge and the strip 6 high
        // covers the word's bottom. A word 40 high centred on 0 is searched from -20 to -14.
        const Vector2 under{Centre(t).x, Centre(t).y - Size(t).y / 2 + 3};
        const int mark = shot.CountNear(under, {Size(t).x, 6}, Palette::kGold, 50);
        const int gold = shot.CountNear(Centre(t), Size(t), Palette::kGold, 40);
        // A waiting word is judged by the strip at its foot because its mark is gold too; the
        // other two are judged by the gold in their whole box, where a plain word may have a few
        // stray pixels but fewer than 5.
        switch (word.m_nStatus) {
            case SentenceWord::kStatusWaiting:
                ++waiting;
                EXPECT_GT(mark, 10) << word.m_sWord << " waits without its mark";
                break;
            case SentenceWord::kStatusCollected:
                EXPECT_GT(gold, 20) << word.m_sWord << " is collected but not gold";
                break;
            default:
                EXPECT_LT(gold, 5) << word.m_sWord << " is plain but gold";
                break;
        }
    }
    EXPECT_EQ(waiting, 4);
    // The flying word: its coloured background with dark letters.
    const auto background = art::Palette::WordBackground(2);
    auto& line = copy.m_imgLine->transform();
    EXPECT_GT(shot.CountNear(Centre(line), Size(line), background, 40), 200);
    // Counted over the whole flying object, since the letters lie on top of the background and are
    // not part of its image.
    EXPECT_GT(shot.CountNear(Centre(fly.transform()), Size(fly.transform()), Palette::kInk, 40),
              30);
}

}  // namespace
}  // namespace guitest
