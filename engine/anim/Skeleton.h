#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Affine2.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The current pose of one bone, relative to its parent.
struct BonePose {
    float x = 0;         // position, y up
    float y = 0;         // position, y up
    float rotation = 0;  // degrees counter-clockwise
    float scaleX = 1;    // horizontal scale
    float scaleY = 1;    // vertical scale
    float alpha = 1;     // opacity of the bone's sprite
};

// An animation playing on one track.
struct SkeletonTrack {
    const AnimationClip* animation = nullptr;  // nullptr: the track is empty
    float time = 0;                            // seconds played
    bool loop = false;                         // repeats until replaced or cleared
};

// A posed instance of skeleton data: bones in their current pose and animations on numbered
// tracks (higher tracks are applied after lower ones and win where they animate the same bone).
class Skeleton {
public:
    // An instance of `data` in its setup pose, with no animation.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    // The skeleton data shown.
    const SkeletonData& Data() const { return *_data; }
    // Puts every bone back into its setup pose.
    void SetToSetupPose();
    // Starts a named animation from its beginning on a track (0 or more) and applies its first
    // pose; false (and a logged warning) when the data has no such animation or the track is
    // negative.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Empties every track; bones keep their current pose.
    void ClearTracks() { _tracks.clear(); }
    // Advances every track by `deltaTime` seconds and applies the animations to the bones.
    void Update(float deltaTime);

    // The track at an index; nullptr when it was never used.
    const SkeletonTrack* Track(int track) const;
    // True when a track's animation played once to its end (never for looped or empty tracks).
    bool IsComplete(int track) const;
    // Current pose of every bone, in the data's bone order.
    const std::vector<BonePose>& Pose() const { return _pose; }
    // Maps a bone's own space into the skeleton's space (parents applied).
    Affine2 BoneMatrix(int bone) const;

private:
    // Poses the bones from every track at its current time.
    void Apply();

    std::shared_ptr<const SkeletonData> _data;  // the bones and animations
    std::vector<BonePose> _pose;                // by bone index
    std::vector<SkeletonTrack> _tracks;         // by track number
};

}  // namespace engine
