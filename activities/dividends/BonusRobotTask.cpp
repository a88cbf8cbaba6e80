/*
 * Moves robots from the public record's pending list into the dividend pool. Generate walks a copy
 * of that list and either joins a robot at once through ChangeBonusData or starts a real-time
 * countdown that ends in the same method. ChangeBonusData checks the live list first, then updates
 * the pool and the robot list, drops the robot from pending and saves. Because of that check,
 * Generate may run again while earlier countdowns are still open.
 */
#include "activities/dividends/BonusRobotTask.h"

#include "activities/dividends/DividendRecord.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "player/PublicData.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zeph {

namespace {

// Milliseconds from now to a robot's scheduled time; 0 (logged) when the time does not read.
std::int64_t MillisecondsUntil(const RobotData& robot, std::int64_t nowMs) {
    const std::optional<engine::Ticks> due = engine::Clock::ParseDateTime(robot.Parm);
    if (!due) {
        engine::Log::Warning("robot " + robot.Id + " has no readable join time '" + robot.Parm +
                             "': it joins now");
        // Zero is below Generate's limit of 2 ms, so the robot joins in the same pass.
        return 0;
    }
    return Utils::GetTimeStamp(*due) - nowMs;
}

}  // namespace

void BonusRobotTask::Awake() {
    if (Instance() == this) {
        Object().DontDestroyOnLoad();
    }
}

void BonusRobotTask::Generate(bool isDelay) {
    PublicData* record = DividendRecord::Get();
    if (!record || record->BonusRobotKeyList.empty()) {
        return;
    }
    const std::int64_t nowMs = Utils::GetTimeStamp(engine::Clock::Now());
    // A copy: each join takes its robot off the list.
    const std::vector<RobotData> pending = record->BonusRobotKeyList;
    for (auto robot = pending.rbegin(); robot != pending.rend(); ++robot) {
        const std::int64_t diff = MillisecondsUntil(*robot, nowMs);
        // A time already past gives a negative difference and joins here. With isDelay false,
        // robots still due later join here too, and a countdown left over from an earlier pass
        // then finds nothing pending.
        if (diff < 2 || !isDelay) {
            ChangeBonusData(*robot, record->BonusRobotKeyList);
            continue;
        }
        engine::Log::Info("------" + std::to_string(diff / 1000));
        // The division drops the part second: 3999 ms waits 3 s, 999 ms waits 0 s. The robot is
        // captured by value because the copied list is gone when the countdown ends; the record is
        // fetched anew for the same reason.
        DelayRun(diff / 1000, [this, joining = *robot] {
            if (PublicData* current = DividendRecord::Get()) {
                ChangeBonusData(joining, current->BonusRobotKeyList);
            }
        });
    }
}

void BonusRobotTask::ChangeBonusData(const RobotData& robot, std::vector<RobotData>& pending) {
    // Id and time must both match, so a countdown for a schedule that was dropped does not act on
    // another schedule of the same robot.
    const auto scheduled = [&robot](const RobotData& entry) {
        return entry.Id == robot.Id && entry.Parm == robot.Parm;
    };
    PublicData* record = DividendRecord::Get();
    if (!record || std::none_of(pending.begin(), pending.end(), scheduled)) {
        engine::Log::Info("robot " + robot.Id + " due at " + robot.Parm +
                          " is no longer pending; it has joined already");
        return;
    }
    RobotData joined = robot;
    joined.Level = RobotData::kJoinedLevel;
    BonusData& pool = record->BonusData;
    pool.AddNewBonusBuilding(joined, joined.Parm);
    engine::Log::Info(Utils::Format(
        "分红详情更新为:全网总数:{0},今日产出:{1},今日待产出:{2},名单人数:{3}",
        {std::to_string(pool.BonusBuildingNum), std::to_string(pool.TodayNewAddBonusBuildingNum),
         std::to_string(pool.TodayCanAddBonusBuildingNum),
         std::to_string(pool.BonusPlayerInfos.size())}));
    // Draw picks by the Level in this list, so the joined state has to reach it as well as the
    // pool.
    for (RobotData& member : record->RobotKeyList) {
        if (member.Id == joined.Id) {
            member.ChangeRobotData(joined);
        }
    }
    // Every schedule of this robot goes: a joined robot is never due again.
    std::erase_if(pending, [&joined](const RobotData& entry) { return entry.Id == joined.Id; });
    DividendRecord::Save();
}

void BonusRobotTask::DelayRun(std::int64_t seconds, std::function<void()> action) {
    StartRoutine(Utils::DelayInvokeRealtime(std::move(action), static_cast<double>(seconds)));
}

}  // namespace zeph
