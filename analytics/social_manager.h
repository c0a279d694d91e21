#pragma once

#include <memory>
#include <string>

#include "analytics/service_settings.h"
#include "analytics/social_sdk.h"
#include "platform/engine/component.h"

// Starts the social SDK when created and reports the app's start to it. While
// the SDK's own view hides the game, game time stands still. Without an
// application identifier the SDK is not started.
class SocialManager : public engine::Component {
  public:
    // The SDK is shared: it outlives one manager when the app is started again
    // within the same process.
    SocialManager(std::shared_ptr<SocialSdk> sdk, const ServiceSettings& settings);

    void InitCallback();
    // Time scale 1 while the game is shown, 0 while the SDK's view hides it.
    void OnHideGame(bool isGameShown);

    SocialSdk& sdk() { return *m_sdk; }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<SocialSdk> m_sdk;
    std::string m_appId;
};
