#pragma once

#include "services/GameServer.h"
#include "services/ServicesAddresses.h"
#include "services/ServicesOptions.h"

#include <condition_variable>
#include <memory>
#include <mutex>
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

    // Listen, then Open: false and the reason when either fails or the services already run
    // (nothing runs after a failure).
    bool Start(const ServicesOptions& options, std::string& error);
    // Takes both ports and starts serving them, so that the addresses are known at once; the
    // requests that arrive before Open has finished wait for it (and are answered with 503 when
    // it fails). False and the reason when a port cannot be taken or the services already listen.
    bool Listen(const ServicesOptions& options, std::string& error);
    // Opens the stores, loads the published tables and the tables the game server pays by, and
    // lets the requests waiting be answered; false and the reason when any of it fails (the
    // ports then answer 503 until stopped). Once, after Listen; may run on another thread, and
    // Stop must not run meanwhile.
    bool Open(const ServicesOptions& options, std::string& error);
    // Stops serving and closes the stores; nothing when not running.
    void Stop();
    // True while serving, with the stores open.
    bool Running() const;
    // Where the services answer from Listen on (empty texts when stopped).
    const ServicesAddresses& Addresses() const { return _addresses; }
    // The game server's state; only while running.
    const GameServer& Server() const { return *_gameServer; }

private:
    // How far the services have started.
    enum class State { Stopped, Opening, Open, Failed };

    // Answers a request to the game server's port.
    HttpServerResponse AnswerGamePort(const HttpServerRequest& request);
    // Open's work: the stores, the tables and the services; false and the reason on failure.
    bool OpenServices(const ServicesOptions& options, std::string& error);
    // Waits until Open has ended; true when the services are open.
    bool AwaitOpen() const;
    // Sets the state and wakes the requests waiting for it.
    void SetState(State state);

    std::unique_ptr<GameServer> _gameServer;        // the game-server messages
    std::unique_ptr<VersionService> _version;       // the version and table documents
    std::unique_ptr<IpLookupService> _ipLookup;     // the IP lookup
    std::unique_ptr<RealNameService> _realName;     // the real-name service
    std::unique_ptr<HttpServer> _gameHttp;          // serves the game server's port
    std::unique_ptr<HttpServer> _realNameHttp;      // serves the real-name port
    ServicesAddresses _addresses;                   // where they answer
    mutable std::mutex _stateMutex;                 // guards _state
    mutable std::condition_variable _stateChanged;  // signalled when _state changes
    State _state = State::Stopped;                  // how far the services have started
};

}  // namespace services
