#include "LocalServices.h"

#include "config/BuildSettings.h"
#include "engine/log/Log.h"
#include "host/DesktopHostSettings.h"
#include "services/ServicesHost.h"
#include "services/ServicesOptions.h"

namespace zeph {

LocalServices::LocalServices() : _host(std::make_unique<services::ServicesHost>()) {}

LocalServices::~LocalServices() = default;

bool LocalServices::Start(const std::optional<std::filesystem::path>& dataFolder,
                          BuildSettings& settings, DesktopHostSettings& host, std::string& error) {
    services::ServicesOptions options;
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = settings.realNameAppSecret;
    if (dataFolder) {
        options.accountsFile = *dataFolder / "services-accounts.db";
        options.realNameFile = *dataFolder / "services-realname.db";
    }
    if (!_host->Start(options, error)) {
        return false;
    }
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

}  // namespace zeph
