#pragma once

#include "AppOptions.h"

namespace engine {
class Game;
}

namespace zeph {

// An autoplay session: the built-in player plays the loaded game on the fixed 1/60 s step for
// the asked number of game minutes, as fast as the processor allows, and the session's economy
// is sampled every game minute.
//
// Game time runs far ahead of wall time, while the in-process services answer on their own
// threads in wall time, and a request's time-out counts game time. So before each frame the
// clock waits, in wall time, for every request under way to finish (at most kRequestWaitSeconds
// each): from the game's side the network answers within the frame, as a fast one would, and no
// answer can "time out" only because the game clock outran the loopback thread. A request that
// takes longer is left to its own game-time time-out and counted as a stall.
class Autoplay {
public:
    // Longest wall time the clock waits for the requests under way before one frame.
    static constexpr double kRequestWaitSeconds = 30;

    // A session over `game`, whose first scene is loaded, with the autoplay flags of `options`.
    Autoplay(engine::Game& game, const AppOptions& options);

    // Plays the session, prints its speed and writes the report when one is asked for; false
    // (said on stderr) when the report cannot be written.
    bool Run();

private:
    // Before a frame: waits for the requests under way; false when it gave up on one.
    static bool WaitForRequests();

    engine::Game& _game;  // the game played
    AppOptions _options;  // minutes, seed and report folder
};

}  // namespace zeph
