#pragma once

#include "services/GameServer.h"
#include "services/ServicesAddresses.h"
#include "services/ServicesOptions.h"

#include <atomic>
#include <memory>
#include <string>

namespace services {

class HttpServer;
class IpLookupService;
class RealNameService;

// The local services run in-process: the game server, the version and table documents and the
// IP lookup on one port, the real-name service on another, each port served by its own pool of
// threads until stopped (or destroyed). The game starts them on free loopback ports and points
// its settings at the addresses chosen; zeph-services runs them on its own; tests run them on
// free ports.
//
//     services::ServicesOptions options;            // loopback, free ports, nothing stored
//     options.messageKey = settings.messageKey;
//     options.realNameAppSecret = settings.realNameAppSecret;
//     services::ServicesHost host;
//     std::string error;
//     if (host.Start(options, error)) {
//         settings.gameServerUrl = host.Addresses().gameServerUrl;  // and the three others
//     }
class ServicesHost {
public:
    ServicesHost();
    // Stops serving.
    ~ServicesHost();
    ServicesHost(const ServicesHost&) = delete;
    ServicesHost& operator=(const ServicesHost&) = delete;

    // Opens the stores, loads the published tables and the tables the game server pays by, and
    // starts both servers; false and the reason when any of it fails or the services already run
    // (nothing runs after a failure).
    bool Start(const ServicesOptions& options, std::string& error);
    // Stops serving and closes the stores; nothing when not running.
    void Stop();
    // True while serving.
    bool Running() const { return _gameHttp != nullptr; }
    // Where the services answer while running (empty texts when stopped).
    const ServicesAddresses& Addresses() const { return _addresses; }
    // The game server's state; only while running.
    const GameServer& Server() const { return *_gameServer; }

private:
    // Answers a request to the game server's port.
    HttpServerResponse AnswerGamePort(const HttpServerRequest& request);

    std::unique_ptr<GameServer> _gameServer;   // the game-server messages
    std::unique_ptr<VersionService> _version;  // the version and table documents
    // The documents once their public address is known (after the port is taken); until then
    // the port answers them with 503.
    std::atomic<const VersionService*> _versionServing{nullptr};
    std::unique_ptr<IpLookupService> _ipLookup;  // the IP lookup
    std::unique_ptr<RealNameService> _realName;  // the real-name service
    std::unique_ptr<HttpServer> _gameHttp;       // serves the game server's port
    std::unique_ptr<HttpServer> _realNameHttp;   // serves the real-name port
    ServicesAddresses _addresses;                // where they answer
};

}  // namespace services
