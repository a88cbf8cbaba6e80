#pragma once

namespace zeph {

// Where a projectile is in its life; stored as its number.
enum class BulletState {
    Init = 0,     // made, never fired
    Fly = 1,      // chasing its target
    Explode = 2,  // the impact plays
    Over = 3,     // idle in the pool
};

}  // namespace zeph
