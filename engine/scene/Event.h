#pragma once

#include "engine/scene/Handle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (button clicks, value changes).
// Listeners added or removed while the event runs take effect from the next Invoke. A listener
// added with an owner is skipped (and dropped) once that owner has been freed.
template <class... Args>
class Event {
public:
    // A listener function.
    using Listener = std::function<void(Args...)>;
    // Identifies a listener for RemoveListener.
    using ListenerId = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener; returns its id (0, nothing added, for an empty function).
    ListenerId AddListener(Listener listener) { return Add(std::move(listener), {}); }
    // Adds a listener that lives only as long as `owner` (a component or object).
    ListenerId AddListener(const SceneObject* owner, Listener listener) {
        return Add(std::move(listener), Handle<SceneObject>(const_cast<SceneObject*>(owner)));
    }
    // Removes a listener; nothing when the id is unknown.
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every listener.
    void RemoveAllListeners() { _listeners.clear(); }
    // Number of listeners.
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    // Calls every listener with the arguments.
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (entry.owned && !entry.owner) {
                RemoveListener(entry.id);
                continue;
            }
            entry.listener(args...);
        }
    }

private:
    // One listener.
    struct Entry {
        ListenerId id;              // for RemoveListener
        Listener listener;          // the function
        Handle<SceneObject> owner;  // what it lives as long as (when owned)
        bool owned;                 // added with an owner
    };
    // Appends a listener.
    ListenerId Add(Listener listener, Handle<SceneObject> owner) {
        if (!listener) {
            return 0;
        }
        const bool owned = static_cast<bool>(owner);
        _listeners.push_back({++_nextId, std::move(listener), std::move(owner), owned});
        return _nextId;
    }
    std::vector<Entry> _listeners;  // in the order added
    ListenerId _nextId = 0;         // last id handed out
};

}  // namespace engine
