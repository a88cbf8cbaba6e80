/*
 * Drives coroutines from their first step to the freeing of their frames. Start appends an entry
 * and resumes it at once; after that the two phase calls ask each pending Wait whether it is over
 * and resume those that are. Stopping goes through Finish, which marks the entry and frees the
 * frame, or leaves the freeing to Resume when the routine is running. Ended entries stay in the
 * list until Compact can drop them.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// Read by Wait::await_suspend, so a wait knows whether it began inside the end-of-frame phase.
bool g_inEndOfFramePhase = false;

std::string Describe(const Component* owner, const std::string& name) {
    std::string text = name.empty() ? std::string("a routine") : "routine '" + name + "'";
    if (owner) {
        text += " of '" + owner->Object().Path() + "'";
    }
    return text;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

bool RoutineScheduler::InEndOfFramePhase() {
    return g_inEndOfFramePhase;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name,
                                      bool invoke) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++_nextId;
    entry->owner = Handle<Component>(&owner);
    entry->ownerAddress = &owner;
    entry->name = std::move(name);
    entry->invoke = invoke;
    entry->frame = routine.Release();
    // The entry lives on the heap, so this reference survives the vector growing when the resumed
    // routine starts further routines.
    Entry& started = *entry;
    _entries.push_back(std::move(entry));
    Resume(started);
    return RoutineHandle{started.id};
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.stopped || !entry.frame) {
        return;
    }
    if (!entry.owner) {
        Finish(entry);
        return;
    }
    entry.frame.promise().ClearWait();
    // While this is set, Finish only marks the entry: destroying a coroutine that is not suspended
    // is undefined behaviour.
    entry.running = true;
    {
        Lifecycle::CallbackScope scope;
        entry.frame.resume();
    }
    entry.running = false;
    // The exception is stored in the promise, which is part of the frame, so it must be read
    // before Finish destroys the frame.
    if (std::exception_ptr error = entry.frame.promise().Error()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(Describe(entry.owner.Get(), entry.name) + " failed: " + e.what());
        } catch (...) {
            Log::Error(Describe(entry.owner.Get(), entry.name) + " failed");
        }
        entry.stopped = true;
    }
    if (entry.frame.done()) {
        entry.stopped = true;
    }
    // Reached by a routine that finished, that failed, or that was stopped during its own run,
    // whose freeing Finish had put off.
    if (entry.stopped) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.stopped = true;
    if (entry.frame && !entry.running) {
        auto frame = entry.frame;
        // Cleared before destroy, because destructors of the coroutine's locals may call back into
        // the scheduler and must not find a frame to destroy twice.
        entry.frame = {};
        frame.destroy();
    }
}

template <class Pred>
void RoutineScheduler::StopWhere(Pred pred) {
    // Walks by index because a destructor run by Finish may start a routine and grow the vector,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (!entry.stopped && pred(entry)) {
            Finish(entry);
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Ids start at 1, so the empty handle with id 0 matches nothing.
    StopWhere([&](const Entry& e) { return e.id == handle.id; });
}

void RoutineScheduler::StopNamed(const Component& owner, std::string_view name) {
    StopWhere([&](const Entry& e) { return e.ownerAddress == &owner && e.name == name; });
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopWhere([&](const Entry& e) { return e.ownerAddress == &owner; });
}

void RoutineScheduler::StopInvokes(const Component& owner) {
    StopWhere([&](const Entry& e) { return e.ownerAddress == &owner && e.invoke; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

bool RoutineScheduler::HasInvokes(const Component& owner) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) {
        return e->ownerAddress == &owner && e->invoke && !e->stopped;
    });
}

int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::ResumeTimed() {
    ResumeReady(&Wait::ReadyInTimedPhase);
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    g_inEndOfFramePhase = true;
    ResumeReady(&Wait::ReadyAtEndOfFrame);
    g_inEndOfFramePhase = false;
    Compact();
}

void RoutineScheduler::ResumeReady(bool (Wait::*ready)() const) {
    // The count is taken up front: with three entries, a fourth started by the first is not
    // visited in this pass, having already run to its first wait inside Start.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.stopped || !entry.frame) {
            continue;
        }
        const std::optional<Wait>& wait = entry.frame.promise().PendingWait();
        bool isReady = false;
        try {
            isReady = wait && ((*wait).*ready)();
        } catch (const std::exception& e) {
            Log::Error(Describe(entry.owner.Get(), entry.name) +
                       " wait condition failed: " + e.what());
            Finish(entry);
            continue;
        }
        if (isReady) {
            Resume(entry);
        }
    }
}

void RoutineScheduler::Compact() {
    if (Lifecycle::InCallback()) {
        return;  // a routine or callback up the stack may still use an entry
    }
    // An entry stopped from within its own run still has a frame, so it is kept until Resume has
    // freed that.
    std::erase_if(_entries, [](const auto& e) { return e->stopped && !e->running && !e->frame; });
}

void RoutineScheduler::Clear() {
    for (auto& entry : _entries) {
        entry->running = false;
        // A coroutine_handle does not free its frame when it goes away, so clearing the list alone
        // would leak the frames.
        Finish(*entry);
    }
    _entries.clear();
}

}  // namespace engine
