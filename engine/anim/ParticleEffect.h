#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

#include <string>
#include <vector>

namespace engine {

// One live particle, in the effect object's local units relative to its pivot (y up).
struct Particle {
    Vec2 position;   // offset from the object's pivot
    Vec2 velocity;   // units per second
    float age = 0;   // seconds lived
    float life = 1;  // seconds it lives
};

// A simple particle effect: sprites (or plain squares) sent out from the object's pivot in a cone,
// pulled by gravity, growing or shrinking and fading over their life. Runs on game time; draws
// with its object, above the object's own image.
class ParticleEffect : public Component {
public:
    std::string sprite;          // sprite of every particle (empty: a plain square)
    Color startColor;            // colour at birth
    Color endColor{1, 1, 1, 0};  // colour at death
    float startSize = 24;        // size at birth, in canvas units
    float endSize = 8;           // size at death
    float lifetime = 1;          // seconds each particle lives
    float speedMin = 100;        // slowest start speed, units per second
    float speedMax = 200;        // fastest start speed
    float direction = 90;        // centre of the emission cone, degrees (90: up)
    float spread = 360;          // width of the emission cone, degrees
    float gravity = 0;           // downward pull, units per second squared
    float rate = 20;             // particles per second while emitting
    int burst = 0;               // particles sent at once when playing starts
    float duration = 1;          // seconds of emission for a non-looping effect
    bool loop = true;            // emits until stopped
    bool playOnAwake = true;     // starts when the object becomes active
    int maxParticles = 256;      // live particles at most

    // Starts emitting (sends the burst); particles already alive keep going.
    void Play();
    // Stops emitting; `clear` also removes the live particles.
    void Stop(bool clear = false);
    // True while emitting.
    bool IsEmitting() const { return _emitting; }
    // True while emitting or while particles are alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    // The live particles, oldest first.
    const std::vector<Particle>& Particles() const { return _particles; }
    // The colour of a particle at its age.
    Color ColorOf(const Particle& particle) const;
    // The size of a particle at its age.
    float SizeOf(const Particle& particle) const;

protected:
    // Starts playing when playOnAwake is set.
    void OnEnable() override;
    // Moves and ages the particles, then emits what the rate owes.
    void Update(float deltaTime) override;

private:
    // Sends out up to `count` new particles (fewer when maxParticles is reached).
    void Emit(int count);
    std::vector<Particle> _particles;  // live particles, oldest first
    bool _emitting = false;            // between Play and Stop (or the end of the duration)
    float _emitTime = 0;               // seconds since Play
    float _emitCarry = 0;              // fraction of a particle owed by the rate
};

}  // namespace engine
