#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/time/Clock.h"
#include "player/PublicData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zeph {

class DataManager;

// The local time of a date and time.
engine::Ticks At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The dividend pool over a preference store that lives across launches, on a frozen clock. The
// pool opens on 2026-03-01 (day 1); the Bonus table covers days 1 to 4 (robots to add: 3, 3, 20,
// 2) and the Robot table holds 10 robots. Each launch is a new game holding the host bridge, the
// data manager and the two robot components, with the records loaded once.
class DividendFixture : public testing::Test {
protected:
    // Opening date of the pool.
    static constexpr const char* kOpenDate = "2026-03-01";

    void SetUp() override;
    void TearDown() override;

    // Ends the running game, if any, and starts a new one at `now`, loading the records.
    void Launch(engine::Ticks now);
    // Loads the public record again in the running game and starts the simulation again, as a
    // second start-up step does.
    void LoadAgain();
    // Lets `seconds` pass on the clock and the game, a frame per second.
    void Pass(int seconds);
    // The public record of the running game.
    PublicData& Public() const;
    // The join times of the listed holders, in list order.
    std::vector<std::string> HolderTimes() const;
    // The robots of the pool that have joined.
    int Joined() const;

    std::unique_ptr<engine::Game> game;
    std::unique_ptr<engine::LogCapture> log;
    DataManager* data = nullptr;
};

}  // namespace zeph
