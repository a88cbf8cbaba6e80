/*
 * Runs a game frame by frame on a fixed time step, holding a frame back while transfers are
 * running, up to a limit, and moving the optional clock on after it.
 */
#include "FixedStepLoop.h"

#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/time/SteppedClock.h"

#include <chrono>

namespace zeph {

FixedStepLoop::FixedStepLoop(engine::Game& game, engine::SteppedClock* clock)
    : _game(game), _clock(clock) {}

bool FixedStepLoop::WaitForTransfers() {
    engine::Http& http = engine::Http::Shared();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(kRequestWaitSeconds));
    // Other transfers may outlast the one that answered, so the time left is worked out again each
    // round.
    while (http.RunningCount() > 0) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        http.WaitForAnswer(left);
    }
    return true;
}

void FixedStepLoop::Step() {
    // After a stall, waiting resumes only once nothing is running; otherwise one slow request
    // could cost the full wait on every frame.
    if (!_waitsAfterStall) {
        _waitsAfterStall = engine::Http::Shared().RunningCount() == 0;
    }
    if (_waitsAfterStall && !WaitForTransfers()) {
        ++_stalls;
        _waitsAfterStall = false;
        engine::Log::Warning("A request took longer than the fixed-step clock waits for");
    }
    _game.Step(engine::Game::kFixedStep);
    ++_frames;
    if (_clock) {
        _clock->Advance();
    }
}

}  // namespace zeph
