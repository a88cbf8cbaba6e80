/*
 * Plays a small two-state controller on a "Coin" object and checks what the Animator writes to its
 * transform and to the Image of its child "Icon". The fixture writes the JSON to temporary assets,
 * loads it and steps the game by fixed frames, so expected values follow from the keys and the
 * elapsed time. Tracks work relative to the values the object had before the state, which the
 * Animator puts back when the state changes. The later tests alter the hierarchy or replace the
 * Image while a state plays.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::Animator;
using engine::AnimatorController;

namespace {

// Keys are [seconds, value] pairs with linear steps between them. "idle" loops every second, while
// "jump" runs once in 0.5 s, raising y by 100 and fading the child out. Tests rely on these
// numbers.
constexpr const char* kController = R"({"defaultState": "idle", "states": [
    {"name": "idle", "duration": 1, "loop": true,
     "tracks": [{"property": "scale", "keys": [[0, 1], [0.5, 2], [1, 1]]}]},
    {"name": "jump", "duration": 0.5,
     "tracks": [{"property": "y", "keys": [[0, 0], [0.5, 100]]},
                {"target": "Icon", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]}]})";

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        _assets.Write("anim/test.json", kController);
        engine::GameObject* object = _game.Scenes().Active().CreateObject("Coin");
        // A nonzero start shows whether the y track adds to the position or overwrites it.
        object->Transform().anchoredPosition = {10, 200};
        _icon = object->CreateChild("Icon")->AddComponent<engine::Image>();
        _animator = object->AddComponent<Animator>();
        _animator->SetController(AnimatorController::Load("anim/test.json"));
        ASSERT_NE(_animator->Controller(), nullptr);
    }
    // Runs frames of 1/60 s for about `seconds`.
    void Run(float seconds) { _game.RunFixed(static_cast<int>(seconds * 60 + 0.5f)); }
    engine::RectTransform& Rect() { return _animator->Object().Transform(); }

    // Declared before the game, so the temporary assets are destroyed after it.
    zeph_test::TempAssets _assets;
    engine::Game _game;
    engine::Image* _icon = nullptr;
    Animator* _animator = nullptr;
};

// At 0.25 s the scale is halfway from 1 to 2, so 1.5. After 2.25 s more the time is 2.5: two full
// loops plus half of the third, where the scale peaks at 2.
TEST_F(AnimatorTest, PlaysTheDefaultStateWithNormalisedTime) {
    EXPECT_EQ(_animator->CurrentState(), "idle");
    Run(0.25f);
    EXPECT_NEAR(_animator->NormalizedTime(), 0.25f, 1e-3);
    EXPECT_NEAR(Rect().localScale.x, 1.5f, 1e-3);
    Run(2.25f);
    EXPECT_NEAR(_animator->NormalizedTime(), 2.5f, 1e-3) << "the integer part counts loops";
    EXPECT_NEAR(Rect().localScale.y, 2.0f, 1e-3);
}

TEST_F(AnimatorTest, OneShotStatePassesOneAndHoldsItsLastValues) {
    ASSERT_TRUE(_animator->Play("jump"));
    EXPECT_TRUE(_animator->IsInState("jump"));
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 0);
    EXPECT_NEAR(Rect().localScale.x, 1, 1e-3) << "the idle scale was undone";
    // 0.25 s is half of the jump: y is 200 + 50 = 250 and alpha 0.5.
    Run(0.25f);
    EXPECT_NEAR(Rect().anchoredPosition.y, 250, 0.5f);
    EXPECT_NEAR(_icon->color.a, 0.5f, 1e-2) << "a child named by the track";
    // 0.6 s in total over a 0.5 s state gives a normalised time of about 1.2, while y stays at 200
    // + 100.
    Run(0.35f);
    EXPECT_GT(_animator->NormalizedTime(), 1.0f);
    EXPECT_NEAR(Rect().anchoredPosition.y, 300, 1e-3);
    EXPECT_NEAR(_icon->color.a, 0, 1e-3);

    // Entering another state puts back what the jump wrote.
    _animator->Play("idle");
    EXPECT_NEAR(Rect().anchoredPosition.y, 200, 1e-3);
    EXPECT_NEAR(_icon->color.a, 1, 1e-3);
    EXPECT_NEAR(Rect().anchoredPosition.x, 10, 1e-3);
}

// The finished jump left y at 300, so 500 is a value the Animator did not write and must not be
// reset to 200. Replaying from the middle adds 50 at once, without a frame: 500 + 50 = 550.
TEST_F(AnimatorTest, KeepsValuesChangedByOthersWhenTheStateChanges) {
    _animator->Play("jump");
    Run(0.6f);
    Rect().anchoredPosition.y = 500;
    _animator->Play("jump", 0.5f);
    EXPECT_NEAR(_animator->NormalizedTime(), 0.5f, 1e-4);
    EXPECT_NEAR(Rect().anchoredPosition.y, 550, 1e-3) << "the new base is where it was moved";
}

TEST_F(AnimatorTest, UnknownStatesAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(_animator->Play("fly"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fly"));
    EXPECT_EQ(_animator->CurrentState(), "idle");
}

// Switching the object off and on drops the jump and restores y before any frame runs.
TEST_F(AnimatorTest, RestartsTheDefaultStateWhenEnabledAgain) {
    _animator->Play("jump");
    Run(0.2f);
    _animator->Object().SetActive(false);
    _animator->Object().SetActive(true);
    EXPECT_EQ(_animator->CurrentState(), "idle");
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 0);
    EXPECT_NEAR(Rect().anchoredPosition.y, 200, 1e-3);
}

TEST(AnimatorLoadTest, MissingControllerIsLoggedAndPlaysNothing) {
    zeph_test::TempAssets assets;
    engine::Game game;
    engine::LogCapture log;
    EXPECT_EQ(AnimatorController::Load("anim/none.json"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "anim/none.json"));
    // With no controller set, Play must return false and the time must stay 0.
    auto* animator = game.Scenes().Active().CreateObject("A")->AddComponent<Animator>();
    EXPECT_FALSE(animator->Play("idle"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
}

}  // namespace

// A track names its object by path: renaming, moving or freeing objects changes which one it
// animates from the next frame on, as looking the path up every frame would.
TEST_F(AnimatorTest, TracksFollowTheirPathWhenTheHierarchyChanges) {
    engine::GameObject& coin = _animator->Object();
    engine::Image* other = coin.CreateChild("Other")->AddComponent<engine::Image>();
    ASSERT_TRUE(_animator->Play("jump"));
    Run(0.25f);
    EXPECT_NEAR(_icon->color.a, 0.5f, 0.02f);
    // The cases run in order on one hierarchy, each starting from what the previous one left, so
    // they cannot be reordered or run alone.
    struct Case {
        const char* what;
        std::function<void()> change;
        engine::Image* animated;  // the image whose alpha the track writes afterwards
    };
    engine::GameObject* holder = _game.Scenes().Active().CreateObject("Holder");
    const std::vector<Case> cases = {
        {"renamed away", [&] { _icon->Object().SetName("Gone"); }, nullptr},
        {"another renamed to the path", [&] { other->Object().SetName("Icon"); }, other},
        {"moved away", [&] { other->Object().SetParent(holder); }, nullptr},
        {"first of two of the name",
         [&] {
             _icon->Object().SetName("Icon");
             other->Object().SetParent(&coin);
             other->Object().SetAsFirstSibling();
         },
         other},
        {"the first one freed",
         [&] {
             // Has to be the last case, as the raw pointer to this image is unusable afterwards.
             // The step completes the destruction before the images are marked.
             other->Object().Destroy();
             _game.Step();
         },
         _icon},
    };
    // Handles turn empty when their image is freed, so the loops skip it where a raw pointer would
    // dangle.
    const std::vector<engine::Handle<engine::Image>> images = {_icon, other};
    for (const Case& c : cases) {
        ASSERT_TRUE(_animator->Play("jump"));
        c.change();
        // Marks each live image with 0.9 after the change. Whichever no longer holds exactly 0.9
        // after the next frame was written by the track.
        for (const engine::Handle<engine::Image>& image : images) {
            if (image) {
                image->color.a = 0.9f;
            }
        }
        _game.Step();
        for (const engine::Handle<engine::Image>& image : images) {
            if (image) {
                EXPECT_EQ(image->color.a != 0.9f, image.Get() == c.animated)
                    << c.what << ": " << image->Object().Name();
            }
        }
    }
}

// An alpha track writes the first Graphic its object has now, also after it was replaced.
TEST_F(AnimatorTest, AlphaFollowsTheGraphicItsObjectHasNow) {
    ASSERT_TRUE(_animator->Play("jump"));
    Run(0.25f);
    // Taken before the Image is destroyed, because _icon cannot be used to reach the object
    // afterwards.
    engine::GameObject& icon = _icon->Object();
    _icon->Destroy();
    _game.Step();
    _game.Step();  // a frame with no Graphic on the object
    auto* replaced = icon.AddComponent<engine::Image>();
    replaced->color.a = 0.8f;
    ASSERT_TRUE(_animator->Play("jump"));
    _game.Step();
    EXPECT_NE(replaced->color.a, 0.8f);
    // The fade has barely left 1 after one short frame, so an absolute write would land above 0.8.
    // A lower value shows that the track scales down from the new Image's own alpha.
    EXPECT_LT(replaced->color.a, 0.8f);
}
