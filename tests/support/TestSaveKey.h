#pragma once

#include <string_view>

namespace zeph_test {

// The save key of the tests and benchmarks: a development key of 32 ASCII digits.
inline constexpr std::string_view kTestSaveKey = "73910582046318275940618237495062";

}  // namespace zeph_test
