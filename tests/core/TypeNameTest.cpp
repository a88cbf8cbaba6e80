/*
 * Checks that a type's name loses its own namespace while template arguments keep theirs, and that
 * text which is no mangled name comes back unchanged.
 */
#include "core/Sort.h"
#include "core/Timer.h"
#include "core/TypeName.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(TypeNameTest, GivesTheUnqualifiedName) {
    EXPECT_EQ(TypeName::Of<Timer>(), "Timer");
    EXPECT_EQ(TypeName::Of<int>(), "int");
    EXPECT_EQ(TypeName::Of<Sort<Timer>>(), "Sort<zeph::Timer>");
    EXPECT_EQ(TypeName::Unqualified("not a mangled name"), "not a mangled name");
}

}  // namespace
}  // namespace zeph
