#pragma once

#include "AnswerLosingProxy.h"

#include "desktop/DesktopHost.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "player/PlayerData.h"
#include "services/ServicesHost.h"
#include "services/ServicesOptions.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace zeph {

class DataManager;
class NetWork;
class SDKManager;
class WeChatUtil;

// The kept services object (host bridge, data manager, server client, WeChatUtil) and a floating
// tip without texts (it shows the keys), on the desktop host stand-in, talking through an
// answer-losing proxy to the local services on loopback. The services read the same cash-out
// tables as the game, with small costs: option 1 is 0.3 yuan once for 1 ad coin, option 2 is
// 1 yuan twice for 1 and then 2 ad coins.
class WeChatFixture : public testing::Test {
protected:
    // The desktop stand-in's WeChat account.
    static constexpr const char* kOpenId = "open-7";
    static constexpr const char* kUserId = "user-7";

    void SetUp() override;
    void TearDown() override;

    // Runs frames until `done` holds; fails the test when it does not within a few seconds.
    void RunUntil(const std::function<bool()>& done);
    // Connects with the record's GUID; true when it succeeded.
    bool Connect();
    // Connects, binds through the host's login and connects again; true when bound.
    bool ConnectBound();
    // Reports counted videos (one ad coin each at the server) and takes the server's balances.
    void WatchVideos(int videos);
    // Gives the server the evidence a seven-day milestone rests on: the fewest videos it asks
    // for today, then a connect a day later on the services' clock.
    void EarnSevenDayEvidence();
    // The server's ad-coin balance for the player, asked over the wire (also stored locally).
    int ServerAdCoin();
    // Sends withdrawal `id` and runs until a handler ran: "paid" or "failed".
    std::string Withdraw(int id);
    // Polls the transfers (no game time passes) until the proxy passed `count` requests on.
    void WaitUntilForwarded(int count);
    // The text of the floating tip shown last ("" for none).
    std::string Tip() const;
    // The live player record.
    PlayerData& Player() const;
    // The player record as stored.
    PlayerData Stored() const;

    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
    std::unique_ptr<zeph_test::TempAssets> assets;
    std::atomic<int> serverDays{0};  // days the services' clock runs ahead of the wall clock
    services::ServicesOptions options;
    services::ServicesHost services;
    std::unique_ptr<AnswerLosingProxy> proxy;
    DesktopHostSettings hostSettings;
    std::unique_ptr<engine::Game> game;
    std::unique_ptr<DesktopHost> host;
    SDKManager* sdk = nullptr;
    DataManager* data = nullptr;
    NetWork* net = nullptr;
    WeChatUtil* wechat = nullptr;
};

}  // namespace zeph
