#pragma once

namespace zeph {

// What an enemy is doing; stored as its number.
enum class EnemyState {
    Born = 0,    // just set up, walks from the next frame
    Move = 1,    // walking the road
    Dead = 2,    // killed; hidden once its death has run
    Arrive = 3,  // not entered by any rule
    Reset = 4,   // back in its pool, hidden, free to reuse
};

}  // namespace zeph
