#pragma once

#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeph_test {

// Compares a frame drawn into a target with a stored image, tests/images/<name>.png (found beside
// the assets folder that ZEPH_ASSETS names), within a small tolerance: at most 0.2 % of the
// pixels with a colour channel off by more than 48, and a mean difference of at most one level.
// On failure the frame is written to the system's temporary folder, to be looked at (or, after
// an intended change of the picture, stored in its place).
inline testing::AssertionResult LooksAsStored(const engine::RenderTarget& target,
                                              std::string_view name) {
    const char* assets = std::getenv("ZEPH_ASSETS");
    if (!assets) {
        return testing::AssertionFailure() << "ZEPH_ASSETS is not set";
    }
    const std::string file = std::string(name) + ".png";
    const auto stored = std::filesystem::path(assets).parent_path() / "tests" / "images" / file;
    const auto drawn = std::filesystem::temp_directory_path() / ("zeph-drawn-" + file);
    const auto difference = target.DifferenceFrom(stored, 48);
    if (difference && difference->pixelsOff * 500 <= difference->pixels &&
        difference->meanDifference <= 1.0) {
        return testing::AssertionSuccess();
    }
    target.SavePng(drawn);
    auto failure = testing::AssertionFailure();
    if (difference) {
        failure << difference->pixelsOff << " of " << difference->pixels
                << " pixels differ, mean difference " << difference->meanDifference << "; ";
    }
    return failure << "the frame drawn is in " << drawn.string() << ", the stored image is "
                   << stored.string();
}

}  // namespace zeph_test
