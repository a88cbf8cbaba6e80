/*
 * Builds execv's null-terminated array from pointers into the caller's strings, without copying
 * them.
 */
#include "tests/support/ExecProgram.h"

#include <unistd.h>

namespace zeph_test {

void ExecProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers inherited from the parent.
    _exit(127);
}

}  // namespace zeph_test
