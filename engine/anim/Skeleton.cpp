/*
 * Plays animations from shared skeleton data onto a private copy of the bone poses. Update
 * advances the clock of each occupied track, then Apply evaluates the timelines and writes the
 * results over the setup pose, lower tracks first. Apply touches only the properties its timelines
 * animate, so others keep their last value until SetToSetupPose. BoneMatrix combines these
 * parent-relative poses on demand.
 */
#include "engine/anim/Skeleton.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

BonePose SetupPose(const BoneRecord& setup) {
    return {setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY, 1};
}

// Applies one track value on top of a bone's setup pose.
void ApplyValue(BonePose& pose, const BonePose& setup, TweenProperty property, float value) {
    // Values are combined with the setup pose, not the current one, so repeated calls don't
    // accumulate: setup x 10 with value 5 gives 15 on every frame. For the same reason a higher
    // track replaces a lower one's value instead of adding to it. Alpha has no setup value and is
    // taken as it is.
    switch (property) {
        case TweenProperty::X:
            pose.x = setup.x + value;
            break;
        case TweenProperty::Y:
            pose.y = setup.y + value;
            break;
        case TweenProperty::Scale:
            pose.scaleX = setup.scaleX * value;
            pose.scaleY = setup.scaleY * value;
            break;
        case TweenProperty::ScaleX:
            pose.scaleX = setup.scaleX * value;
            break;
        case TweenProperty::ScaleY:
            pose.scaleY = setup.scaleY * value;
            break;
        case TweenProperty::Rotation:
            pose.rotation = setup.rotation + value;
            break;
        case TweenProperty::Alpha:
            pose.alpha = value;
            break;
    }
}

}  // namespace

// The data must not be null, since the setup pose is read from it at once.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    _pose.clear();
    for (const BoneData& bone : _data->Bones()) {
        _pose.push_back(SetupPose(bone.setup));
    }
}

bool Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationClip* animation = _data->FindAnimation(name);
    if (!animation || track < 0) {
        Log::Warning("Skeleton " + _data->Name() + " has no animation \"" + std::string(name) +
                     "\" for track " + std::to_string(track));
        return false;
    }
    if (static_cast<int>(_tracks.size()) <= track) {
        // Starting on track 2 first creates tracks 0 and 1 as empty entries, which the loops skip.
        // Growing can move the entries, so pointers obtained from Track don't survive it.
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    _tracks[static_cast<std::size_t>(track)] = {animation, 0, loop};
    // All tracks are applied again, so a higher track still wins over the animation just started.
    Apply();
    return true;
}

void Skeleton::Update(float deltaTime) {
    for (SkeletonTrack& track : _tracks) {
        if (track.animation) {
            track.time += deltaTime;
        }
    }
    Apply();
}

void Skeleton::Apply() {
    for (const SkeletonTrack& track : _tracks) {
        if (!track.animation) {
            continue;
        }
        const float time = track.animation->LocalTime(track.time, track.loop);
        for (const TweenTrack& timeline : track.animation->Tracks()) {
            // SkeletonData::Parse refuses animations on unknown bones, so the index is used
            // without a check for -1.
            const int bone = _data->FindBone(timeline.Target());
            const BonePose setup = SetupPose(_data->Bones()[static_cast<std::size_t>(bone)].setup);
            ApplyValue(_pose[static_cast<std::size_t>(bone)], setup, timeline.Property(),
                       timeline.Evaluate(time));
        }
    }
}

const SkeletonTrack* Skeleton::Track(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) {
        return nullptr;
    }
    return &_tracks[static_cast<std::size_t>(track)];
}

bool Skeleton::IsComplete(int track) const {
    const SkeletonTrack* entry = Track(track);
    // Update lets the time run past the duration, so this stays true until the track is replaced
    // or cleared.
    return entry && entry->animation && !entry->loop && entry->time >= entry->animation->Duration();
}

Affine2 Skeleton::BoneMatrix(int bone) const {
    Affine2 matrix;
    for (int i = bone; i >= 0; i = _data->Bones()[static_cast<std::size_t>(i)].parent) {
        const BonePose& pose = _pose[static_cast<std::size_t>(i)];
        const Affine2 local = Affine2::Translation({pose.x, pose.y}) *
                              Affine2::Rotation(pose.rotation) *
                              Affine2::Scaling({pose.scaleX, pose.scaleY});
        // The walk goes from the bone up to its root, so each ancestor is multiplied on the left:
        // root * parent * bone. It ends because a parent's index is lower than its child's.
        matrix = local * matrix;
    }
    return matrix;
}

}  // namespace engine
