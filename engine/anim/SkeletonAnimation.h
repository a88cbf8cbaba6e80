#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shows a skeleton on its object: the skeleton's origin sits on the object's pivot, each bone's
// sprite is drawn centred on the bone, and the tracks advance with game time.
class SkeletonAnimation : public Component {
public:
    std::string skeletonDataPath;  // resource path (no extension) loaded on Awake when not empty
    std::string animationName;     // played on track 0 when the data is loaded (empty: none)
    bool loop = true;              // whether animationName repeats
    float timeScale = 1;           // speed factor of every track
    Color color;                   // tint and opacity of every bone's sprite

    // Loads the skeleton asset at a resource path (no extension) and re-initialises the skeleton
    // in its setup pose with no tracks, then plays `animationName` when set. False (and a logged
    // error) when the asset is missing or malformed; the skeleton shown before is kept.
    bool Load(std::string_view resourcePath);
    // Name of the skeleton asset held ("" when none), e.g. "hero_3_SkeletonData".
    std::string DataName() const;
    // The posed skeleton; nullptr while no asset is loaded.
    Skeleton* GetSkeleton() { return _skeleton ? &*_skeleton : nullptr; }
    // The posed skeleton; nullptr while no asset is loaded.
    const Skeleton* GetSkeleton() const { return _skeleton ? &*_skeleton : nullptr; }

    // Puts every bone in its setup pose (nothing without an asset).
    void SetToSetupPose();
    // Empties every animation track (nothing without an asset).
    void ClearTracks();
    // Plays a named animation on a track; false (and logged) without an asset or animation.
    bool SetAnimation(int track, std::string_view name, bool loopIt);

protected:
    // Loads skeletonDataPath when set.
    void Awake() override;
    // Advances the tracks.
    void Update(float deltaTime) override;

private:
    std::optional<Skeleton> _skeleton;  // empty until an asset is loaded
};

}  // namespace engine
