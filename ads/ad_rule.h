#pragma once

#include <optional>

// When a mode's banners and interstitials show: once adverts are switched on, always; before
// that, from the moment the mode's progress reaches its threshold, which switches them on for
// good. A mode without a threshold never switches them on itself.
struct AdRule {
    int progress = 0;
    std::optional<int> threshold;

    bool ReachesThreshold() const { return threshold && progress >= *threshold; }
};
