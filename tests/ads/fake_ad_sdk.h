#pragma once

#include <string>
#include <vector>

#include "ads/ad_sdk.h"

// An advertising service for tests: records every call by name, in order, and
// lets the test deliver the start-up result.
class FakeAdSdk : public AdSdk {
  public:
    // Shared with the test, which keeps a pointer while the manager owns the SDK.
    struct Record {
        std::vector<std::string> calls;
        int zone = -1;
        bool childDirected = true;
        InitHandler onInit;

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
    void SetBannerHandlers(EventHandler, EventHandler, EventHandler) override {
        m_record.calls.push_back("SetBannerHandlers");
    }
    void SetRewardLoadHandlers(EventHandler, EventHandler) override {
        m_record.calls.push_back("SetRewardLoadHandlers");
    }
    void SetRewardHandlers(EventHandler, EventHandler, EventHandler) override {
        m_record.calls.push_back("SetRewardHandlers");
    }
    void SetInterstitialLoadHandlers(const std::string&, EventHandler, EventHandler) override {
        m_record.calls.push_back("SetInterstitialLoadHandlers");
    }
    void SetInterstitialHandlers(EventHandler, EventHandler) override {
        m_record.calls.push_back("SetInterstitialHandlers");
    }
    bool IsRewardVideoReady() override { return false; }
    void ShowRewardVideo(const std::string&) override {
        m_record.calls.push_back("ShowRewardVideo");
    }
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {
        m_record.calls.push_back("ShowInterstitial");
    }
    void ShowBannerAtBottom(const std::string&) override {
        m_record.calls.push_back("ShowBannerAtBottom");
    }
    void HideBannerAtBottom() override { m_record.calls.push_back("HideBannerAtBottom"); }
    void RemoveBanner(const std::string&) override { m_record.calls.push_back("RemoveBanner"); }

  private:
    Record& m_record;
};
