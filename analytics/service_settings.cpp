/*
 * Turns the data folder's JSON settings into a ServiceSettings, starting from the defaults and
 * replacing a field only where its entry is present and is text. Load returns those defaults
 * untouched when there is no file or no JSON object; otherwise it passes the fields one by one to
 * Read, so a bad entry does not cost the others their values.
 */
#include "analytics/service_settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/debug_log.h"
#include "platform/files/read_file.h"

namespace {

void Read(const nlohmann::json& doc, const char* field, std::string& out) {
    auto it = doc.find(field);
    if (it == doc.end()) {
        return;
    }
    // A JSON null is not text either, so it is logged; only an absent field is passed over
    // silently.
    if (!it->is_string()) {
        engine::Debug::LogWarning(std::string("----services.json: \"") + field +
                                  "\" is not text; left at its default----");
        return;
    }
    // Empty text is still text, and replaces a default name.
    out = it->get<std::string>();
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder) {
    ServiceSettings settings;
    const std::optional<std::string> text = engine::ReadWholeFile(dataFolder / kFileName);
    if (!text) {
        return settings;
    }
    // Without exceptions and without the parser's message, which may quote
    // the text around the fault: that text can be a key.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogWarning("----services.json is not a JSON object; no service is set----");
        return settings;
    }
    Read(doc, "analyticsApiKey", settings.analyticsApiKey);
    Read(doc, "attributionDevKey", settings.attributionDevKey);
    Read(doc, "appStoreId", settings.appStoreId);
    Read(doc, "socialAppId", settings.socialAppId);
    Read(doc, "startupEventName", settings.startupEventName);
    Read(doc, "timedEventName", settings.timedEventName);
    Read(doc, "authorName", settings.authorName);
    Read(doc, "privacyPolicyUrl", settings.privacyPolicyUrl);
    return settings;
}
