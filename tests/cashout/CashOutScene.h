#pragma once

#include "AnswerLosingProxy.h"
#include "RewardScene.h"

#include "services/ServicesHost.h"
#include "tests/support/TempFolder.h"
#include "ui/FormatArg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeph {
class WithDrawToggle;
}

namespace zeph::test {

// The shipped main scene with its real cash-out windows, talking through an answer-losing proxy
// to the local services on loopback, which read the same small cash-out tables as the game:
// option 1 is 0.3 yuan once for 1 ad coin, option 2 is 1 yuan twice for 1 and then 2; target 1
// is 0.3 yuan once, filled by 0.6 a video, target 2 is 0.5 yuan twice, filled by 0.3.
class CashOutScene : public RewardScene {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the main scene for a player past the tutorial and connects to the services.
    void OpenConnected(const std::function<void(PlayerData&)>& prepare = {});
    // Binds the player's stored WeChat account at the server and waits for the answer.
    void Bind();
    // Reports counted videos (one ad coin each at the server) and takes the server's balances.
    void WatchVideos(int videos);
    // Runs frames in real time until `done` holds; fails the test when it does not in time.
    void WaitFor(const std::function<bool()>& done) const;
    // The text of the floating tip shown last.
    std::string Tip() const;
    // The localised format of a key.
    static std::string Text(std::string_view key, const std::vector<FormatArg>& args = {});
    // The option controls of the cash-out window shown, in table order.
    std::vector<WithDrawToggle*> Options() const;

    zeph_test::TempFolder tables;  // the services' copy of the tables
    services::ServicesHost services;
    std::unique_ptr<AnswerLosingProxy> proxy;
};

}  // namespace zeph::test
