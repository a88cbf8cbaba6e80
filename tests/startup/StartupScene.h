#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "services/HttpServer.h"
#include "services/ServicesHost.h"
#include "services/ServicesOptions.h"
#include "startup/StartPage.h"

#include <gtest/gtest.h>

#include <chrono>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeph {

class IdPage;

// The real start scene, headless on the fixed clock, with an in-memory preference store, the
// desktop host stand-in and the local services on free loopback ports. A test sets the host's
// switches and the services' options, then launches and drives the scene by frames and clicks.
class StartupScene : public testing::Test {
protected:
    // Adult and minor ID-card numbers with valid check characters (born 1990 and 2015).
    static constexpr const char* kAdultId = "110105199003071239";
    static constexpr const char* kMinorId = "110105201501011239";

    void SetUp() override;
    void TearDown() override;

    // Starts the local services with `options` (their keys filled in); the settings and the
    // host's version address point at them. A fixed port another test holds for the moment is
    // tried again for up to `retryFor`.
    void StartServices(std::chrono::seconds retryFor = std::chrono::seconds(0));
    // Stops the local services (their addresses stay in the settings).
    void StopServices();
    // Builds the start scene and runs its first frame.
    void Launch();
    // Runs frames until `done` holds or a bounded number of frames passed; true when it held.
    bool RunUntil(const std::function<bool()>& done);
    // Runs frames until the main scene is loaded, the start-up waits for the player (a tip or
    // the ID panel shown) or the game quits.
    void RunUntilSettled();

    // The start page while the start scene is loaded, else nullptr.
    StartPage* Page() const;
    // The ID panel while the start scene is loaded, else nullptr.
    IdPage* Panel() const;
    // True when the tip panel is shown with the text of `key`.
    bool TipShows(std::string_view key) const;
    // True once the main scene is loaded.
    bool InMain() const;
    // Presses a button of the start scene by its path.
    void Press(std::string_view path);
    // Types a name and a number into the ID panel, presses its OK and runs frames until the
    // answer closed the panel.
    void Submit(const std::string& name, const std::string& id);

    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
    services::ServicesOptions options;  // what the services start with
    DesktopHostSettings host;           // what the host stand-in answers
    std::unique_ptr<engine::Game> game;
    std::unique_ptr<DesktopHost> desktop;
    services::ServicesHost servicesHost;
    std::vector<StartPage::State> visited;  // the states the start page entered
    int frames = 0;                         // frames run since the launch
};

}  // namespace zeph
