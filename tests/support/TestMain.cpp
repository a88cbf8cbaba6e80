// Test entry point: every test binary starts with a fixed random seed and the system clock.
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
// The HTTP server library of the local services is a system library built without
// ThreadSanitizer: the synchronisation inside it (guarded static initialisation, its atomics)
// is invisible, so accesses it makes through intercepted calls look like races. Our own code
// stays checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Random::Seed(20201);
    return RUN_ALL_TESTS();
}
