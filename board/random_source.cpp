/*
 * Supplies uniform integers from a xoshiro256** generator whose state SplitMix64 fills from one
 * 64-bit seed. FromClock takes that seed from the current time, while calling Seed with a fixed
 * number makes the sequence repeatable. Range may call Next more than once for a single result.
 */
#include "board/random_source.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace WordGame {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, because shifting by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomSource RandomSource::FromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return RandomSource(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void RandomSource::Seed(uint64_t seed) {
    for (uint64_t& word : state) {
        word = SplitMix(seed);
    }
}

uint64_t RandomSource::Next() {
    const uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

int32_t RandomSource::Range(int32_t low, int32_t high) {
    if (high <= low) {
        throw std::invalid_argument("RandomSource::Range: empty range [" + std::to_string(low) +
                                    ", " + std::to_string(high) + ")");
    }
    // Widening first keeps high - low from overflowing int32_t.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // Rejecting the low values that would make some results one draw more likely keeps the
    // distribution exactly uniform.
    const uint64_t threshold = (0 - span) % span;
    uint64_t draw = Next();
    // For a span of 10 the threshold is 2^64 mod 10 = 6, so draws 0 to 5 are repeated.
    while (draw < threshold) {
        draw = Next();
    }
    return static_cast<int32_t>(static_cast<int64_t>(low) + static_cast<int64_t>(draw % span));
}

}  // namespace WordGame
