/*
 * Hands out projectiles and owns the list of those it made. GenerateBullet prefers an idle one and
 * copies the template otherwise, while Update runs ClearBullets on a timer to shrink the list. A
 * projectile stays in the list while it flies, so its own state alone tells whether it is free.
 */
#include "battle/BulletPool.h"

#include "battle/Bullet.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace zeph {

Bullet* BulletPool::GenerateBullet() {
    const auto idle = std::find_if(_bullets.rbegin(), _bullets.rend(),
                                   [](const Bullet* bullet) { return bullet->IsOver(); });
    // The reused projectile still counts as idle until Bullet::Init is called on it, so fire it
    // before asking for another.
    if (idle != _bullets.rend()) {
        return *idle;
    }
    if (!BulletObj) {
        engine::Log::Error("BulletPool: no projectile template");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*BulletObj, &Object());
    Bullet* bullet = copy->GetComponent<Bullet>();
    if (!bullet) {
        engine::Log::Error("BulletPool: the projectile template has no Bullet");
        copy->Destroy();
        return nullptr;
    }
    _bullets.push_back(bullet);
    return bullet;
}

void BulletPool::StopAllBullet() {
    for (Bullet* bullet : _bullets) {
        bullet->SetBulletOver();
    }
}

void BulletPool::Update(float deltaTime) {
    _updateTime += deltaTime;
    if (_updateTime >= _checkTime) {
        ClearBullets();
        _updateTime = 0;
    }
}

void BulletPool::ClearBullets() {
    std::erase_if(_bullets, [](Bullet* bullet) {
        if (!bullet->CanClear()) {
            return false;
        }
        bullet->Object().Destroy();
        return true;
    });
}

}  // namespace zeph
