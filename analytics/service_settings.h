#pragma once

#include <filesystem>
#include <string>

// The keys and identifiers of the outside services, the names the start-up
// events go under, and the address of the privacy policy. Keys and identifiers have no value in the
// code: they come from the settings file "services.json" in the data folder, and a service whose
// key is empty is not started. A key is never written to any log, the events log included.
struct ServiceSettings {
    // The analytics service's API key.
    std::string analyticsApiKey;
    // The attribution service's developer key and the app's store identifier.
    std::string attributionDevKey;
    std::string appStoreId;
    // The social SDK's application identifier.
    std::string socialAppId;

    // A web page with the full privacy policy, offered from the game's own
    // privacy note and opened in the system browser; none when empty.
    std::string privacyPolicyUrl;

    // What the analytics start-up events are called, and the "Author" of the
    // timed one.
    std::string startupEventName = "app_start";
    std::string timedEventName = "app_start_registered";
    std::string authorName = "Word Search local analytics";

    static constexpr const char* kFileName = "services.json";

    // Reads the settings file of a data folder. A missing file gives the
    // defaults; an unreadable one, or a field of the wrong kind, is logged
    // (by its name, never its value) and the defaults stand for what could
    // not be read.
    static ServiceSettings Load(const std::filesystem::path& dataFolder);
};
