#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace engine {

// A weak reference to a scene object or component: Get() gives nullptr once the target has been
// freed, so routines, callbacks and events that outlive their target never touch freed memory.
template <class T>
class Handle {
public:
    // An empty handle.
    Handle() = default;
    // A handle watching `target` (empty for nullptr).
    Handle(T* target) : _target(target) {  // NOLINT: implicit, handles stand in for pointers
        if (target) {
            _cell = static_cast<const SceneObject*>(target)->LifeCell();
        }
    }

    // The target, or nullptr when empty or freed (T may be incomplete here).
    T* Get() const { return _cell && *_cell ? _target : nullptr; }
    // Same as Get().
    T* operator->() const { return Get(); }
    // True while the target lives.
    explicit operator bool() const { return Get() != nullptr; }
    // True when both watch the same target (or both are empty).
    friend bool operator==(const Handle& a, const Handle& b) { return a._cell == b._cell; }

private:
    T* _target = nullptr;                 // the target's address, valid while *_cell is set
    std::shared_ptr<SceneObject*> _cell;  // the target's liveness cell
};

}  // namespace engine
