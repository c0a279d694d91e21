#pragma once

#include <string_view>

// How often adverts may come and how long a video runs. The house service
// reads the video numbers, the advert policy the interstitial cool-down; both
// are given the same settings where the managers are made.
struct AdPacing {
    // A rewarded video grants its reward after this long.
    float videoSeconds = 15;
    // The next video is ready no sooner than this after the last one began.
    float videoGapSeconds = 120;
    // Videos a day (by the local date); the next one is ready the day after.
    int videosPerDay = 30;
    // No interstitial within this long of the last one.
    float interstitialCooldownSeconds = 60;

    // Settings of a few seconds each, for runs that watch videos in tests.
    static AdPacing Short() { return {2, 3, 30, 5}; }

    // "standard" or "short"; false for any other name.
    static bool FromName(std::string_view name, AdPacing& pacing) {
        if (name == "standard") {
            pacing = AdPacing{};
            return true;
        }
        if (name == "short") {
            pacing = Short();
            return true;
        }
        return false;
    }
};

// How long until a rewarded video is ready, as far as the service can say.
struct VideoWait {
    // 0 when one is ready now.
    float seconds = 0;
    // The day's videos are used up; the next comes with the new day.
    bool untilTomorrow = false;
};
