/*
 * Turns the stored form of an animation track into a checked one and samples it at a given time.
 * FromRecord looks up the property and ease names in two tables and tests each key before adding
 * it, so a track it returns has at least one key, in time order. Evaluate relies on both rules and
 * does not test them again.
 */
#include "engine/anim/TweenTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr std::pair<const char*, TweenProperty> kProperties[] = {
    {"x", TweenProperty::X},           {"y", TweenProperty::Y},
    {"scale", TweenProperty::Scale},   {"scaleX", TweenProperty::ScaleX},
    {"scaleY", TweenProperty::ScaleY}, {"rotation", TweenProperty::Rotation},
    {"alpha", TweenProperty::Alpha},
};

constexpr std::pair<const char*, TweenEase> kEases[] = {
    {"linear", TweenEase::Linear}, {"step", TweenEase::Step},   {"in", TweenEase::In},
    {"out", TweenEase::Out},       {"inOut", TweenEase::InOut},
};

template <class T, std::size_t N>
std::optional<T> Lookup(const std::pair<const char*, T> (&table)[N], const std::string& name) {
    for (const auto& [key, value] : table) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

// Progress from 0 to 1 through a segment, shaped by the ease.
float Shape(TweenEase ease, float t) {
    switch (ease) {
        case TweenEase::Step:
            return t < 1 ? 0.0f : 1.0f;
        case TweenEase::In:
            return t * t;
        case TweenEase::Out:
            return t * (2 - t);
        case TweenEase::InOut:
            // Two parabolas that meet at 0.5, slow at both ends: 0.25 gives 0.125 and 0.75 gives
            // 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TweenEase::Linear:
            break;
    }
    return t;
}

}  // namespace

std::optional<TweenTrack> TweenTrack::FromRecord(const TweenTrackRecord& record,
                                                 std::string& error) {
    auto fail = [&](std::string reason) -> std::optional<TweenTrack> {
        error = std::move(reason);
        return std::nullopt;
    };
    auto property = Lookup(kProperties, record.property);
    if (!property) {
        return fail("unknown property \"" + record.property + "\"");
    }
    auto ease = Lookup(kEases, record.ease);
    if (!ease) {
        return fail("unknown ease \"" + record.ease + "\"");
    }
    if (record.keys.empty()) {
        return fail("track of \"" + record.property + "\" has no keys");
    }
    TweenTrack track;
    track._target = record.target;
    track._property = *property;
    track._ease = *ease;
    for (const auto& [time, value] : record.keys) {
        // Equal times pass: two keys at one time make the value jump there.
        const bool ordered = track._keys.empty() || time >= track._keys.back().time;
        if (!std::isfinite(time) || !std::isfinite(value) || time < 0 || !ordered) {
            return fail("keys of \"" + record.property + "\" must have finite, ascending times");
        }
        track._keys.push_back({time, value});
    }
    return track;
}

float TweenTrack::Evaluate(float time) const {
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // Finds the first key later than the time. For a time between the first and last key, a key
    // stands on both sides; where several keys share a time, the last of them becomes the start of
    // the segment.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const TweenKey& key) { return t < key.time; });
    const TweenKey& to = *next;
    const TweenKey& from = *(next - 1);
    const float span = to.time - from.time;
    const float t = span > 0 ? (time - from.time) / span : 1.0f;
    // With keys [0, 1] and [0.2, 1.3], ease out and time 0.1, t is 0.5, Shape gives 0.75 and the
    // value is 1.225.
    return from.value + (to.value - from.value) * Shape(_ease, t);
}

}  // namespace engine
