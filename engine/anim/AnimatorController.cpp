/*
 * Turns controller JSON into a set of uniquely named states that its users share read-only. Load
 * asks a cache that lasts for the whole run, which calls Parse when a path has no stored result.
 * Parse builds the clips in file order, gives up on the whole controller at the first error, and
 * turns the default state's name into an index.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AssetCache.h"

namespace engine {

std::optional<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                            std::string& error) {
    auto fail = [&](std::string reason) -> std::optional<AnimatorController> {
        error = std::move(reason);
        return std::nullopt;
    };
    auto record = ParseRecord<AnimatorControllerRecord>(text, error);
    if (!record) {
        return std::nullopt;
    }
    AnimatorController controller;
    for (const AnimationClipRecord& stateRecord : record->states) {
        auto clip = AnimationClip::FromRecord(stateRecord, error);
        if (!clip) {
            return std::nullopt;
        }
        if (controller.Find(clip->Name())) {
            return fail("two states are named \"" + clip->Name() + "\"");
        }
        controller._states.push_back(std::move(*clip));
    }
    if (controller._states.empty()) {
        return fail("a controller needs at least one state");
    }
    if (!record->defaultState.empty()) {
        const AnimationClip* state = controller.Find(record->defaultState);
        if (!state) {
            return fail("default state \"" + record->defaultState + "\" does not exist");
        }
        // Find returns a pointer into _states, so subtracting the array's start gives the index.
        // With states idle, run, hit and the default "hit" this is 2; without a named default the
        // index stays 0.
        controller._defaultIndex = static_cast<std::size_t>(state - controller._states.data());
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    // Only successful parses are stored, so a missing or malformed file is read again on the next
    // call.
    static AssetCache<AnimatorController> cache;
    return cache.Load(resourcePath, "animator controller",
                      [](std::string_view text, std::string& error) { return Parse(text, error); });
}

const AnimationClip* AnimatorController::Find(std::string_view name) const {
    for (const AnimationClip& state : _states) {
        if (state.Name() == name) {
            return &state;
        }
    }
    return nullptr;
}

}  // namespace engine
