#pragma once

#include "services/GameServer.h"
#include "services/HttpServer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace services {

// The local services run in-process: the stand-in game server on a loopback port, served
// from its own thread until stopped (or destroyed). The app starts one so that the game runs
// with no network; tests start one on a free port.
class ServicesHost {
public:
    // Services whose game server's built-in key is `messageKey`, keeping accounts in `store`
    // as well when one is given.
    explicit ServicesHost(std::string messageKey, std::unique_ptr<engine::Prefs> store = nullptr);
    // Stops serving.
    ~ServicesHost();
    ServicesHost(const ServicesHost&) = delete;
    ServicesHost& operator=(const ServicesHost&) = delete;

    // Serves on 127.0.0.1:`port` (0: any free port); false and the reason when it cannot.
    bool Start(std::uint16_t port, std::string& error);
    // Stops serving.
    void Stop() { _http.Stop(); }
    // The port served on (0 when stopped).
    std::uint16_t Port() const { return _http.Port(); }
    // The base address of the game server, "http://127.0.0.1:<port>/".
    std::string GameServerUrl() const;
    // The game server's state.
    const GameServer& Server() const { return _server; }

private:
    GameServer _server;  // answers the game-server messages
    HttpServer _http;    // serves them
};

}  // namespace services
