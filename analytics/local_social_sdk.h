#pragma once

#include <filesystem>

#include "analytics/event_log.h"
#include "analytics/social_sdk.h"

// The built-in social SDK: start-up and app activations go to the events log.
// It has no view of its own, so nothing hides the game unless a test raises
// the visibility callback through RaiseVisibility.
class LocalSocialSdk : public SocialSdk {
  public:
    explicit LocalSocialSdk(const std::filesystem::path& dataFolder);

    bool IsInitialized() const override { return m_initialized; }
    void Init(InitFinished onInitFinished, Visibility onVisibilityChange) override;
    void ActivateApp() override;

    // What the SDK would do when its own view covers the game (false) and
    // when it closes (true).
    void RaiseVisibility(bool isGameShown);

    // Makes the next Init fail, as a service that cannot start does.
    void FailNextInit() { m_failNextInit = true; }

  private:
    EventLog m_log;
    bool m_initialized = false;
    bool m_failNextInit = false;
    Visibility m_onVisibilityChange;
};
