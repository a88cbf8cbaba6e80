// The host application's answers reach the host bridge in every shipped scene that has one: the
// bridge's object carries the name the desktop host addresses its callbacks to.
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

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {

TEST(ShippedScenes, TheHostsAnswersReachTheBridgeInEveryScene) {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    GameComponentTypes::Register(registry);
    engine::DemoTypes::Register(registry);
    DesktopComponentTypes::Register(registry);
    const std::string receiver = DesktopHostSettings::Load().receiver;
    const std::vector<std::string> files = engine::Resources::List("layouts");
    ASSERT_FALSE(files.empty());
    int scenesWithBridge = 0;
    for (const std::string& file : files) {
        const std::string name = file.substr(0, file.size() - 5);
        SCOPED_TRACE(name);
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::LogCapture log;
        engine::Game game;
        ASSERT_TRUE(game.Scenes().LoadSceneNow(name));
        if (!SDKManager::Instance()) {
            continue;
        }
        ++scenesWithBridge;
        engine::HostBridge::Shared().Clear();
        engine::HostBridge::Shared().SendMessage(receiver, "PlayFullScreenCallBack", "false");
        engine::HostBridge::Shared().SendMessage(receiver, "PlayVideoCallBack", "");
        engine::HostBridge::Shared().SendMessage(receiver, "WLoginCallBack", "");
        engine::HostBridge::Shared().Deliver(game.Scenes());
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Host callback"))
            << "an answer addressed to " << receiver << " was dropped";
    }
    EXPECT_GE(scenesWithBridge, 2) << "the main scene and the host demo carry the bridge";
}

}  // namespace zeph
