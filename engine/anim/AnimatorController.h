#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The stored form of a controller: {"defaultState": "hero", "states": [clip, ...]}.
struct AnimatorControllerRecord {
    std::string defaultState;                 // state entered on start (empty: the first one)
    std::vector<AnimationClipRecord> states;  // the named states
    ZEPH_RECORD(AnimatorControllerRecord, defaultState, states)
};

// The named states an Animator can play, read from a JSON file under the assets folder.
class AnimatorController {
public:
    // Parses a controller; nullopt and the reason in `error` when malformed, empty, or when two
    // states share a name or the default state does not exist.
    static std::optional<AnimatorController> Parse(std::string_view text, std::string& error);
    // The controller in a resource file (e.g. "anim/merge.json"), read once and shared; nullptr
    // (and a logged error) when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

    // The state of this name; nullptr when there is none.
    const AnimationClip* Find(std::string_view name) const;
    // The state entered on start.
    const AnimationClip& DefaultState() const { return _states[_defaultIndex]; }
    // Every state, in file order.
    const std::vector<AnimationClip>& States() const { return _states; }

private:
    std::vector<AnimationClip> _states;  // at least one, names unique
    std::size_t _defaultIndex = 0;       // index of the default state
};

}  // namespace engine
