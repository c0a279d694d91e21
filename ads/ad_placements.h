#pragma once

#include <string_view>

// The settings of the advertising service: its zone and the placement names
// under which the game asks for each advert. Nothing else in the game spells
// a placement name.
struct AdPlacements {
    static constexpr int kZone = 0;

    static constexpr std::string_view kBanner = "search_banner";
    static constexpr std::string_view kInterstitial = "search_Interstitial";
    static constexpr std::string_view kUnlockTheme = "unclockthemes";

    // Rewarded-video placement indexes, as callers pass them.
    static constexpr int kResident = 0;  // the game scene's video button
    static constexpr int kProp = 1;      // a prop offered for a video
    static constexpr int kTask = 2;
    static constexpr int kDouble = 3;  // doubled level gold
    static constexpr int kPass = 5;    // skipping a challenge level

    // The rewarded-video placement of an index; empty for an index that has none.
    static constexpr std::string_view RewardPlacement(int index) {
        switch (index) {
            case kResident:
                return "search_resident";
            case kProp:
                return "search_prop";
            case kTask:
                return "search_task";
            case kDouble:
                return "search_double";
            case kPass:
                return "search_pass";
            default:
                return {};
        }
    }
};
