#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/time/Clock.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
class GameObject;
}

namespace zeph {

class DataManager;

// The local time of a date and time.
engine::Ticks At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// An activity over a preference store that lives across launches, on a frozen clock, with a
// captured log. Each launch is a new game holding the host bridge and the data manager (object
// "Managers") plus what AddComponents adds, with the records loaded once.
class ActivityFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Ends the running game, if any, and starts a new one at `now`, loading the records.
    void Launch(engine::Ticks now);
    // Lets `seconds` pass on the clock and the game, a frame per second.
    void Pass(int seconds);
    // The player record of the running game.
    PlayerData& Player() const;
    // The player record as stored now.
    PlayerData StoredPlayer() const;
    // The public record as stored now (reading it stores both records again).
    PublicData StoredPublic() const;

    std::unique_ptr<engine::Game> game;
    std::unique_ptr<engine::LogCapture> log;
    DataManager* data = nullptr;

private:
    // Adds the activity's own objects to the new game before the records load.
    virtual void AddComponents(engine::GameObject& /*managers*/) {}
};

}  // namespace zeph
