/*
 * Reads skeleton files into bones and animations whose references are checked once, so that
 * playback can index without checks. Load adds the extension, and a shared cache calls Parse for a
 * path not stored yet. Parse takes the bones first, because parents and animation tracks are
 * resolved by name against the bones already accepted. The first error rejects the whole asset.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/AssetCache.h"

namespace engine {

namespace {

std::string FilePath(std::string_view resourcePath) {
    return std::string(resourcePath) + std::string(SkeletonData::kExtension);
}

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::optional<SkeletonData> SkeletonData::Parse(std::string name, std::string_view text,
                                                std::string& error) {
    auto fail = [&](std::string reason) -> std::optional<SkeletonData> {
        error = std::move(reason);
        return std::nullopt;
    };
    auto record = ParseRecord<SkeletonRecord>(text, error);
    if (!record) {
        return std::nullopt;
    }
    SkeletonData data;
    data._name = std::move(name);
    for (BoneRecord& bone : record->bones) {
        // The bone is not in the list yet, so a match here means an earlier bone has the same
        // name.
        if (bone.name.empty() || data.FindBone(bone.name) >= 0) {
            return fail("bone names must be unique and not empty: \"" + bone.name + "\"");
        }
        // Only earlier bones can be found, so a parent's index is lower than its child's and
        // cycles, including a bone naming itself, are impossible. Skeleton::BoneMatrix needs this
        // for its walk to end. For bones hip, then leg with parent "hip", leg gets parent 0 and
        // hip gets -1.
        const int parent = bone.parent.empty() ? -1 : data.FindBone(bone.parent);
        if (!bone.parent.empty() && parent < 0) {
            return fail("bone \"" + bone.name + "\" names an unknown or later parent \"" +
                        bone.parent + "\"");
        }
        data._bones.push_back({std::move(bone), parent});
    }
    if (data._bones.empty()) {
        return fail("a skeleton needs at least one bone");
    }
    for (const AnimationClipRecord& animationRecord : record->animations) {
        auto clip = AnimationClip::FromRecord(animationRecord, error);
        if (!clip) {
            return std::nullopt;
        }
        for (const TweenTrack& track : clip->Tracks()) {
            // Skeleton::Apply uses the bone index of a track directly, so a track on an unknown
            // bone must be stopped here.
            if (data.FindBone(track.Target()) < 0) {
                return fail("animation \"" + clip->Name() + "\" moves an unknown bone \"" +
                            track.Target() + "\"");
            }
        }
        if (data.FindAnimation(clip->Name())) {
            return fail("two animations are named \"" + clip->Name() + "\"");
        }
        data._animations.push_back(std::move(*clip));
    }
    return data;
}

bool SkeletonData::Exists(std::string_view resourcePath) {
    return Resources::Exists(FilePath(resourcePath));
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
    static AssetCache<SkeletonData> cache;
    // The cache runs the parser before Load returns, so capturing the path by reference is enough.
    // The parser needs it because the asset's name comes from the path, not from the file's text.
    return cache.Load(FilePath(resourcePath), "skeleton asset",
                      [&](std::string_view text, std::string& error) {
                          return Parse(LastSegment(resourcePath), text, error);
                      });
}

int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // A linear search by exact name; the position found is also the bone's index in Skeleton's
        // pose list.
        if (_bones[i].setup.name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationClip& animation : _animations) {
        if (animation.Name() == name) {
            return &animation;
        }
    }
    return nullptr;
}

}  // namespace engine
