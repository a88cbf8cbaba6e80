#pragma once

#include "engine/json/Json.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a track animates.
enum class TweenProperty {
    X,         // horizontal position offset
    Y,         // vertical position offset
    Scale,     // uniform scale factor
    ScaleX,    // horizontal scale factor
    ScaleY,    // vertical scale factor
    Rotation,  // rotation offset in degrees, counter-clockwise
    Alpha,     // opacity factor from 0 to 1
};

// How values move between two keys.
enum class TweenEase { Linear, Step, In, Out, InOut };

// One key of a track: a value at a time.
struct TweenKey {
    float time = 0;   // seconds from the start of the clip
    float value = 0;  // the property's value at that time
};

// The stored form of a track: {"target": "", "property": "scale", "ease": "out",
// "keys": [[0, 1], [0.2, 1.3]]}.
struct TweenTrackRecord {
    std::string target;                      // child path (animator) or bone name (skeleton)
    std::string property;                    // "x", "y", "scale", "scaleX", "scaleY", ...
    std::string ease = "linear";             // "linear", "step", "in", "out" or "inOut"
    std::vector<std::array<float, 2>> keys;  // [time, value] pairs, times ascending
    ZEPH_RECORD(TweenTrackRecord, target, property, ease, keys)
};

// One animated property: keys in time order, eased between them.
class TweenTrack {
public:
    // A track from its stored form; nullopt and the reason in `error` for an unknown property or
    // ease, no keys, or times that are negative or not ascending.
    static std::optional<TweenTrack> FromRecord(const TweenTrackRecord& record, std::string& error);

    // The object path or bone name the track animates (empty: the animated object itself).
    const std::string& Target() const { return _target; }
    // The property animated.
    TweenProperty Property() const { return _property; }
    // The value at a time: the first key's value before it, the last key's value after it.
    float Evaluate(float time) const;
    // Time of the last key.
    float EndTime() const { return _keys.back().time; }

private:
    std::string _target;                         // child path or bone name
    TweenProperty _property = TweenProperty::X;  // what is animated
    TweenEase _ease = TweenEase::Linear;         // shape between keys
    std::vector<TweenKey> _keys;                 // at least one, times ascending
};

}  // namespace engine
