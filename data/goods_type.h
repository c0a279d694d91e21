#pragma once

#include <array>
#include <string>

// Goods the player can hold. Coin is the gold; the values appear in reward texts.
enum class GoodsType { Coin = 1001, Magic = 1002, Remind = 1003, Hint = 1004, SkipLevel = 1006 };

inline constexpr std::array<GoodsType, 5> kAllGoods = {
    GoodsType::Coin, GoodsType::Magic, GoodsType::Remind, GoodsType::Hint, GoodsType::SkipLevel};

// "Coin", "Magic", "Remind", "Hint", "SkipLevel"; the decimal value for anything else.
std::string ToString(GoodsType type);
