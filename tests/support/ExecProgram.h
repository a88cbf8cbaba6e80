#pragma once

#include <string>
#include <vector>

namespace zeph_test {

// Replaces the calling (forked) process with the program `arguments[0]`, given all of
// `arguments`; ends the process with status 127 when the program cannot be started.
[[noreturn]] void ExecProgram(const std::vector<std::string>& arguments);

}  // namespace zeph_test
