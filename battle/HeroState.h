#pragma once

namespace zeph {

// What a battle-field hero is doing; stored as its number.
enum class HeroState {
    Idle = 0,    // standing, no enemy to shoot
    Attack = 1,  // an enemy is in its sights
    Hide = 2,    // its slot is empty or locked
};

}  // namespace zeph
