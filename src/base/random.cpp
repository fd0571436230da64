#include "base/random.h"

#include <bit>

namespace zuvazoved {
namespace {

/// Spreads a seed over the generator's state, so that neighbouring seeds give unrelated games.
std::uint64_t SplitMix(std::uint64_t& seed) {
    std::uint64_t mixed = seed += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (std::uint64_t& word : state) {
        word = SplitMix(seed);
    }
}

int SeededRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // 64 random bits over a span of at most 32 leave no bias that play could show.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float SeededRandom::Value() {
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / Largest;
}

std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const std::uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 45);
    return result;
}

}  // namespace zuvazoved
