// A callback of the host application: the first line names the callback ("PlayVideoCallBack"),
// the rest is its text. Before each one a rewarded video, a full-screen advertisement and a
// WeChat login are under way, so every callback finds something to answer; it is then delivered
// through the host bridge in a frame of the host demo scene, as the host's answers arrive.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/BuildSettings.h"
#include "desktop/DesktopComponentTypes.h"
#include "engine/demo/DemoTypes.h"
#include "engine/host/HostActivity.h"
#include "engine/host/HostBridge.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/GameComponentTypes.h"
#include "host/SDKManager.h"
#include "player/PlayerStore.h"

#include <cstdlib>

namespace {

// A host application that takes every call and answers nothing.
class SilentHost : public engine::HostActivity {
public:
    std::string DeviceUniqueIdentifier() const override { return "fuzz-device"; }

protected:
    std::optional<engine::HostValue> Invoke(std::string_view, const engine::HostArgs&) override {
        return engine::HostValue{};
    }
};

// The host demo scene with its bridge, a player store in memory and the silent host.
struct HostScene {
    HostScene() {
        engine::LogCapture quiet;
        zeph::GameComponentTypes::Register(engine::ComponentRegistry::Shared());
        engine::DemoTypes::Register(engine::ComponentRegistry::Shared());
        zeph::DesktopComponentTypes::Register(engine::ComponentRegistry::Shared());
        engine::HostBridge::Shared().SetActivity(&host);
        engine::HostBridge::Shared().Attach(game);
        if (!game.Scenes().LoadSceneNow("host_demo") || !zeph::SDKManager::Instance()) {
            std::abort();
        }
        sdk = zeph::SDKManager::Instance();
        store = std::make_unique<zeph::PlayerStore>(*prefs, sdk, nullptr);
        store->Init(zeph::BuildSettings::Current().saveKey);
        sdk->SetPlayerStore(store.get());
        game.RunFixed(1);
    }

    SilentHost host;
    engine::Game game;
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    std::unique_ptr<zeph::PlayerStore> store;
    zeph::SDKManager* sdk = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    static HostScene scene;
    engine::LogCapture quiet;
    const auto [method, payload] =
        zeph::FuzzEnvironment::SplitFirstLine(zeph::FuzzEnvironment::Text(data, size));
    scene.store->Update(60);  // the advertisement cool-down of the last video runs out
    scene.sdk->PlayVideoAd(zeph::AdType::DoubleMoney, [] {});
    scene.sdk->PlayFullScreenAd([](bool) {});
    scene.sdk->WLogin([](const std::string&) {});
    engine::HostBridge::Shared().SendMessage("SDKManager", std::string(method),
                                             std::string(payload));
    scene.game.RunFixed(1);
    return 0;
}
