/*
 * Connects a skeleton to a component's life: Awake loads the configured asset, Update passes on
 * scaled game time, and the other calls forward to the skeleton once one exists.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/log/Log.h"

namespace engine {

void SkeletonAnimation::Awake() {
    if (!skeletonDataPath.empty()) {
        Load(skeletonDataPath);
    }
}

bool SkeletonAnimation::Load(std::string_view resourcePath) {
    auto data = SkeletonData::Load(resourcePath);
    if (!data) {
        return false;
    }
    // Awake passes a view of this very string, so the path is copied to a new string before the
    // assignment overwrites it.
    skeletonDataPath = std::string(resourcePath);
    _skeleton.emplace(std::move(data));
    if (!animationName.empty()) {
        // The result is ignored: an unknown animation name is logged, but the load still succeeds
        // with the setup pose showing.
        _skeleton->SetAnimation(0, animationName, loop);
    }
    return true;
}

std::string SkeletonAnimation::DataName() const {
    return _skeleton ? _skeleton->Data().Name() : std::string();
}

void SkeletonAnimation::SetToSetupPose() {
    if (_skeleton) {
        _skeleton->SetToSetupPose();
    }
}

void SkeletonAnimation::ClearTracks() {
    if (_skeleton) {
        _skeleton->ClearTracks();
    }
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopIt) {
    if (!_skeleton) {
        Log::Warning("No skeleton loaded on " + Object().Name() + " to play \"" +
                     std::string(name) + "\"");
        return false;
    }
    return _skeleton->SetAnimation(track, name, loopIt);
}

void SkeletonAnimation::Update(float deltaTime) {
    if (_skeleton) {
        _skeleton->Update(deltaTime * timeScale);
    }
}

}  // namespace engine
