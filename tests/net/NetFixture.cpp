/*
 * Runs a game and a loopback HTTP server side by side, so tests can drive real transfers frame by
 * frame. SetUp starts the server first because the component's address needs its port. The
 * server's handler records requests and reads the answer and the delay filter, while tests set or
 * copy them, so those three fields are touched only under _mutex.
 */
#include "NetFixture.h"

#include "config/BuildSettings.h"
#include "engine/http/Http.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "net/Cryption.h"

#include <chrono>
#include <thread>

namespace zeph {

void NetFixture::SetUp() {
    BuildSettings settings;
    settings.messageKey = kTestMessageKey;
    BuildSettings::SetCurrent(settings);
    std::string error;
    // Port 0 lets the system pick a free port, which is read back below for the address.
    ASSERT_TRUE(server.Start(0, error)) << error;
    game.SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    engine::GameObject* object = game.Scenes().Active().CreateObject("net");
    net = object->AddComponent<NetWork>();
    net->Url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    net->Timeout = 600;
    game.Step();
}

void NetFixture::TearDown() {
    server.Stop();
}

void NetFixture::Answer(services::HttpServerResponse response) {
    std::lock_guard lock(_mutex);
    _answer = std::move(response);
}

void NetFixture::AnswerEncrypted(const std::string& key, const std::string& envelope) {
    Answer({.status = 200, .body = *Cryption(key).ConductEncryption(envelope)});
}

void NetFixture::DelayOnly(std::string part) {
    std::lock_guard lock(_mutex);
    _delayedPart = std::move(part);
}

bool NetFixture::Delayed(const services::HttpServerRequest& request) {
    std::lock_guard lock(_mutex);
    return _delayedPart.empty() || request.target.find(_delayedPart) != std::string::npos;
}

std::vector<services::HttpServerRequest> NetFixture::Received() {
    std::lock_guard lock(_mutex);
    return _received;
}

void NetFixture::RunUntil(const std::function<bool()>& done) {
    // A guard against hanging, not a timing check: real transfers need real time.
    for (int i = 0; i < 5000 && !done(); ++i) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves only this function, so the calling test carries on. The condition
    // is evaluated once more here and must bear repeated calls.
    ASSERT_TRUE(done()) << "the condition did not hold in time";
}

void NetFixture::RunUntilAnswered(std::size_t count) {
    // The server records a request before its answer travels back, so the count alone would stop
    // too early. It covers the whole test: one message after a connect needs 2.
    RunUntil([&] { return Received().size() >= count && net->PendingCount() == 0; });
}

}  // namespace zeph
