/*
 * Carries the services as a process from arguments to exit status. Main parses the flags, adds the
 * keys from the build settings, starts the host and sleeps until a signal handler sets a flag. A
 * failure on the way is written to standard error and gives a nonzero status; a signal while
 * serving leads to an orderly Stop and status 0.
 */
#include "services/ServicesProgram.h"

#include "config/BuildSettings.h"
#include "services/PostgresStores.h"
#include "services/ServicesCommandLine.h"
#include "services/ServicesHost.h"

#include <csignal>
#include <iostream>
#include <optional>

#include <unistd.h>

namespace services {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int /*signal*/) {
    // Little else is allowed in a signal handler, so the actual stopping is left to Main.
    g_stop = 1;
}

}  // namespace

int ServicesProgram::Main(const std::vector<std::string>& arguments) {
    std::string error;
    const auto line = ServicesCommandLine::Parse(arguments, error);
    if (!line) {
        std::cerr << "zeph-services: " << error << "\n" << ServicesCommandLine::Usage();
        return kExitUsage;
    }
    if (line->help) {
        std::cout << ServicesCommandLine::Usage();
        return 0;
    }
    const auto settings = zeph::BuildSettings::Load(
        line->settingsFile.empty() ? std::nullopt : std::optional(line->settingsFile));
    if (!settings) {
        std::cerr << "zeph-services: cannot read the build settings (see the log)\n";
        return kExitError;
    }
    ServicesOptions options = line->options;
    options.messageKey = settings->messageKey;
    options.realNameAppSecret = settings->realNameAppSecret;
    // Comes before Start, which opens the stores.
    PostgresStores::Install();
    ServicesHost host;
    if (!host.Start(options, error)) {
        std::cerr << "zeph-services: " << error << "\n";
        return kExitError;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const ServicesAddresses& at = host.Addresses();
    std::cout << "zeph-services game server " << at.gameServerUrl << "\n"
              << "zeph-services version     " << at.versionUrl << "\n"
              << "zeph-services IP lookup   " << at.ipLookupUrl << "\n"
              << "zeph-services real-name   " << at.realNameUrl << std::endl;
    while (!g_stop) {
        // Returns after any handled signal, so the loop checks the flag again.
        pause();
    }
    host.Stop();
    return 0;
}

}  // namespace services
