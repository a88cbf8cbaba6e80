#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Handle.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Runs the routines of every component: resumes them when their wait is over (timed phase after
// Update, or at the end of the frame), and frees them when they finish, are stopped, or their
// owner is deactivated or destroyed. A routine stopped while it runs is freed when it next
// suspends, never under its own feet.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes a routine owned by `owner` and runs it up to its first wait. `invoke` marks
    // Invoke / InvokeRepeating routines (CancelInvoke stops those only).
    RoutineHandle Start(Component& owner, Routine routine, std::string name, bool invoke);
    // Stops one routine.
    void Stop(RoutineHandle handle);
    // Stops the routines of `owner` started under `name`.
    void StopNamed(const Component& owner, std::string_view name);
    // Stops every routine of `owner`.
    void StopAll(const Component& owner);
    // Stops the invoke routines of `owner`.
    void StopInvokes(const Component& owner);
    // True while the routine runs (started, not finished, not stopped).
    bool IsRunning(RoutineHandle handle) const;
    // True while `owner` has an invoke routine pending.
    bool HasInvokes(const Component& owner) const;
    // Number of routines running.
    int Count() const;

    // Resumes routines whose time, next-frame or condition wait is over (frame's timed phase).
    void ResumeTimed();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Frees every routine at once (game shutdown).
    void Clear();
    // True while routines waiting for the end of the frame are being resumed.
    static bool InEndOfFramePhase();

private:
    // One started routine.
    struct Entry {
        std::uint64_t id = 0;                         // its handle's id
        Handle<Component> owner;                      // the owning component, while alive
        const Component* ownerAddress = nullptr;      // the owner, for lookups by owner
        std::string name;                             // name given at the start
        bool invoke = false;                          // made by Invoke / InvokeRepeating
        std::coroutine_handle<RoutinePromise> frame;  // the coroutine, until freed
        bool running = false;                         // resumed right now
        bool stopped = false;                         // finished or stopped
    };
    // Runs a routine up to its next wait; frees it when it ended or was stopped meanwhile.
    void Resume(Entry& entry);
    // Marks a routine stopped and frees its frame unless it is running.
    void Finish(Entry& entry);
    // Resumes, in start order, the routines started before this call whose wait `ready` says is
    // over; a wait condition that throws ends its routine with a log.
    void ResumeReady(bool (Wait::*ready)() const);
    // Drops the entries of ended routines (not while a callback runs).
    void Compact();
    // Stops every running routine the predicate selects.
    template <class Pred>
    void StopWhere(Pred pred);

    std::vector<std::unique_ptr<Entry>> _entries;  // in start order
    std::uint64_t _nextId = 0;                     // last id handed out
};

}  // namespace engine
