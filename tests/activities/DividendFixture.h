#pragma once

#include "ActivityFixture.h"
#include "player/PublicData.h"

#include <string>
#include <vector>

namespace zeph {

// The dividend pool: it opens on 2026-03-01 (day 1); the Bonus table covers days 1 to 4
// (robots to add: 3, 3, 20, 2) and the Robot table holds 10 robots. Each launch holds the two
// robot components on an object of their own ("Dividends").
class DividendFixture : public ActivityFixture {
protected:
    // Opening date of the pool.
    static constexpr const char* kOpenDate = "2026-03-01";

    void SetUp() override;

    // Loads the public record again in the running game and starts the simulation again, as a
    // second start-up step does.
    void LoadAgain();
    // The public record of the running game.
    PublicData& Public() const;
    // The join times of the listed holders, in list order.
    std::vector<std::string> HolderTimes() const;
    // The robots of the pool that have joined.
    int Joined() const;

private:
    void AddComponents(engine::GameObject& managers) override;
};

}  // namespace zeph
