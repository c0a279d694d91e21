#pragma once

#include <memory>
#include <string>

#include "analytics/attribution_service.h"
#include "analytics/service_settings.h"
#include "platform/engine/component.h"

// Starts the install-attribution service before its first frame and asks it
// for the install's conversion data. It lives for the whole run. Without a
// developer key or a store identifier the service is not started.
class AttributionManager : public engine::Component {
  public:
    AttributionManager(std::unique_ptr<AttributionService> service,
                       const ServiceSettings& settings);

    AttributionService& service() { return *m_service; }

    // The scene object the conversion data is delivered to.
    static constexpr const char* kReceiverObject = "StartUp";

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::unique_ptr<AttributionService> m_service;
    std::string m_devKey;
    std::string m_appId;
};
