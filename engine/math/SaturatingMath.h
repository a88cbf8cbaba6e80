#pragma once

#include <concepts>
#include <limits>

namespace engine {

// Integer arithmetic held at the type's limits instead of overflowing: counters and date
// differences read from stored or received values stay defined for any value.
class SaturatingMath {
public:
    // a + b, or the type's largest or smallest value when the sum lies beyond it.
    template <std::integral T>
    static constexpr T Add(T a, T b) {
        T sum{};
        if (__builtin_add_overflow(a, b, &sum)) {
            return b > T{} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        }
        return sum;
    }

    // a - b, or the type's largest or smallest value when the difference lies beyond it.
    template <std::integral T>
    static constexpr T Subtract(T a, T b) {
        T difference{};
        if (__builtin_sub_overflow(a, b, &difference)) {
            return b > T{} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        }
        return difference;
    }
};

}  // namespace engine
