#pragma once

#include "desktop/AdOverlay.h"
#include "desktop/AnalyticsLog.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/host/HostActivity.h"
#include "engine/scene/Handle.h"
#include "host/AAdInfo.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace engine {
class Game;
}

namespace zeph {

// The stand-in for the host application on the desktop: every host method, answered from the
// settings. Advertisements show as overlays over the game (a rewarded video counts down and
// answers with an impression record; closing it early is a failed video), the WeChat login
// answers with the account of the settings or fails without one, analytics go to a log file.
// With the behaviour "fail" videos, full-screen ads and logins fail at once; with "never" they
// are never answered. Install makes it the game's host.
class DesktopHost : public engine::HostActivity {
public:
    // The advertisements it shows, one overlay of each at most.
    enum class Ad { RewardVideo, FullScreen, Feed, Banner, Interstitial };

    // A host over `game` with these answers, writing analytics to `analyticsFile` (empty: none).
    DesktopHost(engine::Game& game, DesktopHostSettings settings,
                std::filesystem::path analyticsFile);
    // Uninstalls it when installed.
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Makes it the host of HostBridge::Shared() and delivers its callbacks in each frame.
    void Install();
    // Undoes Install (callbacks not yet delivered are dropped).
    void Uninstall();

    // The overlay of an advertisement shown now, or nullptr.
    AdOverlay* Showing(Ad ad) const;
    // The answers it gives.
    const DesktopHostSettings& Settings() const { return _settings; }
    // The device's identifier from the settings.
    std::string DeviceUniqueIdentifier() const override { return _settings.deviceId; }

    // Draws the impression records from a generator of this seed from now on (a seeded session
    // repeats them); by default the generator is seeded from the system's cryptographic source.
    void SeedDraws(std::uint32_t seed) { _draws.seed(seed); }
    // A plausible impression record of a rewarded video of this purpose, drawn from the host's
    // own generator.
    AAdInfo Impression(std::int32_t adType);

protected:
    // Runs the method of this name.
    std::optional<engine::HostValue> Invoke(std::string_view method,
                                            const engine::HostArgs& args) override;

private:
    // One host method: runs it with arguments already checked.
    using Method = std::function<engine::HostValue(const engine::HostArgs&)>;
    // A method and the kinds of its arguments (variant indices of HostValue).
    struct Entry {
        std::vector<std::size_t> kinds;  // expected argument kinds, in order
        Method run;                      // the method
    };

    // Fills the method table.
    void AddMethods();
    // Adds an analytics method taking arguments of these kinds.
    void AddAnalytics(const std::string& name, std::vector<std::size_t> kinds);
    // Queues a callback to the receiver object.
    void Answer(const std::string& method, std::string payload) const;
    // Shows (or keeps) the overlay of an advertisement; `onEnd` runs when it ends.
    void Show(Ad ad, AdOverlay::EndAction onEnd = {});
    // Removes the overlay of an advertisement, when shown, without an answer.
    void Hide(Ad ad);
    // "playVideoAd": plays a rewarded video of this purpose.
    void PlayVideo(std::int32_t adType);
    // "playFullScreen": plays a full-screen ad.
    void PlayFullScreen();
    // "wLogin": logs into WeChat.
    void LogIn() const;

    engine::Game& _game;                                 // the game the overlays are drawn in
    DesktopHostSettings _settings;                       // the answers
    AnalyticsLog _analytics;                             // where analytics events go
    std::map<std::string, Entry, std::less<>> _methods;  // methods by name
    std::array<engine::Handle<AdOverlay>, 5> _overlays;  // overlay of each Ad shown now
    std::mt19937 _draws;                                 // the impression records' draws
    bool _installed = false;                             // the game's host now
};

}  // namespace zeph
