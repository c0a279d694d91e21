#pragma once

#include <memory>
#include <string>

#include "analytics/analytics_service.h"
#include "analytics/service_settings.h"
#include "platform/engine/component.h"

// Starts the analytics service before its first frame and logs the two
// start-up events. Without an API key the service is not started.
class AnalyticsManager : public engine::Component {
  public:
    AnalyticsManager(std::unique_ptr<AnalyticsService> service, const ServiceSettings& settings);

    const std::string ANALYTICS_API_KEY;

    AnalyticsService& service() { return *m_service; }

  protected:
    void Start() override;

  private:
    std::unique_ptr<AnalyticsService> m_service;
    std::string m_startupEventName;
    std::string m_timedEventName;
    std::string m_authorName;
};
