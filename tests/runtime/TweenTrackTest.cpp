/*
 * Checks how tweens are evaluated between keys and how animator controllers are read from JSON.
 * Both parsers return an empty optional on refusal and explain it in an error string passed by
 * reference, so the refusal tests look for both signs. Tracks for evaluation are built through one
 * helper, and tables of cases drive most of the checks.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TweenTrack.h"

#include <gtest/gtest.h>

using engine::AnimatorController;
using engine::TweenTrack;
using engine::TweenTrackRecord;

namespace {

TweenTrack Track(std::string ease, std::vector<std::array<float, 2>> keys) {
    TweenTrackRecord record;
    record.property = "y";
    record.ease = std::move(ease);
    record.keys = std::move(keys);
    std::string error;
    // The result is dereferenced below, so callers must pass an ease and keys that FromRecord
    // accepts.
    auto track = TweenTrack::FromRecord(record, error);
    EXPECT_TRUE(track.has_value()) << error;
    return *track;
}

TEST(TweenTrackTest, EvaluatesBetweenKeysWithTheEase) {
    struct Case {
        const char* ease;
        float time;
        float value;
    };
    // Halfway from 10 to 20, "in" squares the progress (0.25 gives 12.5) and "out" mirrors it
    // (0.75 gives 17.5). "inOut" at 0.25 gives 2 * 0.0625 = 0.125, so 11.25. "step" holds 10 until
    // the next key is reached, and times outside the keys take the end values.
    const Case cases[] = {
        {"linear", -1, 10},       {"linear", 0, 10},    {"linear", 0.5f, 15},
        {"linear", 1, 20},        {"linear", 1.5f, 25}, {"linear", 9, 30},
        {"in", 0.5f, 12.5f},      {"out", 0.5f, 17.5f}, {"inOut", 0.25f, 11.25f},
        {"inOut", 0.75f, 18.75f}, {"step", 0.99f, 10},  {"step", 1, 20},
    };
    for (const Case& c : cases) {
        const TweenTrack track = Track(c.ease, {{0, 10}, {1, 20}, {2, 30}});
        EXPECT_NEAR(track.Evaluate(c.time), c.value, 1e-4) << c.ease << " at " << c.time;
    }
}

TEST(TweenTrackTest, RefusesBadTracks) {
    struct Case {
        const char* property;
        const char* ease;
        std::vector<std::array<float, 2>> keys;
    };
    // In turn: unknown property, unknown ease, no keys, times that run backwards, a negative time.
    const Case cases[] = {
        {"size", "linear", {{0, 1}}},         {"x", "bounce", {{0, 1}}},  {"x", "linear", {}},
        {"x", "linear", {{1, 1}, {0.5f, 2}}}, {"x", "linear", {{-1, 1}}},
    };
    for (const Case& c : cases) {
        TweenTrackRecord record;
        record.property = c.property;
        record.ease = c.ease;
        record.keys = c.keys;
        std::string error;
        EXPECT_FALSE(TweenTrack::FromRecord(record, error).has_value()) << c.property;
        EXPECT_FALSE(error.empty());
    }
}

TEST(AnimatorControllerTest, ParsesStatesAndTheDefault) {
    std::string error;
    // hero2 is listed second, so the default has to come from defaultState and not from the order.
    auto controller = AnimatorController::Parse(R"({"defaultState": "hero2", "states": [
        {"name": "hero", "loop": true, "tracks": [{"property": "scale", "keys": [[0, 1], [0.4, 1.1]]}]},
        {"name": "hero2", "duration": 0.3, "tracks": []}]})",
                                                error);
    ASSERT_TRUE(controller.has_value()) << error;
    EXPECT_EQ(controller->DefaultState().Name(), "hero2");
    ASSERT_NE(controller->Find("hero"), nullptr);
    EXPECT_FLOAT_EQ(controller->Find("hero")->Duration(), 0.4f) << "duration from the last key";
    EXPECT_TRUE(controller->Find("hero")->Loop());
    EXPECT_EQ(controller->Find("none"), nullptr);
}

TEST(AnimatorControllerTest, RefusesBrokenControllers) {
    // In turn: cut-off JSON, no states, a repeated name, a default that names no state, neither a
    // duration nor tracks to take it from, no name, a duration that is text.
    const char* cases[] = {
        "{",
        R"({"states": []})",
        R"({"states": [{"name": "a", "duration": 1}, {"name": "a", "duration": 1}]})",
        R"({"defaultState": "b", "states": [{"name": "a", "duration": 1}]})",
        R"({"states": [{"name": "a"}]})",
        R"({"states": [{"duration": 1}]})",
        R"({"states": [{"name": "a", "duration": "long"}]})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
