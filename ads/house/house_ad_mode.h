#pragma once

#include <optional>
#include <string_view>

// How the built-in house-advert service behaves.
enum class HouseAdMode {
    House,       // starts, loads its adverts a moment later and shows them
    NeverReady,  // starts, but every load fails: no advert is ever ready
    StartFails,  // start-up fails: nothing loads
};

// "house", "never-ready" and "none"; nothing for any other name.
std::optional<HouseAdMode> HouseAdModeFromName(std::string_view name);
