/*
 * Implements the AdSdk interface without doing any advertising work of its own. The manager calls
 * the fake, the fake writes into a Record that the test also holds, and the test answers by
 * setting fields there or by calling the stored handlers. Showing an advert fires no event and
 * uses up no readiness, so the test has to play the open, reward and close events itself, in the
 * order it wants to examine. The fake keeps only a reference, so the Record must outlive it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_sdk.h"

// An advertising service for tests: records every call by name, in order,
// keeps the handlers it was given so the test can play the service's events,
// and says an advert is ready when the test says so.
class FakeAdSdk : public AdSdk {
  public:
    // Shared with the test, which keeps it while the manager owns the SDK.
    struct Record {
        // Kept in call order, so a test can check what came before Initialise. The questions about
        // readiness and waiting leave no entry, so asking them does not disturb the list.
        std::vector<std::string> calls;
        std::vector<std::string>
            shown;  // "video:placement", "interstitial:placement", "banner:placement"
        int zone = -1;
        // Starts as true so that passing false leaves a visible change; only the call list tells a
        // passed true from this starting value.
        bool childDirected = true;
        bool videoReady = false;
        // What the service says of its next video; none: it cannot say.
        std::optional<VideoWait> videoWait;
        bool interstitialReady = false;
        std::string interstitialLoadPlacement;
        // The handlers hold nothing until their setter has run, so a test can play an event only
        // after the manager has handed them over. Setting them again replaces the earlier ones.
        InitHandler onInit;
        EventHandler bannerDidShow, bannerDidClick, bannerDidRemove;
        EventHandler rewardLoadSuccess, rewardLoadFail;
        EventHandler rewardWillOpen, rewardDidGiven, rewardDidClose;
        EventHandler intsLoadSuccess, intsLoadFail;
        EventHandler intsDidShow, intsDidClose;

        // Compares whole entries: after RemoveBanner("x") the entry is "RemoveBanner:x", so
        // Count("RemoveBanner") gives 0 and Count("RemoveBanner:x") gives 1.
        int Count(const std::string& call) const {
            int n = 0;
            for (const auto& c : calls) {
                n += c == call ? 1 : 0;
            }
            return n;
        }
    };

    explicit FakeAdSdk(Record& record) : m_record(record) {}

    void Initialise(int zone) override {
        m_record.calls.push_back("Initialise");
        m_record.zone = zone;
    }
    void SetInitFinishedHandler(InitHandler onFinished) override {
        m_record.calls.push_back("SetInitFinishedHandler");
        m_record.onInit = std::move(onFinished);
    }
    void SetChildDirected(bool childDirected) override {
        m_record.calls.push_back("SetChildDirected");
        m_record.childDirected = childDirected;
    }
    void SetBannerHandlers(EventHandler didShow, EventHandler didClick,
                           EventHandler didRemove) override {
        m_record.calls.push_back("SetBannerHandlers");
        m_record.bannerDidShow = std::move(didShow);
        m_record.bannerDidClick = std::move(didClick);
        m_record.bannerDidRemove = std::move(didRemove);
    }
    void SetRewardLoadHandlers(EventHandler success, EventHandler fail) override {
        m_record.calls.push_back("SetRewardLoadHandlers");
        m_record.rewardLoadSuccess = std::move(success);
        m_record.rewardLoadFail = std::move(fail);
    }
    void SetRewardHandlers(EventHandler willOpen, EventHandler didGiven,
                           EventHandler didClose) override {
        m_record.calls.push_back("SetRewardHandlers");
        m_record.rewardWillOpen = std::move(willOpen);
        m_record.rewardDidGiven = std::move(didGiven);
        m_record.rewardDidClose = std::move(didClose);
    }
    void SetInterstitialLoadHandlers(const std::string& placement, EventHandler success,
                                     EventHandler fail) override {
        m_record.calls.push_back("SetInterstitialLoadHandlers");
        m_record.interstitialLoadPlacement = placement;
        m_record.intsLoadSuccess = std::move(success);
        m_record.intsLoadFail = std::move(fail);
    }
    void SetInterstitialHandlers(EventHandler didShow, EventHandler didClose) override {
        m_record.calls.push_back("SetInterstitialHandlers");
        m_record.intsDidShow = std::move(didShow);
        m_record.intsDidClose = std::move(didClose);
    }
    bool IsRewardVideoReady() override { return m_record.videoReady; }
    std::optional<VideoWait> RewardVideoWait() override { return m_record.videoWait; }
    void ShowRewardVideo(const std::string& placement) override {
        m_record.calls.push_back("ShowRewardVideo");
        m_record.shown.push_back("video:" + placement);
    }
    // Gives the same answer for whichever placement is asked about.
    bool IsInterstitialReady(const std::string&) override { return m_record.interstitialReady; }
    void ShowInterstitial(const std::string& placement) override {
        m_record.calls.push_back("ShowInterstitial");
        m_record.shown.push_back("interstitial:" + placement);
    }
    void ShowBannerAtBottom(const std::string& placement) override {
        m_record.calls.push_back("ShowBannerAtBottom");
        m_record.shown.push_back("banner:" + placement);
    }
    void HideBannerAtBottom() override { m_record.calls.push_back("HideBannerAtBottom"); }
    void RemoveBanner(const std::string& placement) override {
        // The placement goes into the call entry and `shown` is left alone, so `shown` is a
        // history of requests and not a list of what is on screen.
        m_record.calls.push_back("RemoveBanner:" + placement);
    }

  private:
    Record& m_record;
};
