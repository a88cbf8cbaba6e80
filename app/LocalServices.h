#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace services {
class ServicesHost;
}

namespace zeph {

struct BuildSettings;
struct DesktopHostSettings;

// The local services the game runs in-process when no settings file names remote ones: the
// game server, the version and table documents, the IP lookup and the real-name service on free
// loopback ports, their records kept in the player data folder. Start points the settings (and
// the desktop host's version address) at them.
class LocalServices {
public:
    LocalServices();
    // Stops the services.
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Starts the services with the keys of `settings`, keeping their records in `dataFolder`
    // (nullopt: in memory, for a player who is not the saved one), and points `settings` and
    // `host` at them; false and the reason when they cannot start.
    bool Start(const std::optional<std::filesystem::path>& dataFolder, BuildSettings& settings,
               DesktopHostSettings& host, std::string& error);

private:
    std::unique_ptr<services::ServicesHost> _host;  // the running services
};

}  // namespace zeph
