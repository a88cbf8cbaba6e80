/*
 * Runs the local services beside a game whose client talks to them over HTTP. SetUp puts the
 * settings, preferences and tables in place, starts the services, and then adds the components
 * that use them. Answers come in through the HttpPoll hook, so waiting means stepping the game:
 * RunUntil does this, and WatchVideos and ConnectPlayer build on it. Account asks the server
 * object directly, without HTTP.
 */
#include "ServicesFixture.h"

#include "config/BuildSettings.h"
#include "config/TableManager.h"
#include "engine/http/Http.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "host/SDKManager.h"
#include "player/PlayerData.h"
#include "tests/support/TestSaveKey.h"

#include <chrono>
#include <thread>

namespace zeph {

void ServicesFixture::SetUp() {
    BuildSettings settings;
    settings.saveKey = zeph_test::kTestSaveKey;
    settings.messageKey = "5f3a9c1e7b2d4086";
    BuildSettings::SetCurrent(settings);
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    TableManager::Init(false);

    // Client and services must hold the same message key, so it is copied from the settings, not
    // written twice.
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
    // A failed ASSERT leaves only the function it stands in; the wrapper makes SetUp stop too.
    ASSERT_NO_FATAL_FAILURE(RestartServices());

    game.SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    engine::GameObject* object = game.Scenes().Active().CreateObject("services");
    sdk = object->AddComponent<SDKManager>();
    data = object->AddComponent<DataManager>();
    net = object->AddComponent<NetWork>();
    net->Url = services->Addresses().gameServerUrl;
    net->Timeout = 600;
    ASSERT_TRUE(data->Init());
    game.Step();
}

void ServicesFixture::TearDown() {
    services->Stop();
}

void ServicesFixture::RestartServices() {
    // SetUp also comes here, before a first start and while net is still null.
    services->Stop();
    std::string error;
    ASSERT_TRUE(services->Start(options, error)) << error;
    if (net) {
        net->Url = services->Addresses().gameServerUrl;
    }
}

void ServicesFixture::RestartServicesOnTheirPort() {
    const std::string address = services->Addresses().gameServerUrl;
    // Takes the digits between the last colon and the closing slash: in "host:8080/" the colon is
    // at 4 and the size 10, so 10 - 4 - 2 = 4 characters.
    const auto port = static_cast<std::uint16_t>(
        std::stoi(address.substr(address.rfind(':') + 1, address.size() - address.rfind(':') - 2)));
    services->Stop();
    options.port = port;
    std::string error;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool started = services->Start(options, error);
    while (!started && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        started = services->Start(options, error);
    }
    // Reset before the checks, so a later restart picks a free port again even if this one failed.
    options.port = 0;
    ASSERT_TRUE(started) << error;
    ASSERT_EQ(services->Addresses().gameServerUrl, address);
}

void ServicesFixture::WatchVideos(SyncAdType kind, int videos) {
    // One after another, as a player watches them.
    for (int i = 0; i < videos; ++i) {
        net->ReportWatchedVideo(AAdInfo{}, kind);
        RunUntil([&] { return net->PendingCount() == 0; });
    }
}

void ServicesFixture::RunUntil(const std::function<bool()>& done) {
    // A guard against hanging, not a timing check: real transfers need real time.
    for (int i = 0; i < 5000 && !done(); ++i) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "the condition did not hold in time";
}

bool ServicesFixture::ConnectPlayer() {
    std::optional<bool> result;
    net->Connect(data->Player().GUID, [&](bool ok) { result = ok; });
    RunUntil([&] { return result.has_value(); });
    return result.value_or(false);
}

services::ServerAccount ServicesFixture::Account() const {
    const auto account = services->Server().Account(data->Player().GUID);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(account) << "the server has no account of the player";
    return account.value_or(services::ServerAccount{});
}

}  // namespace zeph
