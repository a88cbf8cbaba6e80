#pragma once

namespace engine {
class Game;
class SteppedClock;
}  // namespace engine

namespace zeph {

// The frame loop of a headless run on the fixed 1/60 s step.
//
// Game time runs far ahead of wall time, while servers answer in wall time and a request's
// time-out counts game time. So before each frame the loop waits, in wall time, for every
// transfer under way to finish (at most kRequestWaitSeconds): from the game's side the network
// answers within the frame, as a fast one would, and no answer "times out" only because the
// game clock outran the server. A transfer that takes longer is counted as a stall and left to
// its own game-time time-out: the loop does not wait again until every transfer has ended.
class FixedStepLoop {
public:
    // Longest wall time the loop waits for the transfers under way before one frame.
    static constexpr double kRequestWaitSeconds = 30;

    // A loop over `game`; each frame also moves `clock` on by one step when it is given.
    explicit FixedStepLoop(engine::Game& game, engine::SteppedClock* clock = nullptr);

    // Waits for the transfers under way, then runs one frame.
    void Step();
    // Frames run.
    int Frames() const { return _frames; }
    // Waits given up on.
    int Stalls() const { return _stalls; }

private:
    // Waits for every transfer under way; false when one is still running after the wait.
    static bool WaitForTransfers();

    engine::Game& _game;           // the game stepped
    engine::SteppedClock* _clock;  // the game clock moved with the frames, or nullptr
    int _frames = 0;               // frames run
    int _stalls = 0;               // waits given up on
    bool _waitsAfterStall = true;  // false from a stall until no transfer is under way
};

}  // namespace zeph
