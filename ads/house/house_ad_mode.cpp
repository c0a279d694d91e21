/*
 * Matches a name exactly and case-sensitively, so "House" gives nullopt and the caller must pick a
 * mode.
 */
#include "ads/house/house_ad_mode.h"

std::optional<HouseAdMode> HouseAdModeFromName(std::string_view name) {
    if (name == "house") {
        return HouseAdMode::House;
    }
    if (name == "never-ready") {
        return HouseAdMode::NeverReady;
    }
    if (name == "none") {
        return HouseAdMode::StartFails;
    }
    return std::nullopt;
}
