#pragma once

#include <string>

// Goods the player can hold. Coin is the gold; the values appear in reward texts.
enum class GoodsType { Coin = 1001, Magic = 1002, Remind = 1003, Hint = 1004, SkipLevel = 1006 };

// "Coin", "Magic", "Remind", "Hint", "SkipLevel"; the decimal value for anything else.
std::string ToString(GoodsType type);
