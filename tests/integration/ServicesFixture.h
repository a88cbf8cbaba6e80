#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "net/NetWork.h"
#include "player/DataManager.h"
#include "services/ServicesHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zeph {

class SDKManager;

// The local services run in-process on a free loopback port, and a game whose NetWork talks to
// them over real HTTP, with the host bridge (no host application) and a DataManager holding a
// fresh player record.
class ServicesFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stops the services and starts them again with `options` (on new free ports), pointing
    // the NetWork at them.
    void RestartServices();
    // Stops the services and starts them again with `options` on the port they had, the game
    // still pointing at it (waiting for another test to let go of the freed port).
    void RestartServicesOnTheirPort();
    // Reports `videos` watched videos of `kind`, one after another, until the server counted
    // them.
    void WatchVideos(SyncAdType kind, int videos);
    // Runs frames until `done` holds; fails the test when it does not within a few seconds.
    void RunUntil(const std::function<bool()>& done);
    // Connects with the player record's GUID; true when it succeeded.
    bool ConnectPlayer();
    // The server's account of the player, which must exist.
    services::ServerAccount Account() const;

    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
    services::ServicesOptions options;  // the services' options: loopback, free ports, memory
    std::unique_ptr<services::ServicesHost> services = std::make_unique<services::ServicesHost>();
    engine::Game game;
    NetWork* net = nullptr;
    DataManager* data = nullptr;
    SDKManager* sdk = nullptr;
};

}  // namespace zeph
