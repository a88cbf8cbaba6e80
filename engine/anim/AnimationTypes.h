#pragma once

namespace engine {

class ComponentRegistry;

// Makes the animation components known to layouts by type name: "Animator", "SkeletonAnimation"
// and "ParticleEffect", with their fields under their C++ names.
class AnimationTypes {
public:
    // Registers the animation components in `registry`.
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
