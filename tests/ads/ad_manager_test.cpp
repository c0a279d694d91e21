#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/no_ad_sdk.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/platform/engine_fixture.h"

namespace {

class AdManagerTest : public testing::Test {
  protected:
    AdManagerTest() { engine::Debug::SetEchoToStderr(false); }
    ~AdManagerTest() override { engine::Debug::SetEchoToStderr(true); }

    AdManager& Create(std::unique_ptr<AdSdk> sdk) {
        return engine::GameObject::Create("AdManager").AddComponent<AdManager>(std::move(sdk));
    }

    FakeAdSdk::Record record;  // outlives the engine, whose manager's service writes to it
    engine::HeadlessBackend backend;
    enginetest::TempDir data;
    engine::Engine engine{backend, {data.path(), {}}};
};

TEST_F(AdManagerTest, CreationStartsTheServiceInZeroForAllAudiences) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    EXPECT_EQ(AdManager::instance.get(), &manager);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Initialise", "SetInitFinishedHandler",
                                                      "SetChildDirected"}));
    EXPECT_EQ(record.zone, 0);
    EXPECT_FALSE(record.childDirected);
    EXPECT_FALSE(manager.AdIsInit) << "nothing is known before the service reports";
}

TEST_F(AdManagerTest, TheReportedStartUpResultIsKeptAndLogged) {
    for (bool result : {false, true}) {
        AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
        engine::LogCapture log;
        ASSERT_TRUE(record.onInit);
        record.onInit(result, "zone ready");
        EXPECT_EQ(manager.AdIsInit, result);
        EXPECT_TRUE(log.Contains(std::string("----actionForSDKInitFinish-result-") +
                                 (result ? "true" : "false") + "-msg-zone ready----"));
    }
}

TEST_F(AdManagerTest, AStartedServiceIsNotStartedAgain) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    record.onInit(true, "");
    manager.InitLoadAd();
    EXPECT_EQ(record.Count("Initialise"), 1);

    // After a failed start a later attempt may try again.
    FakeAdSdk::Record second;
    AdManager& failed = Create(std::make_unique<FakeAdSdk>(second));
    second.onInit(false, "no network");
    failed.InitLoadAd();
    EXPECT_EQ(second.Count("Initialise"), 2);
}

TEST_F(AdManagerTest, HideBannerAdsHidesTheBottomBanner) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    manager.HideBannerAds();
    EXPECT_EQ(record.Count("HideBannerAtBottom"), 1);
    EXPECT_EQ(record.Count("RemoveBanner"), 0);
}

TEST_F(AdManagerTest, WithoutAServiceItRunsOnOneThatHasNoAdverts) {
    AdManager& manager = Create(nullptr);
    EXPECT_TRUE(manager.AdIsInit) << "the service without adverts starts at once";
    EXPECT_NE(dynamic_cast<NoAdSdk*>(&manager.sdk()), nullptr);
    EXPECT_FALSE(manager.sdk().IsRewardVideoReady());
    EXPECT_FALSE(manager.sdk().IsInterstitialReady("search_Interstitial"));
    manager.HideBannerAds();
}

TEST(NoAdSdk, ReportsItsStartWhicheverOfInitialiseAndHandlerComesFirst) {
    for (bool handlerFirst : {false, true}) {
        NoAdSdk sdk;
        std::vector<bool> results;
        auto handler = [&](bool result, const std::string&) { results.push_back(result); };
        if (handlerFirst) {
            sdk.SetInitFinishedHandler(handler);
            EXPECT_TRUE(results.empty()) << "no report before Initialise";
            sdk.Initialise(0);
        } else {
            sdk.Initialise(0);
            sdk.SetInitFinishedHandler(handler);
        }
        sdk.Initialise(0);
        EXPECT_EQ(results, std::vector<bool>{true}) << "reported exactly once";
    }
}

}  // namespace
