/*
 * Binds the names used in layout data to the animation component classes and their members. Each
 * Register call names one component type, and the Field calls chained to it pair a text name with
 * a pointer to the member it stands for.
 */
#include "engine/anim/AnimationTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/layout/ComponentRegistry.h"

namespace engine {

// The strings and the member pointers are separate: renaming a C++ member means changing its
// pointer here, while changing a string alters the name that layouts have to use. A newly added
// member needs its own Field entry to be registered.
void AnimationTypes::Register(ComponentRegistry& registry) {
    // The controller text is what Animator::Awake passes to AnimatorController::Load.
    registry.Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed);
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Field("skeletonDataPath", &SkeletonAnimation::skeletonDataPath)
        .Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("color", &SkeletonAnimation::color);
    registry.Register<ParticleEffect>("ParticleEffect")
        .Field("sprite", &ParticleEffect::sprite)
        .Field("startColor", &ParticleEffect::startColor)
        .Field("endColor", &ParticleEffect::endColor)
        .Field("startSize", &ParticleEffect::startSize)
        .Field("endSize", &ParticleEffect::endSize)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speedMin", &ParticleEffect::speedMin)
        .Field("speedMax", &ParticleEffect::speedMax)
        .Field("direction", &ParticleEffect::direction)
        .Field("spread", &ParticleEffect::spread)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("rate", &ParticleEffect::rate)
        .Field("burst", &ParticleEffect::burst)
        .Field("duration", &ParticleEffect::duration)
        .Field("loop", &ParticleEffect::loop)
        .Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("maxParticles", &ParticleEffect::maxParticles);
}

}  // namespace engine
