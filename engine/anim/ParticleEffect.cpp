/*
 * Simulates particles in the object's local space and works out their look from their age. Play
 * resets the emission clock and sends the burst, and Update then moves, removes and emits in that
 * order until Stop or the end of the duration. Emission and movement are separate, so live
 * particles finish their lives after emission ends.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Age as a share of life, clamped to 0..1; a life of zero or less counts as finished, which avoids
// dividing by zero.
float Fraction(const Particle& particle) {
    return particle.life > 0 ? std::clamp(particle.age / particle.life, 0.0f, 1.0f) : 1.0f;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void ParticleEffect::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleEffect::Play() {
    _emitting = true;
    _emitTime = 0;
    _emitCarry = 0;
    Emit(burst);
}

void ParticleEffect::Stop(bool clear) {
    _emitting = false;
    if (clear) {
        _particles.clear();
    }
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float t = Fraction(particle);
    return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
            Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
}

float ParticleEffect::SizeOf(const Particle& particle) const {
    return std::max(0.0f, Lerp(startSize, endSize, Fraction(particle)));
}

void ParticleEffect::Emit(int count) {
    // Lowering maxParticles below the live count makes the difference negative; the clamp then
    // emits nothing and leaves the live ones alone.
    const int room = std::max(0, maxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < std::min(count, room); ++i) {
        const float degrees = direction + Random::RangeFloat(-spread / 2, spread / 2);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float speed =
            Random::RangeFloat(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
        _particles.push_back({{0, 0},
                              {std::cos(radians) * speed, std::sin(radians) * speed},
                              0,
                              std::max(lifetime, 0.001f)});
    }
}

void ParticleEffect::Update(float deltaTime) {
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity.y -= gravity * deltaTime;
        particle.position = particle.position + particle.velocity * deltaTime;
    }
    // Removing the dead before emitting frees their room under maxParticles in the same frame, and
    // erase_if keeps the oldest-first order.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });

    if (!_emitting) {
        return;
    }
    _emitTime += deltaTime;
    _emitCarry += std::max(0.0f, rate) * deltaTime;
    // Only whole particles are sent and the rest is carried over. At rate 20 and 0.08 s frames,
    // 1.6 are owed: one goes out and 0.6 stays, so the next frame owes 2.2 and sends two.
    const int due = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(due);
    Emit(due);
    if (!loop && _emitTime >= duration) {
        _emitting = false;
    }
}

}  // namespace engine
