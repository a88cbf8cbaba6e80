// Utils::DelayInvoke as a routine of a component: the action runs after the game-time wait.
#include "core/Utils.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {
struct Owner : engine::Component {};
}  // namespace

TEST(DelayInvoke, RunsTheActionAfterTheWaitAndToleratesNone) {
    engine::Game game;
    auto* owner = game.Scenes().Active().CreateObject("Owner")->AddComponent<Owner>();
    std::int64_t ranAt = 0;
    owner->StartRoutine(Utils::DelayInvoke([&] { ranAt = engine::Time::FrameCount(); }, 0.5f));
    owner->StartRoutine(Utils::DelayInvoke(nullptr, 0.1f));
    game.RunFixed(40);
    EXPECT_EQ(ranAt, 30);
    EXPECT_EQ(game.Routines().Count(), 0);
}

}  // namespace zeph
