#pragma once

#include "services/ServicesOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// The flags of zeph-services and what they ask for.
struct ServicesCommandLine {
    // Port of the game server unless --port says otherwise.
    static constexpr std::uint16_t kDefaultPort = 18080;
    // Port of the real-name service unless --realname-port says otherwise (with --port 0, a free
    // port too).
    static constexpr std::uint16_t kDefaultRealNamePort = 18081;

    ServicesOptions options;   // the services to run (keys come from the settings file)
    std::string settingsFile;  // --settings; "" to find the settings as the game does
    bool help = false;         // --help: print Usage() and stop

    // The flags of `arguments` (without the program name); nullopt and the reason when a flag is
    // unknown, lacks its value or has a value out of range.
    static std::optional<ServicesCommandLine> Parse(const std::vector<std::string>& arguments,
                                                    std::string& error);
    // The help text.
    static std::string Usage();
};

}  // namespace services
