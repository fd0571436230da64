#pragma once

#include <utility>

namespace zuvazoved {

/// Gives a variable a value until the end of the scope, then puts the earlier one back.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& target, T value) : variable(target), previous(std::exchange(target, std::move(value))) {}
    ~ScopedValue() { variable = std::move(previous); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable;
    T previous;
};

}  // namespace zuvazoved
