#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zeph {

// Compares items by several keys in turn: the first comparison that differs decides.
template <class T>
class Sort {
public:
    // One key: negative when x goes first, positive when y goes first, 0 when equal.
    using Comparer = std::function<int(const T&, const T&)>;

    // The comparisons, applied in this order.
    std::vector<Comparer> Comparers;

    // A comparer with these comparisons in the given order.
    static Sort By(std::vector<Comparer> comparers) {
        Sort sort;
        sort.Comparers = std::move(comparers);
        return sort;
    }

    // The first non-zero result of the comparisons, or 0 when all are equal (or there are none).
    int Compare(const T& x, const T& y) const {
        for (const Comparer& comparer : Comparers) {
            if (const int result = comparer(x, y); result != 0) {
                return result;
            }
        }
        return 0;
    }

    // Strict ordering for std::sort and ordered containers: x goes before y.
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }
};

}  // namespace zeph
