#include "StartupScene.h"

#include "config/BuildSettings.h"
#include "engine/http/Http.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/GameComponentTypes.h"
#include "net/NetWork.h"
#include "realname/IdAuthentic.h"
#include "realname/IdPage.h"
#include "ui/LocalizationManager.h"

#include <chrono>
#include <thread>

namespace zeph {

namespace {

// Wall time a start-up may take at most in a test (a guard against hanging). Frames run much
// faster than real time here, so the guard is in real time: a loaded machine answers late.
constexpr auto kMaxWait = std::chrono::seconds(30);
// Request time-outs of the test scenes in game seconds. The frames run on the fixed 1/60 s step
// without waiting for real time, so the scenes' own few seconds would pass in a few hundred
// milliseconds; the tests' services answer or refuse at once, and none waits for a time-out.
constexpr int kRequestTimeout = 600;

}  // namespace

void StartupScene::SetUp() {
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    std::optional<BuildSettings> settings = BuildSettings::Load(std::nullopt);
    ASSERT_TRUE(settings.has_value());
    BuildSettings::SetCurrent(*settings);
    GameComponentTypes::Register(engine::ComponentRegistry::Shared());
    host = DesktopHostSettings::Load();
    host.switches = {.checkAudit = false, .checkUpdate = true, .checkID = true};
    host.videoSeconds = 0;
    options.version.configVersion = 0;
    options.version.checkIds = true;
}

void StartupScene::TearDown() {
    desktop.reset();
    game.reset();
    servicesHost.Stop();
}

void StartupScene::StartServices(std::chrono::seconds retryFor) {
    BuildSettings settings = BuildSettings::Current();
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = settings.realNameAppSecret;
    std::string error;
    const auto deadline = std::chrono::steady_clock::now() + retryFor;
    bool started = servicesHost.Start(options, error);
    while (!started && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        started = servicesHost.Start(options, error);
    }
    ASSERT_TRUE(started) << error;
    const services::ServicesAddresses& addresses = servicesHost.Addresses();
    settings.gameServerUrl = addresses.gameServerUrl;
    settings.realNameUrl = addresses.realNameUrl;
    settings.versionUrl = addresses.versionUrl;
    settings.ipLookupUrl = addresses.ipLookupUrl;
    host.versionUrl = addresses.versionUrl;
    BuildSettings::SetCurrent(settings);
}

void StartupScene::StopServices() {
    servicesHost.Stop();
}

void StartupScene::Launch() {
    desktop.reset();  // the host of an earlier launch goes before its game
    game = std::make_unique<engine::Game>();
    desktop = std::make_unique<DesktopHost>(*game, host, "");
    desktop->Install();
    game->SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    ASSERT_TRUE(game->Scenes().LoadSceneNow("start"));
    ASSERT_NE(NetWork::Instance(), nullptr);
    ASSERT_NE(IdAuthentic::Instance(), nullptr);
    NetWork::Instance()->Timeout = kRequestTimeout;
    IdAuthentic::Instance()->Timeout = kRequestTimeout;
    frames = 0;
    RunUntil([] { return true; });
}

bool StartupScene::RunUntil(const std::function<bool()>& done) {
    // Real transfers need real time: each frame waits a little for the loopback answers.
    const auto deadline = std::chrono::steady_clock::now() + kMaxWait;
    while (std::chrono::steady_clock::now() < deadline && !game->QuitRequested()) {
        game->Step();
        ++frames;
        if (StartPage* page = Page()) {
            visited = page->Visited();
        }
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
}

void StartupScene::RunUntilSettled() {
    RunUntil([this] {
        const engine::GameObject* tip = game->Scenes().Active().Find("Start/TipPanel");
        return InMain() || (tip && tip->ActiveSelf()) ||
               (Panel() && Panel()->Object().ActiveSelf());
    });
}

StartPage* StartupScene::Page() const {
    engine::GameObject* start = game->Scenes().Active().Find("Start");
    return start ? start->GetComponent<StartPage>() : nullptr;
}

IdPage* StartupScene::Panel() const {
    engine::GameObject* panel = game->Scenes().Active().Find("Start/IdPanel");
    return panel ? panel->GetComponent<IdPage>() : nullptr;
}

bool StartupScene::TipShows(std::string_view key) const {
    const engine::GameObject* tip = game->Scenes().Active().Find("Start/TipPanel");
    const engine::GameObject* message =
        game->Scenes().Active().Find("Start/TipPanel/Panel/Message");
    const LocalizationManager* texts = LocalizationManager::Instance();
    return tip && message && texts && tip->ActiveSelf() &&
           message->GetComponent<engine::Text>()->text == texts->GetString(key);
}

bool StartupScene::InMain() const {
    return game->Scenes().Active().Name() == "main";
}

void StartupScene::Press(std::string_view path) {
    engine::GameObject* object = game->Scenes().Active().Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->Press();
}

void StartupScene::Submit(const std::string& name, const std::string& id) {
    ASSERT_NE(Panel(), nullptr);
    Panel()->txtName->SetContent(name);
    Panel()->txtId->SetContent(id);
    Panel()->btnSure->Press();
    RunUntil([this] { return InMain() || !Panel() || !Panel()->Object().ActiveSelf(); });
}

}  // namespace zeph
