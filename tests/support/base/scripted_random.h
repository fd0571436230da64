#pragma once

#include <deque>
#include <stdexcept>

#include <fmt/core.h>

#include "base/random.h"

namespace zuvazoved::test {

/// Gives the draws that a test has queued, in order. After those, an integer draw gives its lower bound and a
/// float draw `defaultValue`, which at one half fails the small chances and lands in the middle of a range.
class ScriptedRandom final : public Random {
public:
    std::deque<int> integers;
    std::deque<float> values;
    float defaultValue = 0.5f;

    int integerDraws = 0;
    int valueDraws = 0;

    int Range(int min, int maxExclusive) override {
        ++integerDraws;
        const int drawn = Take(integers, min);
        if (drawn != min && (drawn < min || drawn >= maxExclusive)) {
            throw std::logic_error(fmt::format("Scripted draw {} is outside [{}, {})", drawn, min, maxExclusive));
        }
        return drawn;
    }

    float Value() override {
        ++valueDraws;
        return Take(values, defaultValue);
    }

private:
    template <typename T>
    static T Take(std::deque<T>& script, T fallback) {
        if (script.empty()) {
            return fallback;
        }
        const T next = script.front();
        script.pop_front();
        return next;
    }
};

}  // namespace zuvazoved::test
