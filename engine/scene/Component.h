#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Game;
class GameObject;
class RectTransform;

// Behaviour attached to a GameObject. Lifecycle, in order: Awake (once, when added or when its
// scene or copy is built), OnEnable (each time it becomes active in the hierarchy and enabled),
// Start (once, before its first Update), Update and LateUpdate (each frame while active and
// enabled), OnDisable (each time it stops being active or enabled), OnDestroy (once, when
// destroyed at the end of a frame). Routines started by a component end when its object is
// deactivated or destroyed.
class Component : public SceneObject {
public:
    ~Component() override;

    // The object this component is attached to.
    GameObject& Object() const { return *_object; }
    // The object's placement.
    RectTransform& Transform() const;
    // The game the object belongs to.
    Game& OwnerGame() const;
    // The component's own enabled flag.
    bool Enabled() const { return _enabled; }
    // Enables or disables the component (OnEnable / OnDisable when its object is active).
    void SetEnabled(bool enabled);
    // True when enabled, awake and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Marks the component to be removed at the end of the frame.
    void Destroy();
    // True once Destroy() was called on it or on its object (or an ancestor).
    bool IsDestroying() const;
    // The first component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait. Refused
    // (logged, empty handle) while the object is inactive. `name` lets StopRoutine find it.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    // Stops one routine of this component; nothing when it has already ended.
    void StopRoutine(RoutineHandle handle);
    // Stops every routine of this component started with this name.
    void StopRoutine(std::string_view name);
    // Stops every routine (and pending invoke) of this component.
    void StopAllRoutines();
    // True while the routine runs.
    bool IsRoutineRunning(RoutineHandle handle) const;
    // Calls `action` after `seconds` of game time.
    RoutineHandle Invoke(std::function<void()> action, float seconds);
    // Calls `action` after `seconds`, then every `every` seconds (every > 0, else refused and
    // logged).
    RoutineHandle InvokeRepeating(std::function<void()> action, float seconds, float every);
    // Cancels every pending Invoke / InvokeRepeating of this component.
    void CancelInvoke();
    // Cancels one pending invoke.
    void CancelInvoke(RoutineHandle handle) { StopRoutine(handle); }
    // True while any invoke of this component is pending.
    bool IsInvoking() const;

protected:
    Component() = default;

    // Called once, right after the component is added and its fields are set.
    virtual void Awake() {}
    // Called when the component becomes active and enabled.
    virtual void OnEnable() {}
    // Called once before the first Update.
    virtual void Start() {}
    // Called every frame with the game delta in seconds.
    virtual void Update(float /*deltaTime*/) {}
    // Called every frame after routines resumed.
    virtual void LateUpdate(float /*deltaTime*/) {}
    // Called when the component stops being active and enabled.
    virtual void OnDisable() {}
    // Called once when the component is destroyed.
    virtual void OnDestroy() {}
    // Called by the engine just before Awake; for engine-level bases that must run whatever the
    // derived class does in Awake (SingletonBehaviour registration).
    virtual void BeforeAwake() {}

private:
    friend class GameObject;         // attaches and copies components
    friend class Lifecycle;          // calls the lifecycle hooks
    friend class ComponentRegistry;  // makes components of registered types

    // Hands a routine to the scheduler when the object is active (else logs and refuses).
    RoutineHandle Launch(Routine routine, std::string name, bool invoke);

    GameObject* _object = nullptr;                        // the object it is attached to
    std::unique_ptr<Component> (*_makeSame)() = nullptr;  // default-constructs this type (copies)
    std::uint8_t _hooks = ComponentHooks::kAll;           // frame hooks its type overrides
    bool _enabled = true;                                 // own enabled flag
    bool _awake = false;                                  // Awake has run
    bool _started = false;                                // Start has run
    bool _enableCalled = false;                           // OnEnable called and OnDisable not yet
    bool _destroying = false;                             // Destroy() called, removal pending
    bool _destroyed = false;                              // torn down: OnDestroy called
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace engine
