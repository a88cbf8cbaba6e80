#pragma once

#include "engine/anim/TweenTrack.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The stored form of a clip: {"name": "hero", "duration": 0.5, "loop": true, "tracks": [...]}.
struct AnimationClipRecord {
    std::string name;                      // the state or animation name
    float duration = 0;                    // seconds; 0 takes the last key's time
    bool loop = false;                     // whether the clip repeats (animator states)
    std::vector<TweenTrackRecord> tracks;  // the animated properties
    ZEPH_RECORD(AnimationClipRecord, name, duration, loop, tracks)
};

// A named set of tracks played together over a duration.
class AnimationClip {
public:
    // A clip from its stored form; nullopt and the reason in `error` when it has no name, a bad
    // track, or no positive duration.
    static std::optional<AnimationClip> FromRecord(const AnimationClipRecord& record,
                                                   std::string& error);

    // The clip's name.
    const std::string& Name() const { return _name; }
    // Length in seconds (always positive).
    float Duration() const { return _duration; }
    // True when the clip repeats.
    bool Loop() const { return _loop; }
    // The tracks, in file order.
    const std::vector<TweenTrack>& Tracks() const { return _tracks; }
    // The time inside the clip after `elapsed` seconds of play: wrapped when `loop`, else held at
    // the end.
    float LocalTime(float elapsed, bool loop) const;

private:
    std::string _name;                // the clip's name
    float _duration = 0;              // seconds, positive
    bool _loop = false;               // repeats
    std::vector<TweenTrack> _tracks;  // animated properties
};

}  // namespace engine
