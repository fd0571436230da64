#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace zuvazoved {

/// A uniform random source. Draw once per statement: C++ leaves the order of a call's arguments open.
class Random {
public:
    virtual ~Random() = default;

    /// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
    virtual int Range(int min, int maxExclusive) = 0;

    /// From 0 to 1, both included.
    virtual float Value() = 0;

    /// From `min` to `max`, both included.
    float Between(float min, float max) { return min + (max - min) * Value(); }

    /// Always draws, even for a probability of 0 or 1.
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list that is not empty.
    const auto& Pick(const auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

    /// Swaps from the last element down.
    void Shuffle(auto& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            const int other = Range(0, last + 1);
            std::swap(items[last], items[other]);
        }
    }
};

/// xoshiro256**. A seed gives the same draws with every compiler and standard library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);

    int Range(int min, int maxExclusive) override;
    float Value() override;

private:
    std::uint64_t Next();

    std::array<std::uint64_t, 4> state{};
};

}  // namespace zuvazoved
