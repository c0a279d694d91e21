#pragma once

#include <functional>

#include "ads/house/house_ad_copy.h"
#include "platform/engine/game_object.h"

// The house banner: a strip across the bottom of the canvas, AdSdk's banner
// height tall, with one line about a mode of the game.
class HouseBanner {
  public:
    static constexpr const char* kName = "HouseBanner";

    // Builds the strip under parent (a root over the whole canvas); a tap on
    // it runs onClick.
    static engine::GameObject& Build(engine::GameObject& parent, const HouseAdCopy& copy,
                                     std::function<void()> onClick);
};
