#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The stored form of a bone: its setup pose relative to its parent and an optional sprite drawn
// centred on it.
struct BoneRecord {
    std::string name;    // unique in the skeleton
    std::string parent;  // an earlier bone's name; empty for a root bone
    float x = 0;         // setup position relative to the parent, y up
    float y = 0;         // setup position relative to the parent, y up
    float rotation = 0;  // setup rotation, degrees counter-clockwise
    float scaleX = 1;    // setup horizontal scale
    float scaleY = 1;    // setup vertical scale
    std::string sprite;  // sprite drawn on the bone (empty: none)
    float width = 0;     // drawn width (0: the sprite's own width)
    float height = 0;    // drawn height (0: the sprite's own height)
    ZEPH_RECORD(BoneRecord, name, parent, x, y, rotation, scaleX, scaleY, sprite, width, height)
};

// The stored form of a skeleton file (".json" beside its resource path): {"bones": [...],
// "animations": [clip, ...]}, each clip track targeting a bone by name with a value added to the
// bone's setup pose (scales multiply it).
struct SkeletonRecord {
    std::vector<BoneRecord> bones;                // parents before children; drawn in this order
    std::vector<AnimationClipRecord> animations;  // named animations
    ZEPH_RECORD(SkeletonRecord, bones, animations)
};

// One bone of a skeleton, with its parent resolved to an index.
struct BoneData {
    BoneRecord setup;  // the setup pose and the drawn sprite
    int parent = -1;   // index of the parent bone, -1 for a root
};

// The bones and animations of one skeleton asset, read once and shared by every skeleton that
// shows it.
class SkeletonData {
public:
    // Suffix-free file extension of skeleton assets.
    static constexpr std::string_view kExtension = ".json";

    // Parses a skeleton named `name`; nullopt and the reason in `error` when malformed, with no
    // bones, duplicate or unknown bone names, or an animation track on a missing bone.
    static std::optional<SkeletonData> Parse(std::string name, std::string_view text,
                                             std::string& error);
    // True when a skeleton asset exists at a resource path without extension, such as
    // "Spine/hero/hero_3/hero_3_SkeletonData".
    static bool Exists(std::string_view resourcePath);
    // The skeleton asset at a resource path without extension, read once and shared; nullptr
    // (and a logged error) when missing or malformed. Its name is the path's last segment.
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);

    // The asset's name (the last segment of its resource path).
    const std::string& Name() const { return _name; }
    // The bones, parents first.
    const std::vector<BoneData>& Bones() const { return _bones; }
    // Index of a bone by name; -1 when there is none.
    int FindBone(std::string_view name) const;
    // The animation of this name; nullptr when there is none.
    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    std::string _name;                       // the asset's name
    std::vector<BoneData> _bones;            // at least one, parents first
    std::vector<AnimationClip> _animations;  // names unique, tracks on existing bones
};

}  // namespace engine
