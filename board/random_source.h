#pragma once

#include <cstdint>

namespace WordGame {

// A small, fast pseudo-random generator (xoshiro256**, seeded through splitmix64). The same seed
// gives the same sequence on every platform, which makes generated boards reproducible.
class RandomSource {
  public:
    explicit RandomSource(uint64_t seed) { Seed(seed); }
    // Seeded from the high-resolution clock.
    static RandomSource FromClock();

    void Seed(uint64_t seed);
    uint64_t Next();
    // A uniform integer in [low, high). Throws std::invalid_argument when the range is empty.
    int32_t Range(int32_t low, int32_t high);

  private:
    uint64_t state[4] = {};
};

}  // namespace WordGame
