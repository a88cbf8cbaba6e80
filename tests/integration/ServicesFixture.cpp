/*
 * Runs the client's SDKManager, DataManager and NetWork components against services started for
 * the test, over real HTTP. SetUp installs settings and preferences first, starts the services,
 * then creates the components and points NetWork at the server's address. Replies are polled by a
 * frame hook, so waiting means stepping the game, which RunUntil does.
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

    // Client and services must share this key to understand each other's messages.
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
    // A fatal assertion leaves only the function it is in; the wrapper makes SetUp stop as well.
    // `net` is still null here, so its address is set further down.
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
    services->Stop();
    std::string error;
    ASSERT_TRUE(services->Start(options, error)) << error;
    if (net) {
        // The address is read again because a restart may change it.
        net->Url = services->Addresses().gameServerUrl;
    }
}

void ServicesFixture::RunUntil(const std::function<bool()>& done) {
    // A guard against hanging, not a timing check: real transfers need real time.
    for (int i = 0; i < 5000 && !done(); ++i) {
        // Up to 5000 rounds with at least a millisecond of sleep each give a transfer about five
        // seconds or more.
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "the condition did not hold in time";
}

bool ServicesFixture::ConnectPlayer() {
    std::optional<bool> result;
    net->Connect(data->Player().GUID, [&](bool ok) { result = ok; });
    RunUntil([&] { return result.has_value(); });
    // A timeout also returns false, but RunUntil has then already failed the test.
    return result.value_or(false);
}

services::ServerAccount ServicesFixture::Account() const {
    const auto account = services->Server().Account(data->Player().GUID);
    EXPECT_TRUE(account) << "the server has no account of the player";
    // An empty account lets the test carry on after the failure recorded above.
    return account.value_or(services::ServerAccount{});
}

}  // namespace zeph
