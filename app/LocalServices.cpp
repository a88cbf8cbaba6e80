/*
 * Runs the in-process services in two steps that share _options. Listen fills the options, has the
 * host take its ports and copies the resulting addresses into both settings objects; Open later
 * hands the same options to the same host.
 */
#include "LocalServices.h"

#include "config/BuildSettings.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/log/Log.h"
#include "services/ServicesHost.h"
#include "services/ServicesOptions.h"

#include <utility>

namespace zeph {

LocalServices::LocalServices() : _host(std::make_unique<services::ServicesHost>()) {}

// Defined here because the header only forward-declares the two owned types, and unique_ptr needs
// them complete to delete them.
LocalServices::~LocalServices() = default;

bool LocalServices::Listen(const std::filesystem::path& recordsFolder,
                           services::ServicesClock clock, BuildSettings& settings,
                           DesktopHostSettings& host, std::string& error) {
    _options = std::make_unique<services::ServicesOptions>();
    services::ServicesOptions& options = *_options;
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = settings.realNameAppSecret;
    // With an empty folder both file paths keep their defaults.
    if (!recordsFolder.empty()) {
        options.accountsFile = recordsFolder / "services-accounts.db";
        options.realNameFile = recordsFolder / "services-realname.db";
    }
    options.clock = std::move(clock);
    if (!_host->Listen(options, error)) {
        return false;
    }
    // Reached only once the host listens, so a failed Listen leaves both settings objects
    // unchanged.
    const services::ServicesAddresses& addresses = _host->Addresses();
    settings.gameServerUrl = addresses.gameServerUrl;
    settings.realNameUrl = addresses.realNameUrl;
    settings.versionUrl = addresses.versionUrl;
    settings.ipLookupUrl = addresses.ipLookupUrl;
    host.versionUrl = addresses.versionUrl;
    engine::Log::Info("Local services on " + addresses.gameServerUrl + " and " +
                      addresses.realNameUrl);
    return true;
}

bool LocalServices::Open(std::string& error) {
    // Null options mean that Listen has not been called yet.
    if (!_options) {
        error = "the services do not listen";
        return false;
    }
    return _host->Open(*_options, error);
}

std::vector<services::Payment> LocalServices::Payments(const std::string& playerId) const {
    return _host->Running() ? _host->Server().Payments(playerId) : std::vector<services::Payment>{};
}

}  // namespace zeph
