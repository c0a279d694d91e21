#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class KeyValueStore;
}

// The range a stored integer is read into. The store holds whatever was last written to it,
// by this game or not (an edited file, an older version, a bad write), so every number the
// game reads from it is brought into the range its use can hold: levels and positions within
// the content, counts and gold within 0 and a cap.
struct StoredRange {
    // What no count or amount of the game exceeds, far below where int arithmetic overflows.
    static constexpr int kMostCount = 999'999'999;

    int lowest = 0;
    int highest = kMostCount;
    // What a value above the highest reads as: the highest (a count held at its cap), or 1
    // for a position in a list that starts again from its first entry.
    bool wraps = false;

    int Apply(int value) const;
    bool Holds(int value) const { return value >= lowest && value <= highest; }

    // The stored integer in this range; `absent` when there is none.
    int Read(const engine::KeyValueStore& store, std::string_view key, int absent) const;
    // Writes the value into this range back when the stored one lies outside it, with a line in
    // the log naming the key and both values. True when it did.
    bool Repair(engine::KeyValueStore& store, std::string_view key) const;

    // The sum of two amounts, held within 0 and kMostCount (a debit is a negative `change`).
    static int SaturatingAdd(int amount, std::int64_t change);
};
