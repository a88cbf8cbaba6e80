// The scene start check: run once for each scene that starts, after its objects woke and before
// they are enabled, with the new scene active; none while it is not set.
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What happened, in order: probe lifecycle calls and checks.
std::vector<std::string> g_journal;

// Writes its Awake and OnEnable into the journal.
class StartProbe : public engine::Component {
protected:
    void Awake() override { g_journal.push_back(Object().Name() + ".Awake"); }
    void OnEnable() override { g_journal.push_back(Object().Name() + ".OnEnable"); }
};

void RecordCheck(const engine::SceneManager& scenes) {
    g_journal.push_back("check " + scenes.Active().Name());
}

class SceneStartCheckTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry::Shared().Register<StartProbe>("StartProbe");
        assets.Write("layouts/first.json",
                     R"({"objects": [{"name": "A", "components": [{"type": "StartProbe"}]},
                                     {"name": "B", "components": [{"type": "StartProbe"}]}]})");
        assets.Write("layouts/second.json",
                     R"({"objects": [{"name": "C", "components": [{"type": "StartProbe"}]}]})");
        g_journal.clear();
    }
    void TearDown() override { engine::SceneManager::SetStartCheck(nullptr); }

    zeph_test::TempAssets assets{"layouts"};
};

TEST_F(SceneStartCheckTest, RunsOncePerSceneStartAfterAwakeAndBeforeOnEnable) {
    engine::SceneManager::SetStartCheck(&RecordCheck);
    engine::Game game;
    ASSERT_TRUE(game.Scenes().LoadSceneNow("first"));
    game.RunFixed(2);
    game.Scenes().LoadScene("second");
    game.Step();
    game.Step();
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"A.Awake", "B.Awake", "check first", "A.OnEnable",
                                        "B.OnEnable", "C.Awake", "check second", "C.OnEnable"}));
}

TEST_F(SceneStartCheckTest, NoneRunsWhileItIsNotSet) {
    engine::Game game;
    ASSERT_TRUE(game.Scenes().LoadSceneNow("first"));
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}));
}

}  // namespace
