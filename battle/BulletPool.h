#pragma once

#include "core/SingletonBehaviour.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace zeph {

class Bullet;

// The pool of the heroes' projectiles: idle ones are reused (the last idle one first), new ones
// are copied from the template only when none is idle, and once a minute the pool destroys those
// idle for three minutes, so that a battle in full swing neither makes nor destroys any.
class BulletPool : public SingletonBehaviour<BulletPool> {
public:
    // Seconds between two clean-ups.
    static constexpr float _checkTime = 60;

    engine::GameObject* BulletObj = nullptr;  // the projectile template

    // A projectile ready to fire: an idle one, else a new copy; nullptr (logged) when the
    // template is missing or has no Bullet.
    Bullet* GenerateBullet();
    // Every projectile drops its target and goes idle; no hit is applied.
    void StopAllBullet();
    // Every projectile made and not yet destroyed.
    const std::vector<Bullet*>& Bullets() const { return _bullets; }

protected:
    // Runs the clean-up once a minute.
    void Update(float deltaTime) override;

private:
    // Destroys every projectile idle long enough.
    void ClearBullets();

    std::vector<Bullet*> _bullets;  // every projectile made
    float _updateTime = 0;          // seconds since the last clean-up
};

}  // namespace zeph
