#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zeph::test {

// Names each case of a parameterised suite after its `name` field, so that test names read
// as words and stay the same from build to build.
struct CaseName {
    // The case's name.
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

// Names the cases of a suite parameterised by audit mode (true) or the normal mode (false).
inline std::string AuditName(const testing::TestParamInfo<bool>& mode) {
    return mode.param ? "Audit" : "Normal";
}

}  // namespace zeph::test
