#pragma once

#include <string>

namespace services {

// Where the running services answer, named as the game's build settings name them.
struct ServicesAddresses {
    std::string gameServerUrl;  // base address of the game server, ending in "/"
    std::string realNameUrl;    // base address of the real-name service, ending in "/"
    std::string versionUrl;     // address of the version document
    std::string ipLookupUrl;    // address of the IP lookup
};

}  // namespace services
