#pragma once

#include <string>

// What the game needs from an install-attribution service.
class AttributionService {
  public:
    virtual ~AttributionService() = default;

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // Asks for the install's conversion data, to be delivered to the scene
    // object of that name.
    virtual void RequestConversionData(const std::string& receiverObject) = 0;
};
