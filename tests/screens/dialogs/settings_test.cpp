// The settings dialog over the game scene, driven through the engine's input:
// the music, sound and (where the device has one) vibration switches in one
// column, shown with their on and off pictures, written through the audio
// manager at once and kept into the next run, the icon of each struck through
// and dimmed while it is off, and the privacy note shown in the game, with a
// fuller policy online only where the service settings name one.
#include <string>
#include <vector>

#include "analytics/service_settings.h"
#include "audio/audio_manager.h"
#include "platform/engine/tween_manager.h"
#include "platform/prefs/pref_store.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/dialogs/setting/privacy_note.h"
#include "screens/dialogs/setting/setting_dialog.h"
#include "screens/kit/comfort.h"
#include "screens/kit/dialog.h"
#include "screens/kit/text_fit_check.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

constexpr const char* kPanel = "SettingDialog/Panel/";

class Settings : public PlayTest {
  protected:
    void StartAndOpen() {
        Data().SetCurrentNormalLevel(1);
        Start();
        TemplateManager::instance->InstantiateSlot("SettingDialogTemplate", Find("GameCanvas"));
        Wait(0.4f);
        // The switches act on the music once it is made, some frames after the first.
        for (int i = 0; i < 10'000 && !AudioManager::instance->musicMade(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(AudioManager::instance->musicMade());
    }
    static std::string Picture(const char* name) {
        return Find(std::string(kPanel) + name)->GetComponent<engine::Image>()->sprite().name;
    }
    // Whether a switch's icon shows it off: struck through and dimmed.
    static bool IconShowsOff(const std::string& row) {
        const std::string at = kPanel + row + "Badge";
        const bool struck = Find(at + "/Strike")->activeSelf();
        const float alpha = Find(at + "/Icon")->GetComponent<engine::Image>()->color().a;
        EXPECT_EQ(struck, alpha < 1.0f) << row << ": struck and dimmed go together";
        return struck;
    }
    static std::string IconOf(const std::string& row) {
        return Find(kPanel + row + "Badge/Icon")->GetComponent<engine::Image>()->sprite().name;
    }
    // The note's texts, line by line as the dialog shows them, each checked
    // to fit its line.
    static std::string NoteText() {
        std::string text;
        for (int i = 0;; ++i) {
            engine::GameObject* line = Find("PrivacyNote/Panel/Line" + std::to_string(i));
            if (line == nullptr) {
                return text;
            }
            const auto* label = line->GetComponent<engine::Text>();
            EXPECT_LE(label->preferredWidth(), line->transform().size().x) << label->text();
            text += (text.empty() ? "" : " ") + label->text();
        }
    }
    // What the music channel was last told: play, pause or resume.
    engine::AudioRecord::Action LastMusic() const {
        engine::AudioRecord::Action last = engine::AudioRecord::Action::Stop;
        for (const auto& record : backend->audioLog()) {
            if (record.channelName == "MusicSource" &&
                (record.action == engine::AudioRecord::Action::Play ||
                 record.action == engine::AudioRecord::Action::Pause ||
                 record.action == engine::AudioRecord::Action::Resume)) {
                last = record.action;
            }
        }
        return last;
    }
};

TEST_F(Settings, AFreshInstallShowsEverySwitchOnInOneColumn) {
    for (const bool canVibrate : {false, true}) {
        SCOPED_TRACE(canVibrate);
        Restart();
        backend->SetCanVibrate(canVibrate);
        StartAndOpen();
        std::vector<std::string> rows = {"MusicButton", "EffectButton"};
        if (canVibrate) {
            rows.push_back("VibrationButton");
        } else {
            EXPECT_EQ(Find(std::string(kPanel) + "VibrationButton"), nullptr);
        }
        // The comfort settings come after, off for a fresh player.
        const std::size_t comfortFrom = rows.size();
        for (const char* comfort :
             {"LargerTextButton", "ReducedMotionButton", "HighContrastButton"}) {
            rows.push_back(comfort);
        }
        EXPECT_NE(LastMusic(), engine::AudioRecord::Action::Pause);
        // Rows top to bottom in the list's order, each switch right of its
        // icon and name, the switches in one column, the privacy button under
        // the last row and everything inside the panel.
        const engine::GameObject& panel = *Find("SettingDialog/Panel");
        const float top = panel.transform().size().y / 2;
        float above = top;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string& row = rows[i];
            SCOPED_TRACE(row);
            EXPECT_EQ(Picture(row.c_str()), i < comfortFrom ? "switch/on" : "switch/off");
            EXPECT_EQ(IconShowsOff(row), i >= comfortFrom);
            const engine::Vector3 face = Find(kPanel + row)->transform().localPosition();
            EXPECT_LT(face.y, above);
            above = face.y;
            EXPECT_FLOAT_EQ(
                face.x, Find(std::string(kPanel) + "MusicButton")->transform().localPosition().x);
            for (const char* part : {"Badge", "Text"}) {
                const engine::Vector3 at = Find(kPanel + row + part)->transform().localPosition();
                EXPECT_FLOAT_EQ(at.y, face.y) << part;
                EXPECT_LT(at.x, face.x) << part;
            }
        }
        const engine::Vector3 privacy =
            Find(std::string(kPanel) + "PrivacyObj")->transform().localPosition();
        EXPECT_FLOAT_EQ(privacy.x, 0);
        EXPECT_LT(privacy.y + 42, above - 36) << "under the last switch";
        EXPECT_GT(privacy.y - 42, -top);
        // Each switch has an icon of its own.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                EXPECT_NE(IconOf(rows[i]), IconOf(rows[j])) << rows[i] << " " << rows[j];
            }
        }
    }
    // The version line names the game and its version number.
    const std::string version =
        Find(std::string(kPanel) + "Version")->GetComponent<engine::Text>()->text();
    const std::string prefix = "Word Search ";
    ASSERT_TRUE(version.starts_with(prefix)) << version;
    // Three numbers with a dot between each: digits and dots only, no empty part.
    const std::string number = version.substr(prefix.size());
    int dots = 0;
    bool digitBefore = false;
    for (const char c : number) {
        if (c == '.') {
            EXPECT_TRUE(digitBefore) << version;
            ++dots;
            digitBefore = false;
        } else {
            EXPECT_TRUE(c >= '0' && c <= '9') << version;
            digitBefore = true;
        }
    }
    EXPECT_EQ(dots, 2) << version;
    EXPECT_TRUE(digitBefore) << version;
}

TEST_F(Settings, SwitchesPauseTheMusicSilenceTheEffectsAndLastIntoTheNextRun) {
    StartAndOpen();
    Press(std::string(kPanel) + "MusicButton");
    EXPECT_EQ(Picture("MusicButton"), "switch/off");
    EXPECT_TRUE(IconShowsOff("MusicButton"));
    EXPECT_FALSE(IconShowsOff("EffectButton"));
    EXPECT_EQ(LastMusic(), engine::AudioRecord::Action::Pause);
    Press(std::string(kPanel) + "EffectButton");
    EXPECT_EQ(Picture("EffectButton"), "switch/off");
    EXPECT_TRUE(IconShowsOff("EffectButton"));
    EXPECT_EQ(engine->prefs().GetInt(AudioManager::kMusicKey, -1), 0);
    EXPECT_EQ(engine->prefs().GetInt(AudioManager::kEffectKey, -1), 0);

    // Closed, the dialog has nothing left to save; a found word is silent.
    Press(std::string(kPanel) + "BtClose");
    Wait(0.4f);
    EXPECT_EQ(Find("SettingDialog"), nullptr);
    const std::size_t mark = AudioMark();
    Find(0);
    EXPECT_TRUE(Effects(mark).empty());

    // The next run starts with the music paused and shows both switches off.
    Restart();
    StartAndOpen();
    EXPECT_NE(LastMusic(), engine::AudioRecord::Action::Play);
    EXPECT_FALSE(AudioManager::instance->GetMusicState());
    EXPECT_EQ(Picture("MusicButton"), "switch/off");
    EXPECT_EQ(Picture("EffectButton"), "switch/off");
    EXPECT_TRUE(IconShowsOff("MusicButton"));
    EXPECT_TRUE(IconShowsOff("EffectButton"));

    // On again: the music plays (it never started in this run).
    Press(std::string(kPanel) + "MusicButton");
    EXPECT_EQ(Picture("MusicButton"), "switch/on");
    EXPECT_FALSE(IconShowsOff("MusicButton"));
    EXPECT_EQ(LastMusic(), engine::AudioRecord::Action::Play);
    EXPECT_EQ(engine->prefs().GetInt(AudioManager::kMusicKey, -1), 1);
}

TEST_F(Settings, TheVibrationSwitchStopsTheFoundWordsBuzzAndLastsIntoTheNextRun) {
    backend->SetCanVibrate(true);
    StartAndOpen();
    Press(std::string(kPanel) + "VibrationButton");
    EXPECT_EQ(Picture("VibrationButton"), "switch/off");
    EXPECT_TRUE(IconShowsOff("VibrationButton"));
    EXPECT_EQ(SavedInt(AudioManager::kVibrationKey, -1), 0) << "on disk at once";
    EXPECT_TRUE(AudioManager::instance->GetEffectState()) << "the sound is another switch";
    Press(std::string(kPanel) + "BtClose");
    Wait(0.4f);
    Find(0);
    EXPECT_TRUE(backend->vibrations().empty());

    Restart();
    backend->SetCanVibrate(true);
    StartAndOpen();
    EXPECT_EQ(Picture("VibrationButton"), "switch/off");
    Press(std::string(kPanel) + "VibrationButton");
    EXPECT_EQ(Picture("VibrationButton"), "switch/on");
    EXPECT_EQ(SavedInt(AudioManager::kVibrationKey, -1), 1);
    Press(std::string(kPanel) + "BtClose");
    Wait(0.4f);
    Find(1);
    EXPECT_EQ(backend->vibrations().size(), 1u);
}

TEST_F(Settings, PrivacyShowsTheGamesOwnNoteAndOpensNoAddressOfItsOwn) {
    StartAndOpen();
    Press(std::string(kPanel) + "PrivacyObj");
    Wait(0.4f);
    ASSERT_NE(Find("PrivacyNote"), nullptr);
    EXPECT_TRUE(backend->openedUrls().empty());
    EXPECT_EQ(Find("PrivacyNote/Panel/BtOnline"), nullptr);
    // Every paragraph is shown whole, broken into lines that fit the panel.
    const std::string shown = NoteText();
    for (const std::string& paragraph : PrivacyNote::Paragraphs()) {
        EXPECT_NE(shown.find(paragraph), std::string::npos) << paragraph;
    }
    for (const char* says : {"this device", "Nothing is sent", "erase"}) {
        EXPECT_NE(shown.find(says), std::string::npos) << says;
    }
    Press("PrivacyNote/Panel/BtOk");
    Wait(0.4f);
    EXPECT_EQ(Find("PrivacyNote"), nullptr);
    EXPECT_NE(Find("SettingDialog"), nullptr);
}

TEST_F(Settings, AnAddressInTheServiceSettingsIsOfferedFromTheNote) {
    enginetest::WriteFile(engine->dataFolder() / ServiceSettings::kFileName,
                          R"({"privacyPolicyUrl":"https://example.org/our-privacy"})");
    StartAndOpen();
    Press(std::string(kPanel) + "PrivacyObj");
    Wait(0.4f);
    EXPECT_TRUE(backend->openedUrls().empty());
    Press("PrivacyNote/Panel/BtOnline");
    ASSERT_EQ(backend->openedUrls().size(), 1u);
    EXPECT_EQ(backend->openedUrls()[0], "https://example.org/our-privacy");
}

// The comfort rows: each is stored on the disk the moment it is pressed, and
// the next run shows it and plays by it.
TEST_F(Settings, EachComfortSwitchIsStoredAtOnceAndKeptIntoTheNextRun) {
    struct Case {
        const char* button;
        kit::ComfortSetting setting;
    };
    const Case cases[] = {
        {"LargerTextButton", kit::ComfortSetting::LargerText},
        {"ReducedMotionButton", kit::ComfortSetting::ReducedMotion},
        {"HighContrastButton", kit::ComfortSetting::HighContrast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Restart();
        StartAndOpen();
        const char* key = kit::Comfort::KeyOf(c.setting);
        EXPECT_EQ(SavedInt(key, 0), 0);
        Press(std::string(kPanel) + c.button);
        EXPECT_EQ(Picture(c.button), "switch/on");
        EXPECT_EQ(SavedInt(key, -1), 1);
        EXPECT_TRUE(kit::Comfort::IsOn(c.setting));

        Restart();
        StartAndOpen();
        EXPECT_EQ(Picture(c.button), "switch/on");
        EXPECT_TRUE(kit::Comfort::IsOn(c.setting));
        Press(std::string(kPanel) + c.button);
        EXPECT_EQ(Picture(c.button), "switch/off");
        EXPECT_EQ(SavedInt(key, -1), 0);
    }
}

// Larger text changes the level and the dialog open over it in place: every
// kit text is 1.3 times its size or as large as its box holds, none runs out
// of its box, and off again every text is back at its size.
TEST_F(Settings, LargerTextRescalesTheOpenSceneWithoutAReload) {
    StartAndOpen();
    const auto sizes = [] {
        std::vector<std::pair<std::string, int>> out;
        for (engine::GameObject* root : {Find("GameCanvas"), Find("SettingDialog")}) {
            for (auto* role : root->GetComponentsInChildren<kit::TextRole>()) {
                out.emplace_back(role->gameObject().Path(),
                                 role->gameObject().GetComponent<engine::Text>()->fontSize());
            }
        }
        return out;
    };
    const auto faults = [this](const kit::Look& look) {
        std::string out;
        for (const auto& root : engine->roots()) {
            for (const kit::TextFitFault& f : kit::CheckTextFit(*root, look)) {
                out += f.path + " \"" + f.text + "\" " + f.why + "\n";
            }
        }
        return out;
    };
    const auto plain = sizes();
    ASSERT_GT(plain.size(), 10u);
    engine::GameObject* canvas = Find("GameCanvas");
    Press(std::string(kPanel) + "LargerTextButton");
    Frames(2);
    EXPECT_EQ(Find("GameCanvas"), canvas) << "the scene was not built again";
    kit::Look larger;
    larger.textScale = kit::Look::kLargerTextScale;
    EXPECT_EQ(faults(larger), "");
    const auto grown = sizes();
    ASSERT_EQ(grown.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_GE(grown[i].second, plain[i].second) << plain[i].first;
        // The word list and the dialog's rows have the room to take it all.
        const bool roomy = plain[i].first.find("/WordList/") != std::string::npos ||
                           plain[i].first.find("ButtonText") != std::string::npos;
        if (roomy) {
            EXPECT_GE(grown[i].second, larger.Scaled(plain[i].second)) << plain[i].first;
        }
    }

    Press(std::string(kPanel) + "LargerTextButton");
    Frames(2);
    EXPECT_EQ(faults(kit::Look{}), "");
    EXPECT_EQ(sizes(), plain);
}

// Reduced motion is the engine's switch: pressed, it holds at once, a dialog
// opens and closes in one frame, and the settlement shows its end at once.
TEST_F(Settings, ReducedMotionStopsTheDialogsAndTheSettlementAtOnce) {
    StartAndOpen();
    EXPECT_FALSE(engine->reducedMotion());
    Press(std::string(kPanel) + "ReducedMotionButton");
    EXPECT_TRUE(engine->reducedMotion());
    Press(std::string(kPanel) + "BtClose");
    Frames(1);
    EXPECT_EQ(Find("SettingDialog"), nullptr);

    TemplateManager::instance->InstantiateSlot("SettingDialogTemplate", Find("GameCanvas"));
    Frames(1);
    auto* dialog = Find("SettingDialog")->GetComponent<kit::Dialog>();
    EXPECT_TRUE(dialog->settled());
    EXPECT_EQ(dialog->panel().transform().localScale().x, 1.0f);
    Press(std::string(kPanel) + "BtClose");
    Frames(1);

    // The settlement stands with its numbers at once: nothing is left to run.
    FinishLevel();
    for (int i = 0; i < 600 && Find("AccountDialog") == nullptr; ++i) {
        Frames(1);
    }
    engine::GameObject* settlement = Find("AccountDialog");
    ASSERT_NE(settlement, nullptr);
    Frames(2);
    EXPECT_TRUE(settlement->GetComponent<AccountDialog>()->ready());
    EXPECT_TRUE(settlement->GetComponent<kit::Dialog>()->settled());
    EXPECT_EQ(engine->tweens().size(), 0u);
}

// In the browser the system's wish for less motion is the default of the
// first run; the stored choice wins from then on.
TEST_F(Settings, TheSystemsReducedMotionIsTheFirstRunsDefaultOnly) {
    backend->SetPrefersReducedMotion(true);
    Data();
    EXPECT_TRUE(engine->reducedMotion());
    EXPECT_EQ(SavedInt(kit::Comfort::kReducedMotionKey, -1), 1);
    StartAndOpen();
    EXPECT_EQ(Picture("ReducedMotionButton"), "switch/on");
    Press(std::string(kPanel) + "ReducedMotionButton");
    EXPECT_FALSE(engine->reducedMotion());

    Restart();
    backend->SetPrefersReducedMotion(true);
    Data();
    EXPECT_FALSE(engine->reducedMotion()) << "the player's choice wins";

    // A system that asks for nothing leaves a fresh player's motion on.
    engine.reset();
    std::filesystem::remove_all(dir.path() / "data");
    Restart();
    Data();
    EXPECT_FALSE(engine->reducedMotion());
}

}  // namespace
