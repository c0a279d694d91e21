#pragma once

#include <filesystem>
#include <string>

#include "analytics/attribution_service.h"
#include "analytics/event_log.h"

// The built-in attribution service: it records each step in the events log,
// without the developer key or the app identifier, and reaches nobody, so a
// conversion-data request is recorded and never answered.
class LocalAttributionService : public AttributionService {
  public:
    explicit LocalAttributionService(const std::filesystem::path& dataFolder);

    void SetDeveloperKey(const std::string& key) override;
    void SetDebugMode(bool on) override;
    void SetAppId(const std::string& appId) override;
    void RequestConversionData(const std::string& receiverObject) override;

  private:
    EventLog m_log;
    bool m_hasKey = false;
    bool m_hasAppId = false;
};
