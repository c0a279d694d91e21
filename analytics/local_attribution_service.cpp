/*
 * Logs attribution set-up calls and keeps two flags, whether the last key and the last app
 * identifier given were non-empty, for RequestConversionData to combine.
 */
#include "analytics/local_attribution_service.h"

LocalAttributionService::LocalAttributionService(const std::filesystem::path& dataFolder)
    : m_log(dataFolder) {}

void LocalAttributionService::SetDeveloperKey(const std::string& key) {
    m_hasKey = !key.empty();
    m_log.Write("attribution", "developer-key-set", {{"present", m_hasKey}});
}

void LocalAttributionService::SetDebugMode(bool on) {
    m_log.Write("attribution", "debug-mode", {{"on", on}});
}

void LocalAttributionService::SetAppId(const std::string& appId) {
    m_hasAppId = !appId.empty();
    m_log.Write("attribution", "app-id-set", {{"present", m_hasAppId}});
}

void LocalAttributionService::RequestConversionData(const std::string& receiverObject) {
    // Written in either case: with a key but no app identifier, "ready" is false and the request
    // is still logged.
    m_log.Write("attribution", "conversion-data-requested",
                {{"receiver", receiverObject}, {"ready", m_hasKey && m_hasAppId}});
}
