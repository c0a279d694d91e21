/*
 * Picks a UTC-stamped name that does not exist yet and renames the main file to it, then its
 * companions. The main file goes first, so when its rename throws, the companions still lie beside
 * it.
 */
#include "platform/files/move_aside.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> companions) {
    const std::filesystem::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
    std::filesystem::path target = base;
    // The number is added to `base`, not to the last name tried: with the stamped name and its
    // "-2" both taken, the third try ends in "-3", not "-2-3".
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = WithSuffix(base, "-" + std::to_string(n));
    }
    std::filesystem::rename(file, target);
    for (std::string_view suffix : companions) {
        const std::filesystem::path side = WithSuffix(file, suffix);
        // A companion that cannot be moved does not throw: the main file has already moved, and
        // the caller still needs its new path.
        std::error_code ec;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::rename(side, WithSuffix(target, suffix), ec);
        }
    }
    return target;
}

}  // namespace engine
