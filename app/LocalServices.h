#pragma once

#include "services/Payment.h"
#include "services/ServicesClock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace services {
class ServicesHost;
struct ServicesOptions;
}  // namespace services

namespace zeph {

struct BuildSettings;
struct DesktopHostSettings;

// The local services the game runs in-process when no settings file names remote ones: the
// game server, the version and table documents, the IP lookup and the real-name service on free
// loopback ports, their records kept in the player data folder (or in memory). Listen takes the
// ports and points the settings (and the desktop host's version address) at them at once; Open
// then opens the records (on a thread of the caller's, while the scene is built), and the
// requests that arrive before wait for it.
class LocalServices {
public:
    LocalServices();
    // Stops the services.
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Takes the services' ports for the keys of `settings`, keeping their records in
    // `recordsFolder` (in memory when it is empty) and dating them by `clock`, and points
    // `settings` and `host` at them; false and the reason when they cannot.
    bool Listen(const std::filesystem::path& recordsFolder, services::ServicesClock clock,
                BuildSettings& settings, DesktopHostSettings& host, std::string& error);
    // Opens the records and the tables, once, after Listen (on any thread); false and the
    // reason when they cannot be opened.
    bool Open(std::string& error);
    // The payments the game server made to a player, oldest first; none while not started.
    std::vector<services::Payment> Payments(const std::string& playerId) const;

private:
    std::unique_ptr<services::ServicesHost> _host;        // the running services
    std::unique_ptr<services::ServicesOptions> _options;  // what Listen was given, for Open
};

}  // namespace zeph
