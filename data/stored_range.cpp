/*
 * Fits stored integers into a range on reading, writes back those outside it on repair, and adds
 * to counts without overflow.
 */
#include "data/stored_range.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine/debug_log.h"
#include "platform/prefs/key_value_store.h"

int StoredRange::Apply(int value) const {
    if (value < lowest) {
        return lowest;
    }
    if (value > highest) {
        // The clamp keeps the restart at 1 inside the range: 0 to 30 restarts at 1, but 5 to 30 at
        // 5.
        return wraps ? std::clamp(1, lowest, highest) : highest;
    }
    return value;
}

int StoredRange::Read(const engine::KeyValueStore& store, std::string_view key, int absent) const {
    // The absent value is returned as given, without being fitted into the range.
    return store.HasKey(key) ? Apply(store.GetInt(key, absent)) : absent;
}

bool StoredRange::Repair(engine::KeyValueStore& store, std::string_view key) const {
    if (!store.HasKey(key)) {
        return false;
    }
    const int stored = store.GetInt(key, lowest);
    // A value already in range is neither logged nor written again.
    if (Holds(stored)) {
        return false;
    }
    const int repaired = Apply(stored);
    engine::Debug::LogWarning("----the stored " + std::string(key) + " of " +
                              std::to_string(stored) + " lies outside " + std::to_string(lowest) +
                              " to " + std::to_string(highest) + "; it is now " +
                              std::to_string(repaired) + "----");
    store.SetInt(key, repaired);
    return true;
}

int StoredRange::SaturatingAdd(int amount, std::int64_t change) {
    // Both within 32 bits (a debit of the most negative int included), so the sum cannot wrap.
    const std::int64_t sum = static_cast<std::int64_t>(amount) + change;
    // A debit stops at 0: 5 with a change of -8 gives 0, not -3.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMostCount));
}
