// zeph-services: the local stand-in for the game server, on a loopback port.
//   zeph-services [--port N] [--settings FILE] [--db FILE]
// N = 0 picks a free port; the port served on is printed. The settings file (default: the file
// named by ZEPH_SETTINGS) gives the message key. With --db the accounts are kept in that SQLite
// file, else in memory only. Runs until SIGINT or SIGTERM.
#include "engine/storage/Prefs.h"
#include "services/ServicesHost.h"
#include "services/ServicesSettings.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

// Port served when no flag says.
constexpr int kDefaultPort = 18080;

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int /*signal*/) {
    g_stop = 1;
}

int Usage(const std::string& problem) {
    std::cerr << "zeph-services: " << problem << "\n"
              << "usage: zeph-services [--port N] [--settings FILE] [--db FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = kDefaultPort;
    const char* fromEnvironment = std::getenv("ZEPH_SETTINGS");
    std::string settingsFile = fromEnvironment ? fromEnvironment : "";
    std::string dbFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return Usage("missing value after " + std::string(flag));
        }
        const std::string value = argv[++i];
        if (flag == "--port") {
            char* end = nullptr;
            const long number = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || number < 0 || number > 65535) {
                return Usage("--port takes a number from 0 to 65535");
            }
            port = static_cast<int>(number);
        } else if (flag == "--settings") {
            settingsFile = value;
        } else if (flag == "--db") {
            dbFile = value;
        } else {
            return Usage("unknown flag " + std::string(flag));
        }
    }
    if (settingsFile.empty()) {
        return Usage("no settings file (--settings FILE or ZEPH_SETTINGS)");
    }
    std::string error;
    const auto settings = services::ServicesSettings::Load(settingsFile, error);
    if (!settings) {
        return Usage(error);
    }
    std::unique_ptr<engine::Prefs> store;
    if (!dbFile.empty() && !(store = engine::Prefs::Open(dbFile))) {
        std::cerr << "zeph-services: cannot open " << dbFile << "\n";
        return 1;
    }
    services::ServicesHost host(settings->messageKey, std::move(store));
    if (!host.Start(static_cast<std::uint16_t>(port), error)) {
        std::cerr << "zeph-services: " << error << "\n";
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "zeph-services listening on " << host.GameServerUrl() << std::endl;
    while (!g_stop) {
        pause();
    }
    host.Stop();
    return 0;
}
