#pragma once

#include "engine/host/HostMessage.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace engine {

class Game;
class HostActivity;
class SceneManager;

// The game's link to the host application it runs in: the host's activity, which the game's
// bridge components take when they are created, and the queue of the host's callbacks. The host
// may queue callbacks from any thread; they are delivered on the main thread at the start of a
// frame (the host-callback hook of Game), each to the scene object it names.
class HostBridge {
public:
    // The link the game uses.
    static HostBridge& Shared();

    HostBridge() = default;
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // The host's activity; nullptr when the game runs without a host.
    HostActivity* Activity() const { return _activity; }
    // Installs the host's activity (nullptr: none). It must outlive its installation.
    void SetActivity(HostActivity* activity) { _activity = activity; }

    // Queues a callback for the scene object of this name; safe from any thread.
    void SendMessage(std::string objectName, std::string method, std::string payload);
    // Number of callbacks waiting for delivery.
    std::size_t Pending() const;
    // Drops every waiting callback.
    void Clear();

    // Delivers the callbacks queued before this call, oldest first, each to the first active
    // object of its name (a path with '/' is followed from the roots) and there to the first
    // component that takes the method. A callback that finds no object or no taker is logged and
    // dropped, one whose handler throws is logged; delivery goes on. Callbacks queued meanwhile
    // wait for the next delivery.
    void Deliver(const SceneManager& scenes);
    // Delivers at the start of each frame of `game` from now on.
    void Attach(Game& game);
    // Stops delivering in `game`.
    static void Detach(Game& game);

private:
    // Hands one callback to its receiver.
    static void DeliverOne(const SceneManager& scenes, const HostMessage& message);

    HostActivity* _activity = nullptr;  // the host's activity
    mutable std::mutex _mutex;          // guards _queue
    std::deque<HostMessage> _queue;     // callbacks waiting for delivery
};

}  // namespace engine
