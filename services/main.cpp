// zeph-services: the local services of the game, on loopback ports unless told otherwise.
// See ServicesCommandLine::Usage() (zeph-services --help) for the flags. The keys come from the
// build settings, found as the game finds them. Runs until SIGINT or SIGTERM.
#include "config/BuildSettings.h"
#include "services/ServicesCommandLine.h"
#include "services/ServicesHost.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int /*signal*/) {
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = services::ServicesCommandLine::Parse(
        std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "zeph-services: " << error << "\n" << services::ServicesCommandLine::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << services::ServicesCommandLine::Usage();
        return 0;
    }
    const auto settings = zeph::BuildSettings::Load(
        line->settingsFile.empty() ? std::nullopt : std::optional(line->settingsFile));
    if (!settings) {
        std::cerr << "zeph-services: cannot read the build settings (see the log)\n";
        return 1;
    }
    services::ServicesOptions options = line->options;
    options.messageKey = settings->messageKey;
    options.realNameAppSecret = settings->realNameAppSecret;
    services::ServicesHost host;
    if (!host.Start(options, error)) {
        std::cerr << "zeph-services: " << error << "\n";
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const services::ServicesAddresses& at = host.Addresses();
    std::cout << "zeph-services game server " << at.gameServerUrl << "\n"
              << "zeph-services version     " << at.versionUrl << "\n"
              << "zeph-services IP lookup   " << at.ipLookupUrl << "\n"
              << "zeph-services real-name   " << at.realNameUrl << std::endl;
    while (!g_stop) {
        pause();
    }
    host.Stop();
    return 0;
}
