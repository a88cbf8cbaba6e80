// Test entry point: every test binary starts with a fixed random seed and the system clock.
#include "engine/random/Random.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Random::Seed(20201);
    return RUN_ALL_TESTS();
}
