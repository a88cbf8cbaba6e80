/*
 * Builds an ordering from a list of comparers and checks that the first non-zero result decides,
 * that later comparers only break ties, and that an empty list makes all entries equal. The same
 * object serves through Compare and as the predicate of std::stable_sort.
 */
#include "core/Sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zeph {
namespace {

struct Entry {
    int done;
    int order;
    std::string id;
};

int Ascending(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

TEST(SortTest, FirstDifferingKeyDecides) {
    const auto sort = Sort<Entry>::By({
        [](const Entry& x, const Entry& y) { return Ascending(x.done, y.done); },
        [](const Entry& x, const Entry& y) { return Ascending(x.order, y.order); },
    });
    // done decides with 0 against 1, so order 9 against 1 is not consulted.
    EXPECT_LT(sort.Compare({0, 9, "a"}, {1, 1, "b"}), 0);
    EXPECT_GT(sort.Compare({1, 2, "a"}, {1, 1, "b"}), 0);
    EXPECT_EQ(sort.Compare({1, 1, "a"}, {1, 1, "b"}), 0);

    std::vector<Entry> entries{{1, 1, "d"}, {0, 2, "b"}, {0, 1, "a"}, {1, 0, "c"}};
    std::stable_sort(entries.begin(), entries.end(), sort);
    std::string ids;
    for (const Entry& e : entries) {
        ids += e.id;
    }
    EXPECT_EQ(ids, "abcd");
}

TEST(SortTest, NoComparersMeansEqual) {
    const auto sort = Sort<Entry>::By({});
    EXPECT_EQ(sort.Compare({0, 0, "a"}, {5, 5, "b"}), 0);
}

}  // namespace
}  // namespace zeph
