#pragma once

#include <vector>

// What a house advert says: one of the game's own modes, with a word of that
// mode laid out as letter tiles.
struct HouseAdCopy {
    const char* heading;
    const char* body;    // lines separated by \n
    const char* banner;  // one short line for the banner strip
    const char* icon;    // an icon sprite
    const char* word;    // capital letters, at most six

    // The adverts in the order the service shows them.
    static const std::vector<HouseAdCopy>& All();
};
