/*
 * Tells from the text alone whether a string is an http or https address with something in the
 * host's place.
 */
#include "platform/engine/web_address.h"

#include <cctype>
#include <string>

namespace engine {

bool IsWebAddress(std::string_view url) {
    std::string lower;
    for (char ch : url.substr(0, 8)) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    std::string_view rest;
    if (lower.starts_with("https://")) {
        rest = url.substr(8);
    } else if (lower.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow the scheme.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false;
    }
    for (char ch : url) {
        // As a signed char, UTF-8 bytes above 0x7f would be negative and fail the 0x20 test.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
