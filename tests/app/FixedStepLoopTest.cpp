// The headless frame loop waits in wall time for the transfers under way, so an answer that
// takes a server longer than a frame still lands in the frame after the one that sent it, and
// the game clock moves by one step per frame however long the wait.
#include "app/FixedStepLoop.h"

#include "engine/http/Http.h"
#include "engine/scene/Game.h"
#include "engine/time/SteppedClock.h"
#include "tests/platform/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace zeph {
namespace {

TEST(FixedStepLoopTest, AnAnswerSlowerThanAFrameLandsInTheNextFrame) {
    // The server answers after 80 ms of wall time: far more than a frame of the fast clock.
    zeph_test::LoopbackServer server([](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        return zeph_test::LoopbackServer::Answer(200, "late");
    });
    engine::Game game;
    game.SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    const engine::Ticks start = *engine::Clock::ParseDateTime("2020-03-01 10:00:00");
    engine::SteppedClock clock(start, engine::Game::kFixedStep);
    FixedStepLoop loop(game, &clock);
    loop.Step();
    std::optional<int> answeredInFrame;
    engine::HttpRequest request;
    request.url = server.Url("/slow");
    engine::Http::Shared().Send(request, [&](const engine::HttpResponse& response) {
        EXPECT_EQ(response.Text(), "late");
        answeredInFrame = loop.Frames() + 1;  // the frame running now
    });
    loop.Step();
    EXPECT_EQ(answeredInFrame, 2) << "the frame after the request waited for its answer";
    EXPECT_EQ(loop.Stalls(), 0);
    EXPECT_EQ(loop.Frames(), 2);
    // Two frames moved the game clock by two steps, not by the wall time waited.
    EXPECT_EQ(engine::Clock::Now(),
              start + std::llround(2 * engine::Clock::kTicksPerSecond / 60.0));
}

}  // namespace
}  // namespace zeph
