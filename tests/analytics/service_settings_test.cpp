// Reading the services' settings file: defaults, values, and faults reported
// without repeating what the file holds.
#include "analytics/service_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/debug_log.h"
#include "tests/platform/temp_dir.h"

namespace {

// Each test gets its own temporary folder. Echoing to stderr is a global switch, so it is turned
// off for the expected fault lines and on again in the destructor.
class ServiceSettingsTest : public ::testing::Test {
  protected:
    ServiceSettingsTest() { engine::Debug::SetEchoToStderr(false); }
    ~ServiceSettingsTest() override { engine::Debug::SetEchoToStderr(true); }
    void Write(const std::string& text) {
        enginetest::WriteFile(dir.path() / ServiceSettings::kFileName, text);
    }
    enginetest::TempDir dir;
};

// Loading from a folder without the file succeeds. Keys come back empty, while names such as the
// start-up event's have built-in defaults.
TEST_F(ServiceSettingsTest, KeysAreEmptyUntilTheFileGivesThem) {
    ServiceSettings missing = ServiceSettings::Load(dir.path());
    EXPECT_EQ(missing.analyticsApiKey, "");
    EXPECT_EQ(missing.attributionDevKey, "");
    EXPECT_EQ(missing.appStoreId, "");
    EXPECT_EQ(missing.socialAppId, "");
    EXPECT_FALSE(missing.startupEventName.empty());

    // An unknown field, here a number, is ignored. A field the file leaves out keeps its default,
    // which is why `timedEventName` is compared with the first load.
    Write(R"({"analyticsApiKey":"ABC","appStoreId":"org.example.game","authorName":"Us",
              "somethingElse":3})");
    ServiceSettings read = ServiceSettings::Load(dir.path());
    EXPECT_EQ(read.analyticsApiKey, "ABC");
    EXPECT_EQ(read.appStoreId, "org.example.game");
    EXPECT_EQ(read.authorName, "Us");
    EXPECT_EQ(read.attributionDevKey, "");
    EXPECT_EQ(read.timedEventName, missing.timedEventName);
}

TEST_F(ServiceSettingsTest, FaultsAreLoggedByFieldNameWithoutTheFilesText) {
    engine::LogCapture log;
    Write(R"({"analyticsApiKey": "SECRETKEY1234567890A", "socialAppId": 42)");  // unclosed
    ServiceSettings broken = ServiceSettings::Load(dir.path());
    // A file that cannot be parsed is dropped whole, even though the key stands complete before
    // the fault.
    EXPECT_EQ(broken.analyticsApiKey, "");
    EXPECT_TRUE(log.Contains("services.json is not a JSON object"));

    Write(R"({"analyticsApiKey": "SECRETKEY1234567890A", "socialAppId": 42})");
    ServiceSettings wrongKind = ServiceSettings::Load(dir.path());
    // A value of the wrong kind costs only its own field; the others are still read.
    EXPECT_EQ(wrongKind.analyticsApiKey, "SECRETKEY1234567890A");
    EXPECT_EQ(wrongKind.socialAppId, "");
    EXPECT_TRUE(log.Contains("\"socialAppId\" is not text"));
    // The capture spans both loads. Searching for the key's first letters also catches a line that
    // quotes only part of it.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("SECRETKEY"), std::string::npos) << line.text;
    }
}

}  // namespace
