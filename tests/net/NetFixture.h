#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "net/NetWork.h"
#include "services/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zeph {

// The built-in message key of these tests.
inline constexpr const char* kTestMessageKey = "5f3a9c1e7b2d4086";

// A game with a NetWork component talking to a loopback server that records every request and
// answers what the test sets.
class NetFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets what the server answers from now on.
    void Answer(services::HttpServerResponse response);
    // Sets the server to answer `envelope` encrypted with `key`.
    void AnswerEncrypted(const std::string& key, const std::string& envelope);
    // A copy of the requests received so far.
    std::vector<services::HttpServerRequest> Received();
    // Runs frames until `done` holds; fails the test when it does not within a few seconds.
    void RunUntil(const std::function<bool()>& done);
    // Runs frames until the server has received `count` requests and every message is done.
    void RunUntilAnswered(std::size_t count);

    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
    engine::Game game;
    NetWork* net = nullptr;
    std::atomic<int> answerDelayMs{0};  // how long the server waits before it answers
    services::HttpServer server{[this](const services::HttpServerRequest& request) {
        if (Delayed(request)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(answerDelayMs.load()));
        }
        std::lock_guard lock(_mutex);
        _received.push_back(request);
        return _answer;
    }};
    // Makes only the requests whose target holds `part` wait answerDelayMs (empty: every one).
    void DelayOnly(std::string part);

private:
    // True when the server waits before answering `request`.
    bool Delayed(const services::HttpServerRequest& request);

    std::mutex _mutex;
    std::string _delayedPart;  // what a delayed request's target holds; empty: every one
    std::vector<services::HttpServerRequest> _received;
    services::HttpServerResponse _answer;
};

}  // namespace zeph
