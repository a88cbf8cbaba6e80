/*
 * Carries host callbacks from the thread that queues them to components in the scene. SendMessage
 * appends to a queue guarded by _mutex; the hook set by Attach calls Deliver, which empties that
 * queue and passes the messages one by one to DeliverOne. A message without a taker is dropped,
 * not retried.
 */
#include "engine/host/HostBridge.h"

#include "engine/host/HostReceiver.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <exception>
#include <utility>

namespace engine {

HostBridge& HostBridge::Shared() {
    static HostBridge bridge;
    return bridge;
}

void HostBridge::SendMessage(std::string objectName, std::string method, std::string payload) {
    const std::lock_guard lock(_mutex);
    _queue.push_back({std::move(objectName), std::move(method), std::move(payload)});
}

std::size_t HostBridge::Pending() const {
    const std::lock_guard lock(_mutex);
    return _queue.size();
}

void HostBridge::Clear() {
    const std::lock_guard lock(_mutex);
    _queue.clear();
}

void HostBridge::Deliver(const SceneManager& scenes) {
    std::deque<HostMessage> due;
    {
        // Taking the whole queue in one swap frees the mutex before handlers run, so a handler can
        // call SendMessage without deadlocking.
        const std::lock_guard lock(_mutex);
        due.swap(_queue);
    }
    for (const HostMessage& message : due) {
        try {
            DeliverOne(scenes, message);
        } catch (const std::exception& e) {
            Log::Error("Host callback " + message.method + " on " + message.objectName +
                       " failed: " + e.what());
        }
    }
}

void HostBridge::DeliverOne(const SceneManager& scenes, const HostMessage& message) {
    GameObject* object = scenes.Find(message.objectName);
    if (!object || !object->ActiveInHierarchy()) {
        Log::Warning("Host callback " + message.method + ": no active object named " +
                     message.objectName + "; dropped");
        return;
    }
    // Components are asked in order until one returns true: if the first declines and the second
    // accepts, a third is never asked.
    for (const auto& component : object->Components()) {
        auto* receiver = dynamic_cast<HostReceiver*>(component.get());
        if (receiver && !component->IsDestroying() &&
            receiver->OnHostMessage(message.method, message.payload)) {
            return;
        }
    }
    Log::Warning("Host callback " + message.method + ": nothing on " + message.objectName +
                 " takes it; dropped");
}

void HostBridge::Attach(Game& game) {
    // The hook refers to both objects, so this bridge must outlive it or be detached first.
    game.SetHook(FrameHook::HostCallbacks, [this, &game] { Deliver(game.Scenes()); });
}

void HostBridge::Detach(Game& game) {
    game.SetHook(FrameHook::HostCallbacks, {});
}

}  // namespace engine
