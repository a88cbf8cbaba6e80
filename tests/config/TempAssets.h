#pragma once

#include "tests/support/TempAssets.h"

namespace zeph::test {

// The shared temporary assets folder under the name the host tests include it by.
using zeph_test::TempAssets;

}  // namespace zeph::test
