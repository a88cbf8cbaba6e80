#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/time/Clock.h"
#include "player/IRobotTask.h"
#include "player/RobotData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zeph {

struct PublicData;

// The daily schedule of the dividend pool: each day at 12:00 local time a seeded draw picks
// robots of the pool, which then join one after another that afternoon (BonusRobotTask). Days
// count from the opening date (SDKManager::BonusOpenTime, day 1); the days run are kept in the
// public record's TimerMap, and missed days are run at the next launch. Its object survives the
// change of scene, so a countdown started during start-up reaches noon in the main scene.
//
// A day runs once: a run of a day already in TimerMap (a second start, a second countdown)
// changes nothing. Days past the last Bonus record show that record's figures and draw nobody;
// missed days past it are not run one by one.
class RobotTask : public SingletonBehaviour<RobotTask>, public IRobotTask {
public:
    // Hour of the daily run.
    static constexpr int kRunHour = 12;
    // Robots in the pool at most.
    static constexpr std::size_t kPoolSize = 100;
    // Growth of the gap between two robots of one run, in seconds (they are due 1, 3, 6, 10 ...
    // minutes after the run).
    static constexpr std::int64_t kJoinStepSeconds = 60;

    // Runs StartTask on the loaded records.
    void Init() override;
    // The launch check: pending robots first, then the missed days in date order, then today's
    // run (at once after noon, else counted down to noon), the public record stored once at the
    // end. Nothing (logged) before the records are loaded.
    void StartTask();
    // The daily run of the day of `time` (its noon): the pool is made on the first run ever,
    // later runs draw robots, refresh the figures and schedule the robots drawn; then the pending
    // robots join (counted down to their times when `isDelay`).
    void Run(engine::Ticks time, bool isDelay);
    // Runs `action` once after `seconds` of real time, unless this component goes first.
    void DelayRun(std::int64_t seconds, std::function<void()> action);

    // Day number of a moment: 1 on the opening date read by the last StartTask.
    int DayOf(engine::Ticks time) const;

protected:
    // Installs the simulation for the data manager.
    void Awake() override;
    // Starts it when the records were loaded before it was installed.
    void Start() override;
    // Uninstalls it.
    void OnDestroy() override;

private:
    // The robots drawn for a run adding `count` holders; BonusRandomSeed moves on.
    static std::vector<RobotData> Draw(PublicData& data, std::int32_t count);
    // Fills the pool from the first Robot records.
    static void MakePool(PublicData& data);
    // True when the day of this date text has been run.
    static bool HasRun(const PublicData& data, const std::string& date);

    engine::Ticks _openDate = 0;  // 00:00 of the opening date
    bool _started = false;        // Init has run
};

}  // namespace zeph
