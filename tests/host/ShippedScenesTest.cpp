// The host application's answers reach the host bridge in every shipped scene that has one: the
// bridge's object carries the name the desktop host addresses its callbacks to. The scenes the
// game runs hold every manager their components need; a window's layout alone lacks the window
// manager, and says so once when it starts.
#include "core/SceneContext.h"
#include "desktop/DesktopComponentTypes.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/demo/DemoTypes.h"
#include "engine/host/HostBridge.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/GameComponentTypes.h"
#include "host/SDKManager.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zeph {

namespace {

// Registers every component type the shipped layouts use.
void RegisterTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    GameComponentTypes::Register(registry);
    engine::DemoTypes::Register(registry);
    DesktopComponentTypes::Register(registry);
}

// The errors of a log naming a manager a scene lacks.
std::vector<std::string> LackErrors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries()) {
        // Both conditions are needed: errors that open differently are other faults of the load,
        // and lack messages at another level are not counted. The matches stay in log order, which
        // matters because the tests compare whole lists.
        if (entry.level == engine::LogLevel::Error && entry.message.starts_with("Scene '")) {
            errors.push_back(entry.message);
        }
    }
    return errors;
}

}  // namespace

TEST(ShippedScenes, TheScenesTheGameRunsHoldEveryManagerTheirComponentsNeed) {
    RegisterTypes();
    // Each scene gets a new in-memory preference store, log capture and game, so what one scene
    // saved or logged cannot change the result of the next.
    for (const char* name : {"start", "main", "host_demo", "demo"}) {
        SCOPED_TRACE(name);
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        // Declared before the game, so it is already capturing when the load writes its errors,
        // and it is destroyed after the game.
        engine::LogCapture log;
        engine::Game game;
        ASSERT_TRUE(game.Scenes().LoadSceneNow(name));
        // Comparing with an empty list rather than counting makes a failure print the lack
        // messages themselves.
        EXPECT_EQ(LackErrors(log), std::vector<std::string>{});
        EXPECT_TRUE(SceneContext::Check(game.Scenes()).empty());
    }
}

// One capture spans both loads in the same game, so a manager missing after the change from start
// to main shows up as well as one missing in either scene by itself.
TEST(ShippedScenes, TheMainSceneAfterTheStartSceneHoldsEveryManager) {
    RegisterTypes();
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    engine::LogCapture log;
    engine::Game game;
    ASSERT_TRUE(game.Scenes().LoadSceneNow("start"));
    ASSERT_TRUE(game.Scenes().LoadSceneNow("main"));
    EXPECT_EQ(LackErrors(log), std::vector<std::string>{});
}

TEST(ShippedScenes, AWindowsLayoutAloneLacksTheWindowManagerOnce) {
    RegisterTypes();
    const std::vector<std::pair<const char*, const char*>> windows = {
        {"ui_quit", "Scene 'ui_quit' has no UIManager, needed by QuitPage"},
        {"ui_tipsView", "Scene 'ui_tipsView' has no UIManager, needed by TipsPage"},
    };
    for (const auto& [name, error] : windows) {
        SCOPED_TRACE(name);
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::LogCapture log;
        engine::Game game;
        ASSERT_TRUE(game.Scenes().LoadSceneNow(name));
        // The scene runs on after its load, so the one-element list below fails in two ways: when
        // the error never comes and when it is repeated as the scene runs.
        game.RunFixed(2);
        EXPECT_EQ(LackErrors(log), std::vector<std::string>{error});
    }
}

// A layout the test writes itself, with the errors its load must give. An empty lacking list means
// the load must report no missing manager.
struct LackCase {
    const char* scene;                 // the scene's name
    std::vector<std::string> types;    // one object per component type
    std::vector<std::string> lacking;  // the managers its start reports, by name
    const char* neededBy;              // the component type that needs them
};

TEST(ShippedScenes, AComponentInASceneWithoutItsManagersIsOneErrorPerManager) {
    RegisterTypes();
    // The order inside lacking counts, because the errors are compared as a list. The names stand
    // in byte order, with capitals before small letters, so SDKManager comes before SceneLoader.
    const std::vector<LackCase> cases = {
        {"bare_start",
         {"StartPage"},
         {"AudioManager", "DataManager", "IdAuthentic", "LocalizationManager", "NetWork",
          "SDKManager", "SceneLoader"},
         "StartPage"},
        {"bare_button", {"VideoDemoButton"}, {"SDKManager"}, "VideoDemoButton"},
        {"button_with_bridge", {"SDKManager", "VideoDemoButton"}, {}, "VideoDemoButton"},
        {"bare_client", {"NetWork"}, {}, "NetWork"},
    };
    for (const LackCase& c : cases) {
        SCOPED_TRACE(c.scene);
        std::string objects;
        for (const std::string& type : c.types) {
            // The comma goes in front of each object but the first. Types SDKManager and
            // VideoDemoButton give two objects parted by one comma, each named after its type and
            // carrying that single component.
            objects += std::string(objects.empty() ? "" : ",") + R"({"name":")" + type +
                       R"(","components":[{"type":")" + type + R"("}]})";
        }
        zeph_test::TempAssets assets{"layouts"};
        // The file must exist before LoadSceneNow asks for it, and its name must be the scene's:
        // the case bare_client is written to layouts/bare_client.json.
        assets.Write("layouts/" + std::string(c.scene) + ".json",
                     R"({"objects":[)" + objects + "]}");
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::LogCapture log;
        engine::Game game;
        ASSERT_TRUE(game.Scenes().LoadSceneNow(c.scene));
        std::vector<std::string> expected;
        // For bare_button this builds the single line "Scene 'bare_button' has no SDKManager,
        // needed by VideoDemoButton". Cases without lacking managers leave the list empty.
        for (const std::string& manager : c.lacking) {
            expected.push_back("Scene '" + std::string(c.scene) + "' has no " + manager +
                               ", needed by " + c.neededBy);
        }
        EXPECT_EQ(LackErrors(log), expected);
    }
}

TEST(ShippedScenes, TheHostsAnswersReachTheBridgeInEveryScene) {
    RegisterTypes();
    // The name comes from the desktop host's own settings, so changing it there without renaming
    // the bridge's object in the layouts makes this test fail.
    const std::string receiver = DesktopHostSettings::Load().receiver;
    const std::vector<std::string> files = engine::Resources::List("layouts");
    // Without this check an empty folder listing would skip the loop below.
    ASSERT_FALSE(files.empty());
    int scenesWithBridge = 0;
    for (const std::string& file : files) {
        // Drops the five characters of the extension, main.json becoming main. This relies on the
        // listing giving plain file names that end in .json.
        const std::string name = file.substr(0, file.size() - 5);
        SCOPED_TRACE(name);
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::LogCapture log;
        engine::Game game;
        ASSERT_TRUE(game.Scenes().LoadSceneNow(name));
        // A scene without the bridge has no object to receive the answers, so it is skipped and
        // not counted.
        if (!SDKManager::Instance()) {
            continue;
        }
        ++scenesWithBridge;
        // The host bridge is one shared object for the whole loop, so it is cleared before this
        // scene's messages are queued.
        engine::HostBridge::Shared().Clear();
        engine::HostBridge::Shared().SendMessage(receiver, "PlayFullScreenCallBack", "false");
        engine::HostBridge::Shared().SendMessage(receiver, "PlayVideoCallBack", "");
        engine::HostBridge::Shared().SendMessage(receiver, "WLoginCallBack", "");
        // The log can be judged only after this call, which hands the three messages to the scenes
        // of the current game.
        engine::HostBridge::Shared().Deliver(game.Scenes());
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Host callback"))
            << "an answer addressed to " << receiver << " was dropped";
    }
    // Guards against a pass by skipping: if Instance() were null in nearly every scene, the loop
    // would have checked next to nothing.
    EXPECT_GE(scenesWithBridge, 2) << "the main scene and the host demo carry the bridge";
}

}  // namespace zeph
