/*
 * Builds a clip from its stored record and maps play time onto it. FromRecord stops at the first
 * bad track and returns no partly built clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<AnimationClip> AnimationClip::FromRecord(const AnimationClipRecord& record,
                                                       std::string& error) {
    auto fail = [&](const std::string& reason) -> std::optional<AnimationClip> {
        error = "clip \"" + record.name + "\": " + reason;
        return std::nullopt;
    };
    if (record.name.empty()) {
        return fail("has no name");
    }
    AnimationClip clip;
    clip._name = record.name;
    clip._loop = record.loop;
    float lastKey = 0;
    for (const TweenTrackRecord& trackRecord : record.tracks) {
        std::string reason;
        auto track = TweenTrack::FromRecord(trackRecord, reason);
        if (!track) {
            return fail(reason);
        }
        lastKey = std::max(lastKey, track->EndTime());
        clip._tracks.push_back(std::move(*track));
    }
    // A stated duration wins even if it is shorter than the last key; keys beyond it are then not
    // reached.
    clip._duration = record.duration > 0 ? record.duration : lastKey;
    // LocalTime relies on this check, as it takes the remainder by the duration.
    if (!std::isfinite(clip._duration) || clip._duration <= 0) {
        return fail("needs a positive duration");
    }
    return clip;
}

float AnimationClip::LocalTime(float elapsed, bool loop) const {
    if (elapsed <= 0) {
        return 0;
    }
    if (loop) {
        // With a 0.5 second clip, 1.2 seconds map to about 0.2, and exactly 1.0 maps to the start.
        return std::fmod(elapsed, _duration);
    }
    return std::min(elapsed, _duration);
}

}  // namespace engine
