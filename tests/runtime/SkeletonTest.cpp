/*
 * Checks how bone animation is read, posed and played. A skeleton built straight from parsed JSON
 * is advanced by hand to check the pose its tracks produce, and broken JSON must be refused with
 * an error text. The last test goes through the component instead, which loads by resource path
 * and is moved on by the game's own frames.
 */
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

using engine::Skeleton;
using engine::SkeletonData;

namespace {

// Bones are addressed by their place in this list: 0 is root, 1 arm, 2 hand. Each key is a time
// and a value.
constexpr const char* kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 5, "sprite": "hero_1", "width": 20, "height": 20}
  ],
  "animations": [
    {"name": "wave", "duration": 1, "tracks": [{"target": "arm", "property": "rotation",
                                                 "keys": [[0, 0], [1, 90]]}]},
    {"name": "grow", "duration": 0.5, "tracks": [{"target": "hand", "property": "scale",
                                                   "keys": [[0, 1], [0.5, 3]]}]}
  ]})";

// The fatal ASSERT macros of gtest need a function returning void, so a failed parse is recorded
// here and gives null.
std::shared_ptr<const SkeletonData> Parse(const char* text) {
    std::string error;
    auto data = SkeletonData::Parse("test_SkeletonData", text, error);
    EXPECT_TRUE(data.has_value()) << error;
    return data ? std::make_shared<const SkeletonData>(std::move(*data)) : nullptr;
}

TEST(SkeletonTest, SetupPoseAndBoneMatricesFollowTheParents) {
    Skeleton skeleton(Parse(kSkeleton));
    // The hand sits 5 along the arm, which points up (rotated 90) from x = 10.
    const engine::Vec2 hand = skeleton.BoneMatrix(2).Apply({0, 0});
    EXPECT_NEAR(hand.x, 10, 1e-4);
    EXPECT_NEAR(hand.y, 5, 1e-4);
}

TEST(SkeletonTest, TracksPlayLoopedOrOnceAndSetupPoseResets) {
    Skeleton skeleton(Parse(kSkeleton));
    ASSERT_TRUE(skeleton.SetAnimation(0, "wave", true));
    skeleton.Update(0.5f);
    EXPECT_NEAR(skeleton.Pose()[1].rotation, 135, 1e-3) << "setup 90 + half of 90";
    // The time is now 1.5 s; looping over 1 s brings it back to 0.5, so the angle is 90 + 45 = 135
    // again.
    skeleton.Update(1.0f);
    EXPECT_NEAR(skeleton.Pose()[1].rotation, 135, 1e-3) << "looped";
    EXPECT_FALSE(skeleton.IsComplete(0));

    ASSERT_TRUE(skeleton.SetAnimation(1, "grow", false));
    // Far past the 0.5 s of grow: a track that does not loop stops at its last key.
    skeleton.Update(2.0f);
    EXPECT_TRUE(skeleton.IsComplete(1));
    EXPECT_NEAR(skeleton.Pose()[2].scaleX, 3, 1e-4) << "held at its end";

    skeleton.ClearTracks();
    skeleton.Update(0.1f);
    EXPECT_NEAR(skeleton.Pose()[2].scaleX, 3, 1e-4) << "clearing tracks keeps the pose";
    skeleton.SetToSetupPose();
    EXPECT_NEAR(skeleton.Pose()[1].rotation, 90, 1e-4);
    EXPECT_NEAR(skeleton.Pose()[2].scaleX, 1, 1e-4);
    EXPECT_EQ(skeleton.Track(0), nullptr);
}

TEST(SkeletonTest, UnknownAnimationIsRefused) {
    Skeleton skeleton(Parse(kSkeleton));
    engine::LogCapture log;
    EXPECT_FALSE(skeleton.SetAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton.SetAnimation(-1, "wave", true));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(SkeletonDataTest, RefusesBrokenSkeletons) {
    // In order: an array at the top, no bones, an empty name, a repeated bone, a parent listed
    // after its child, a track for an unknown bone, and a repeated animation.
    const char* cases[] = {
        "[]",
        R"({"bones": []})",
        R"({"bones": [{"name": ""}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
            "tracks": [{"target": "nope", "property": "x", "keys": [[0, 1]]}]}]})",
        R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1},
            {"name": "x", "duration": 1}]})",
    };
    for (const char* text : cases) {
        // A fresh string per case, so a message left by an earlier one cannot count.
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse("s", text, error).has_value()) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonAnimationTest, LoadsByResourcePathWhenTheAssetExists) {
    zeph_test::TempAssets assets;
    assets.Write("Spine/hero/hero_1/hero_1_SkeletonData.json", kSkeleton);
    EXPECT_TRUE(SkeletonData::Exists("Spine/hero/hero_1/hero_1_SkeletonData"));
    EXPECT_FALSE(SkeletonData::Exists("Spine/hero/hero_2/hero_2_SkeletonData"));

    engine::Game game;
    auto* animation =
        game.Scenes().Active().CreateObject("Hero")->AddComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(animation->GetSkeleton(), nullptr);
    {
        engine::LogCapture log;
        EXPECT_FALSE(animation->Load("Spine/hero/hero_2/hero_2_SkeletonData"));
        EXPECT_FALSE(animation->SetAnimation(0, "wave", true));
    }
    ASSERT_TRUE(animation->Load("Spine/hero/hero_1/hero_1_SkeletonData"));
    EXPECT_EQ(animation->DataName(), "hero_1_SkeletonData");
    animation->SetToSetupPose();
    animation->ClearTracks();
    ASSERT_TRUE(animation->SetAnimation(0, "wave", false));
    game.RunFixed(30);
    // Half a second of wave gives 135, so the 30 frames are 1/60 s each. The arm turns 1.5 degrees
    // per frame, so a slack of 0.5 still shows a frame too many or too few.
    EXPECT_NEAR(animation->GetSkeleton()->Pose()[1].rotation, 135, 0.5f);
    // 90 frames in all make 1.5 s, past the 1 s duration.
    game.RunFixed(60);
    EXPECT_TRUE(animation->GetSkeleton()->IsComplete(0));
}

}  // namespace
