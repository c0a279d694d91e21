// Start-up of the analytics, attribution and social services on the built-in
// local services: what reaches the events log and the debug log, what an empty
// key leaves out, and the social SDK's hiding of the game.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/analytics_manager.h"
#include "analytics/attribution_manager.h"
#include "analytics/local_analytics_service.h"
#include "analytics/local_attribution_service.h"
#include "analytics/local_social_sdk.h"
#include "analytics/social_manager.h"
#include "analytics/start_up_services.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "tests/platform/engine_fixture.h"

namespace {

using nlohmann::json;

// Keys of the shapes the real services use, so that a leak would be plain.
constexpr const char* kAnalyticsKey = "K7Q2M9X4B1Z8R5T3W6YP";
constexpr const char* kAttributionKey = "aB3dE5fG7hJ9kL2mN4pQ6r";
constexpr const char* kAppId = "org.example.wordsearch";
constexpr const char* kSocialId = "4815162342";

// Runs the services against the engine's own data folder, then reads back the settings' effects
// from the events log there. The helpers read the file anew on each call, so they show what has
// been written up to that moment.
class StartUpTest : public enginetest::EngineTest {
  protected:
    std::filesystem::path DataDir() const { return engine.dataFolder(); }

    // The folder may not exist yet in a fresh engine, so it is made before the file is written.
    void WriteSettings(const json& doc) {
        std::filesystem::create_directories(DataDir());
        enginetest::WriteFile(DataDir() / ServiceSettings::kFileName, doc.dump());
    }

    // Returned by value, so that a test can blank one field without touching the next test's
    // settings.
    static json AllKeys() {
        return {{"analyticsApiKey", kAnalyticsKey},
                {"attributionDevKey", kAttributionKey},
                {"appStoreId", kAppId},
                {"socialAppId", kSocialId}};
    }

    // The log holds one JSON object to a line. A line that is not valid JSON makes the parse
    // throw, which fails the test.
    std::vector<json> Events() const {
        std::vector<json> events;
        std::istringstream lines(enginetest::ReadFile(DataDir() / EventLog::kFileName));
        for (std::string line; std::getline(lines, line);) {
            events.push_back(json::parse(line));
        }
        return events;
    }

    // Keeps the order of the file, so comparing the result with a list also checks the order of
    // the calls.
    std::vector<std::string> EventsOf(const std::string& service) const {
        std::vector<std::string> names;
        for (const json& e : Events()) {
            if (e["service"] == service) {
                names.push_back(e["event"]);
            }
        }
        return names;
    }

    // Counts lines, not occurrences: a line holding the text twice adds 1.
    int LinesContaining(const engine::LogCapture& log, const std::string& part) const {
        int count = 0;
        for (const auto& line : log.lines()) {
            count += line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    void ExpectNoKeyIn(const std::string& text) const {
        for (const char* key : {kAnalyticsKey, kAttributionKey, kAppId, kSocialId}) {
            EXPECT_EQ(text.find(key), std::string::npos) << key << " leaked into: " << text;
        }
    }
};

TEST_F(StartUpTest, EveryServiceWithItsKeyWritesItsStartUpEventsInOrder) {
    // Must come before Create, which is when the settings have to be in place.
    WriteSettings(AllKeys());
    engine::LogCapture log;
    StartUpServices::Create(engine);
    Frames(2);

    EXPECT_EQ(EventsOf("analytics"),
              (std::vector<std::string>{"client-built", "report-location", "event", "event",
                                        "timed-event-ended"}));
    EXPECT_EQ(EventsOf("attribution"),
              (std::vector<std::string>{"developer-key-set", "debug-mode", "app-id-set",
                                        "conversion-data-requested"}));
    EXPECT_EQ(EventsOf("social"), (std::vector<std::string>{"init", "app-activated"}));

    std::vector<json> analytics;
    for (const json& e : Events()) {
        if (e["service"] == "analytics") {
            analytics.push_back(e);
        }
    }
    // The indexes follow the order checked above: 0 is the built client, 1 the location setting, 2
    // and 3 the two events and 4 the end of the timed one.
    EXPECT_EQ(analytics[0]["crashReporting"], true);
    EXPECT_EQ(analytics[0]["logLevel"], "verbose");
    EXPECT_EQ(analytics[0]["inAppMessaging"], true);
    EXPECT_EQ(analytics[1]["on"], false);  // location reporting stays off
    EXPECT_EQ(analytics[2]["timed"], false);
    EXPECT_EQ(analytics[3]["timed"], true);
    EXPECT_EQ(analytics[3]["parameters"]["Status"], "Registered");
    // AllKeys gives no author, so the built-in default has to appear here.
    EXPECT_EQ(analytics[3]["parameters"]["Author"], ServiceSettings{}.authorName);
    // A timed event is ended by its name, so both entries must carry the same one.
    EXPECT_EQ(analytics[4]["name"], analytics[3]["name"]);
    for (const json& e : Events()) {
        EXPECT_FALSE(e.contains("age") || e.contains("gender")) << e.dump();
        if (e["event"] == "conversion-data-requested") {
            // The receiver is the name of the object that holds the managers; a scene-change test
            // below finds it by that name.
            EXPECT_EQ(e["receiver"], "StartUp");
        }
    }

    EXPECT_EQ(LinesContaining(log, "AgentVersion: 1"), 1);
    EXPECT_EQ(LinesContaining(log, "ReleaseVersion: "), 1);
    // Two status lines stand against five analytics entries, so not every call reports its status.
    EXPECT_EQ(LinesContaining(log, "status: Recorded"), 2);
    // The events log and the debug log are searched together, so a key written to either one is
    // found.
    std::string everything = enginetest::ReadFile(DataDir() / EventLog::kFileName);
    for (const auto& line : log.lines()) {
        everything += line.text + "\n";
    }
    ExpectNoKeyIn(everything);
}

TEST_F(StartUpTest, AServiceWithAnEmptyKeyIsNotStartedAndSaysSoOnce) {
    // `silentService` is the one that must write no events. Attribution stands in two rows because
    // it needs both its key and the store id, and lacking either one keeps it from starting.
    struct Case {
        const char* field;
        const char* silentService;
        const char* logLine;
    };
    const Case cases[] = {
        {"analyticsApiKey", "analytics", "Analytics not started"},
        {"attributionDevKey", "attribution", "Attribution not started"},
        {"appStoreId", "attribution", "Attribution not started"},
        {"socialAppId", "social", "Social SDK not started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Events of an earlier pass would otherwise be counted in this one. On the first pass
        // there is no file, and remove then just returns false.
        std::filesystem::remove(DataDir() / EventLog::kFileName);
        json settings = AllKeys();
        settings[c.field] = "";
        WriteSettings(settings);
        engine::LogCapture log;
        engine::GameObject& root = StartUpServices::Create(engine);
        Frames(3);
        EXPECT_TRUE(EventsOf(c.silentService).empty());
        EXPECT_EQ(LinesContaining(log, c.logLine), 1);
        // Together with the line above, this shows that the single notice belongs to this service
        // and that the other two gave none.
        EXPECT_EQ(LinesContaining(log, "not started"), 1);
        for (const char* other : {"analytics", "attribution", "social"}) {
            if (std::string(other) != c.silentService) {
                EXPECT_FALSE(EventsOf(other).empty()) << other;
            }
        }
        // The managers of this pass must be gone before the next one creates its own.
        engine::Destroy(&root);
        Frames(1);
    }
}

TEST_F(StartUpTest, WithoutASettingsFileNothingStartsAndNothingIsWritten) {
    engine::LogCapture log;
    StartUpServices::Create(engine);
    Frames(2);
    // The file is not created ahead of the first event, so its absence proves that no service
    // wrote one.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / EventLog::kFileName));
    EXPECT_EQ(LinesContaining(log, "not started"), 3);
}

TEST_F(StartUpTest, TheStartUpObjectSurvivesSceneChanges) {
    engine.scenes().Register("A", [] { engine::GameObject::Create("Canvas"); });
    engine.scenes().Register("B", [] { engine::GameObject::Create("Canvas"); });
    engine.Start("A");
    StartUpServices::Create(engine);
    Frames(1);
    // Scene "B" builds nothing but a Canvas, so an object named "StartUp" found afterwards can
    // only be the one made before the change.
    engine::SceneManager::LoadScene("B");
    Frames(2);
    engine::GameObject* startUp = engine::GameObject::Find("StartUp");
    ASSERT_NE(startUp, nullptr);
    EXPECT_NE(startUp->GetComponent<AttributionManager>(), nullptr);
}

// A component that only carries delayed calls.
class Probe : public engine::Component {};

// The SDK is shared between the fixture and the managers. A test can therefore make it fail, raise
// its callbacks, or keep it alive after a manager has gone.
class SocialTest : public StartUpTest {
  protected:
    ServiceSettings Settings() const {
        ServiceSettings s;
        s.socialAppId = kSocialId;
        return s;
    }
    // Writes to the same data folder that EventsOf reads.
    std::shared_ptr<LocalSocialSdk> sdk = std::make_shared<LocalSocialSdk>(engine.dataFolder());
};

TEST_F(SocialTest, ASecondStartWithTheSdkAlreadyUpOnlyReportsTheActivationAgain) {
    engine::GameObject& first = Make("First");
    first.AddComponent<SocialManager>(sdk, Settings());
    // No frame has run yet, so both calls are made while the component is being added.
    EXPECT_EQ(EventsOf("social"), (std::vector<std::string>{"init", "app-activated"}));
    engine::Destroy(&first);
    Frames(1);

    // The second manager is given the same SDK, which is already up. It must skip the init and
    // report only the activation, hence one more entry and not two.
    Make("Second").AddComponent<SocialManager>(sdk, Settings());
    EXPECT_EQ(EventsOf("social"),
              (std::vector<std::string>{"init", "app-activated", "app-activated"}));
}

TEST_F(SocialTest, AFailedStartLeavesALineAndNoActivation) {
    engine::LogCapture log;
    sdk->FailNextInit();
    Make("Social").AddComponent<SocialManager>(sdk, Settings());
    // The attempt itself is logged before its failure is known, so "init" appears without an
    // "app-activated" after it.
    EXPECT_EQ(EventsOf("social"), (std::vector<std::string>{"init"}));
    EXPECT_EQ(LinesContaining(log, "Failed to initialise the social SDK"), 1);
    Frames(2);  // the game runs on
}

TEST_F(SocialTest, GameTimeStandsStillWhileTheSdkViewHidesTheGame) {
    engine::GameObject& holder = Make("Social");
    holder.AddComponent<SocialManager>(sdk, Settings());
    bool fired = false;
    engine::GameObject& timer = Make("Timer");
    // Due after one second of game time, which is 60 running frames.
    timer.AddComponent<Probe>().Invoke(1.0f, [&fired] { fired = true; });

    Frames(30);
    sdk->RaiseVisibility(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const double pausedAt = engine::Time::time();
    // Ten seconds' worth of frames. If hiding did not stop game time, the timer would fire long
    // before they were over.
    Frames(600);
    EXPECT_FALSE(fired);
    EXPECT_EQ(engine::Time::time(), pausedAt);

    sdk->RaiseVisibility(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // With the 30 frames before the pause this makes 59, one short of the second. The two that
    // follow make 61, so the timer fires only if the paused frames were left out of the count.
    Frames(29);
    EXPECT_FALSE(fired);
    Frames(2);
    EXPECT_TRUE(fired);
}

TEST_F(SocialTest, TheCallbackOutlivingItsManagerDoesNothing) {
    engine::GameObject& holder = Make("Social");
    holder.AddComponent<SocialManager>(sdk, Settings());
    engine::Destroy(&holder);
    Frames(1);
    // The SDK still lives through the fixture's pointer and may still hold the callback. With its
    // manager destroyed, the call must neither touch it nor stop the time.
    sdk->RaiseVisibility(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StartUpTest, EventsBeforeTheClientIsBuiltAreRefused) {
    LocalAnalyticsService service(DataDir());
    // The name is valid here, so the refusal comes from the missing client alone.
    EXPECT_EQ(service.LogEvent("x", {}, false), AnalyticsService::RecordStatus::NotBuilt);
    service.Build({}, kAnalyticsKey);
    EXPECT_EQ(service.LogEvent("", {}, false), AnalyticsService::RecordStatus::NameMissing);
    EXPECT_EQ(service.EndTimedEvent("never-started"), AnalyticsService::RecordStatus::NotTimed);
    EXPECT_EQ(service.LogEvent("t", {}, true), AnalyticsService::RecordStatus::Recorded);
    EXPECT_EQ(service.EndTimedEvent("t"), AnalyticsService::RecordStatus::Recorded);
    // Ending a timed event uses it up, so a second end is answered like one for an event that
    // never started.
    EXPECT_EQ(service.EndTimedEvent("t"), AnalyticsService::RecordStatus::NotTimed);
}

TEST_F(StartUpTest, AnUnwritableEventsLogIsReportedOnceAndPlayGoesOn) {
    std::filesystem::create_directories(DataDir() / EventLog::kFileName);  // a folder in its place
    engine::LogCapture log;
    EventLog events(DataDir());
    // Two writes fail but only the first is reported, which keeps a lasting fault from filling the
    // log. Neither may throw.
    events.Write("analytics", "a");
    events.Write("analytics", "b");
    EXPECT_EQ(LinesContaining(log, "cannot write"), 1);
}

}  // namespace
