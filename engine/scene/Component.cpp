/*
 * Passes a component's requests on to its object, the lifecycle code and the game's routine
 * scheduler, keeping only a few flags here. Delayed and repeated calls are routines too: a small
 * coroutine waits and then runs the action. Both these and StartRoutine's routines go through
 * Launch, which turns them away while the object is inactive.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Game.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

#include <cmath>

namespace engine {

namespace {

// The action is taken by value so that it lives in the coroutine frame: the body runs on after the
// caller's arguments are gone.
Routine InvokeAfter(std::function<void()> action, double seconds) {
    co_await WaitSeconds(seconds);
    action();
}

Routine InvokeEvery(std::function<void()> action, double seconds, double every) {
    co_await WaitSeconds(seconds);
    for (;;) {
        action();
        // The next wait begins only once the action has returned, and it ends in a later frame, so
        // there is at most one call per frame.
        co_await WaitSeconds(every);
    }
}

}  // namespace

Component::~Component() = default;

RectTransform& Component::Transform() const {
    return _object->Transform();
}

Game& Component::OwnerGame() const {
    return _object->OwnerGame();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before Lifecycle is told, so IsActiveAndEnabled already gives the new answer during both
    // calls.
    _enabled = enabled;
    Lifecycle::ComponentChanged(*this);
    Lifecycle::RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    // Tests _destroyed, not _destroying: a component with its removal pending still counts as
    // active until it is torn down.
    return _awake && _enabled && !_destroyed && _object->ActiveInHierarchy();
}

void Component::Destroy() {
    if (_destroying) {
        return;
    }
    // Set first, so repeated calls queue the component only once.
    _destroying = true;
    OwnerGame().Scenes().QueueDestroy(*this);
}

bool Component::IsDestroying() const {
    return _destroying || _object->IsDestroying();
}

RoutineHandle Component::Launch(Routine routine, std::string name, bool invoke) {
    // The component's own enabled flag is not asked, so a disabled component can still start
    // routines. A refused routine frees its frame when the parameter goes out of scope.
    if (!_object->ActiveInHierarchy() || _destroyed) {
        Log::Error(std::string(invoke ? "Invoke" : "Routine '" + name + "'") +
                   " could not start: object '" + _object->Path() + "' is inactive");
        return {};
    }
    return OwnerGame().Routines().Start(*this, std::move(routine), std::move(name), invoke);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!routine.Valid()) {
        Log::Error("StartRoutine: an empty routine on '" + _object->Path() + "'");
        return {};
    }
    return Launch(std::move(routine), std::move(name), false);
}

void Component::StopRoutine(RoutineHandle handle) {
    OwnerGame().Routines().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
    OwnerGame().Routines().StopNamed(*this, name);
}

void Component::StopAllRoutines() {
    OwnerGame().Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return OwnerGame().Routines().IsRunning(handle);
}

RoutineHandle Component::Invoke(std::function<void()> action, float seconds) {
    if (!action) {
        Log::Error("Invoke: no action given on '" + _object->Path() + "'");
        return {};
    }
    return Launch(InvokeAfter(std::move(action), seconds), {}, true);
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float seconds, float every) {
    // The finite test also catches NaN, for which `every <= 0` is false.
    if (!action || !std::isfinite(every) || every <= 0) {
        Log::Error("InvokeRepeating on '" + _object->Path() +
                   "' needs an action and a repeat time above 0");
        return {};
    }
    return Launch(InvokeEvery(std::move(action), seconds, every), {}, true);
}

void Component::CancelInvoke() {
    OwnerGame().Routines().StopInvokes(*this);
}

bool Component::IsInvoking() const {
    return OwnerGame().Routines().HasInvokes(*this);
}

}  // namespace engine
