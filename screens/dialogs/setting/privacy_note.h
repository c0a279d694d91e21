#pragma once

#include <string>
#include <vector>

// The privacy note the settings open: what the game keeps, that it stays on
// the device, and how to erase it, in the game's own words. An address of a
// fuller policy, when the service settings name one, gets a button
// ("BtOnline") that opens it in the system browser.
class PrivacyNote {
  public:
    static constexpr const char* kName = "PrivacyNote";

    // The note's paragraphs, in order.
    static const std::vector<std::string>& Paragraphs();
    // Opens the note as a dialog over everything; `policyUrl` may be empty.
    static void Open(const std::string& policyUrl);
};
