// The generic host bridge: typed calls by method name and callbacks delivered to named objects
// at the start of a frame.
#include "engine/host/HostActivity.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostReceiver.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HostArgs;
using engine::HostValue;
using engine::LogLevel;

// A host with a fixed answer per method; "explode" throws.
class TableHost : public engine::HostActivity {
public:
    // The transparent comparison lets Invoke search with a string_view without building a string
    // first.
    std::map<std::string, HostValue, std::less<>> answers;  // answer by method

    std::string DeviceUniqueIdentifier() const override { return "table"; }

protected:
    // An empty optional means that there is no such method. That differs from a stored monostate,
    // which is a method that exists but answers nothing.
    std::optional<HostValue> Invoke(std::string_view method, const HostArgs&) override {
        if (method == "explode") {
            throw std::runtime_error("host exploded");
        }
        const auto found = answers.find(method);
        return found == answers.end() ? std::nullopt : std::optional<HostValue>(found->second);
    }
};

TEST(HostActivity, TypedCallsGiveTheAnswerOfTheRightKindOnly) {
    TableHost host;
    host.answers = {{"getVersion", std::int32_t{7}},
                    {"auditTime", std::string("2030-01-01")},
                    {"checkAudit", true},
                    {"nothing", std::monostate{}}};
    engine::LogCapture log;
    EXPECT_EQ(host.Call<std::int32_t>("getVersion"), 7);
    EXPECT_EQ(host.Call<std::string>("auditTime"), "2030-01-01");
    EXPECT_EQ(host.Call<bool>("checkAudit"), true);
    // An untyped call accepts an answer without a value; the same method fails below when a number
    // is asked for.
    EXPECT_TRUE(host.Call("nothing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    struct Case {
        std::optional<std::int32_t> answer;  // what the typed call gives
        const char* logged;                  // the error it logs
    };
    // Each method is called for a 32-bit number. Two answer another kind, one does not exist and
    // one throws, and each gives an empty result with its own error.
    const std::map<std::string, Case> failures = {
        {"auditTime", {std::nullopt, "answered a value of kind string"}},
        {"nothing", {std::nullopt, "answered a value of kind nothing"}},
        {"missing", {std::nullopt, "no such method"}},
        {"explode", {std::nullopt, "host exploded"}},
    };
    for (const auto& [method, expected] : failures) {
        // Cleared each round, so a reason can only be found if this method logged it.
        log.Clear();
        EXPECT_EQ(host.Call<std::int32_t>(method), expected.answer) << method;
        EXPECT_TRUE(log.Contains(LogLevel::Error, expected.logged)) << method;
    }
    EXPECT_FALSE(host.Call("missing"));
    // The exception of the host does not reach the caller; it becomes a logged error and a false
    // result.
    EXPECT_FALSE(host.Call("explode"));
}

// Records the callbacks it takes ("Ping", "Chain", "Throw") and its frames.
class Listener : public engine::Component, public engine::HostReceiver {
public:
    // Must be set before the first frame or callback, because both write through it unchecked. The
    // listeners share one journal, which makes the order across objects visible.
    std::vector<std::string>* journal = nullptr;  // what happened, in order

    // The result tells the bridge whether the callback was taken: false leads to a warning, and an
    // exception is logged as an error. "Chain" sends a "Ping" to its own object and then falls
    // through, so it is journaled like a plain "Ping".
    bool OnHostMessage(std::string_view method, const std::string& payload) override {
        if (method == "Throw") {
            throw std::runtime_error("handler failed");
        }
        if (method == "Chain") {
            engine::HostBridge::Shared().SendMessage(Object().Name(), "Ping", "chained");
        } else if (method != "Ping") {
            return false;
        }
        journal->push_back(Object().Name() + ":" + payload);
        return true;
    }

protected:
    // Marks the frame in the journal, so a test can see whether callbacks came before or after the
    // updates.
    void Update(float) override { journal->push_back("update"); }
};

class HostBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        Add(game.Scenes().Active().CreateObject("Receiver"));
        engine::GameObject* parent = game.Scenes().Active().CreateObject("Parent");
        Add(parent->CreateChild("Child"));
        engine::GameObject* hidden = game.Scenes().Active().CreateObject("Hidden");
        Add(hidden);
        // An inactive object neither updates nor takes callbacks, though it has a listener like
        // the others.
        hidden->SetActive(false);
        bridge.Attach(game);
    }
    void TearDown() override {
        // The bridge is shared and outlives this game, so it must let go of the game before that
        // is destroyed. Clear then drops callbacks still waiting, such as the one the last test
        // leaves, which would otherwise turn up in the next test.
        engine::HostBridge::Detach(game);
        bridge.Clear();
    }
    void Add(engine::GameObject* object) { object->AddComponent<Listener>()->journal = &journal; }
    // The journal without the frame entries.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const std::string& entry : journal) {
            if (entry != "update") {
                messages.push_back(entry);
            }
        }
        return messages;
    }

    engine::HostBridge& bridge = engine::HostBridge::Shared();
    engine::Game game;
    std::vector<std::string> journal;
};

TEST_F(HostBridgeTest, CallbacksReachTheNamedObjectBeforeTheFrameUpdates) {
    // One frame runs ahead and its entries are cleared, so the journal holds only what follows.
    game.RunFixed(1);
    journal.clear();
    bridge.SendMessage("Receiver", "Ping", "1");
    // The full path and the bare name both reach the same child, which is journaled as "Child"
    // each time.
    bridge.SendMessage("Parent/Child", "Ping", "2");
    bridge.SendMessage("Child", "Ping", "3");
    EXPECT_EQ(bridge.Pending(), 3u);
    EXPECT_TRUE(journal.empty());  // nothing is delivered outside a frame
    game.Step();
    // The two updates come from Receiver and Child; the hidden listener adds none.
    const std::vector<std::string> expected = {"Receiver:1", "Child:2", "Child:3", "update",
                                               "update"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(bridge.Pending(), 0u);
}

TEST_F(HostBridgeTest, UndeliverableCallbacksAreLoggedAndDropped) {
    engine::LogCapture log;
    // Four ways to fail: no such object, an inactive object, a method nobody takes and a handler
    // that throws. The fifth callback arrives all the same, so a failure does not stop the rest of
    // the queue.
    bridge.SendMessage("Nobody", "Ping", "x");
    bridge.SendMessage("Hidden", "Ping", "x");
    bridge.SendMessage("Receiver", "Unknown", "x");
    bridge.SendMessage("Receiver", "Throw", "x");
    bridge.SendMessage("Receiver", "Ping", "after");
    game.Step();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Receiver:after"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no active object named Nobody"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no active object named Hidden"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing on Receiver takes it"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler failed"));
    EXPECT_EQ(bridge.Pending(), 0u);
}

TEST_F(HostBridgeTest, ACallbackSentDuringDeliveryWaitsForTheNextFrame) {
    bridge.SendMessage("Receiver", "Chain", "first");
    game.Step();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Receiver:first"});
    // The chained callback was queued during delivery and is left for the next frame. A handler
    // that keeps sending to itself therefore cannot hold up a single frame forever.
    EXPECT_EQ(bridge.Pending(), 1u);
    game.Step();
    const std::vector<std::string> expected = {"Receiver:first", "Receiver:chained"};
    EXPECT_EQ(Messages(), expected);
}

TEST_F(HostBridgeTest, CallbacksFromOtherThreadsArriveInTheirOrder) {
    constexpr int kEach = 200;
    auto send = [this](const std::string& prefix) {
        for (int i = 0; i < kEach; ++i) {
            bridge.SendMessage("Receiver", "Ping", prefix + std::to_string(i));
        }
    };
    std::thread a(send, "a");
    std::thread b(send, "b");
    // Both threads must be done before the frame, so that all 400 callbacks are waiting when it
    // starts.
    a.join();
    b.join();
    game.Step();
    std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u * kEach);
    int nextA = 0;
    int nextB = 0;
    for (const std::string& message : messages) {
        const std::string payload = message.substr(std::string("Receiver:").size());
        // The threads may interleave in any way, so each prefix has its own counter.
        // "Receiver:a17" gives the payload "a17", which must meet nextA at 17; the reference then
        // moves that counter on to 18.
        int& next = payload[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(payload.substr(1), std::to_string(next));
        ++next;
    }
}

TEST_F(HostBridgeTest, DetachedGamesDeliverNothing) {
    // TearDown detaches the same game again, so a second Detach has to do no harm.
    engine::HostBridge::Detach(game);
    bridge.SendMessage("Receiver", "Ping", "x");
    game.RunFixed(3);
    EXPECT_TRUE(Messages().empty());
    // Without a game the callback stays in the queue instead of being dropped.
    EXPECT_EQ(bridge.Pending(), 1u);
}

}  // namespace
