#pragma once

#include <cstdint>

namespace zeph {

// The figures a fighter is set up with; fields not set are 0.
struct UnitConfig {
    std::int64_t Attack = 0;    // damage of one hit before the critical doubling
    std::int64_t Health = 0;    // health at set-up
    std::int32_t Critical = 0;  // critical chance in percent
};

}  // namespace zeph
