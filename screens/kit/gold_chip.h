#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/notification.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace kit {

// The player's gold as a chip: a coin and a number on a dark glass pill.
class GoldChip : public engine::Component {
  public:
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 64;

    // Builds the chip ("Coin", "Text") under parent, centred; place it with
    // Place() or through its object's transform.
    static GoldChip& Create(engine::GameObject& parent, std::string name, int amount);

    int amount() const { return amount_; }
    void SetAmount(int amount);
    // Shows read() now and again whenever `changed` is raised, for as long as
    // the chip lives.
    void Follow(engine::Notification& changed, std::function<int()> read);

    // An amount as the chip shows it, thousands apart: "1,250".
    static std::string Format(int amount);

  private:
    engine::Ref<engine::Text> text_;
    int amount_ = 0;
};

}  // namespace kit
