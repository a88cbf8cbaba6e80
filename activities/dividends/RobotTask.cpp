/*
 * Runs the dividend pool's daily simulation on the public record. Init leads to StartTask, which
 * lets leftover robots join, runs the missed days in order and then runs today or starts a
 * countdown to noon. Run does the work of one day: it makes the pool or draws robots, refreshes
 * the figures, queues the drawn robots with their due times, marks the day in TimerMap, saves and
 * hands over to BonusRobotTask. TimerMap decides whether a day is still to be run, so each path to
 * Run can be taken again without repeating a day.
 */
#include "activities/dividends/RobotTask.h"

#include "activities/dividends/BonusRobotTask.h"
#include "activities/dividends/DividendRecord.h"
#include "activities/dividends/DividendSaveBatch.h"
#include "config/TableManager.h"
#include "config/tables/BonusTbl.h"
#include "config/tables/RobotTbl.h"
#include "core/ServiceSlot.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PublicData.h"
#include "ui/FormatArg.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace zeph {

namespace {

// Ticks of the daily run's hour after midnight.
constexpr engine::Ticks kRunOffset = RobotTask::kRunHour * 3'600 * engine::Clock::kTicksPerSecond;

// The number of days covered by the Bonus table.
std::int64_t BonusDays() {
    const BonusTbl* table = TableManager::GetTable<BonusTbl>();
    return table ? static_cast<std::int64_t>(table->list.size()) : 0;
}

}  // namespace

void RobotTask::Awake() {
    // A second instance must neither outlive the scene nor take the service slot from the first
    // one.
    if (Instance() != this) {
        return;
    }
    Object().DontDestroyOnLoad();
    ServiceSlot<IRobotTask>::Set(this);
}

void RobotTask::Start() {
    // Records loaded before this component was made (the main scene opened directly).
    const DataManager* data = DataManager::Instance();
    // _started keeps this from repeating the launch check when Init was already called through the
    // service slot.
    if (Instance() == this && data && data->Store() && !_started) {
        Init();
    }
}

void RobotTask::OnDestroy() {
    ServiceSlot<IRobotTask>::Clear(this);
}

void RobotTask::Init() {
    _started = true;
    StartTask();
}

int RobotTask::DayOf(engine::Ticks time) const {
    // The fraction of a day is cut off before adding 1: noon of the opening date is 0.5 days in
    // and gives day 1, noon of the next date is 1.5 days in and gives day 2.
    return static_cast<int>(std::trunc(Utils::DateDiffDay(time, _openDate))) + 1;
}

bool RobotTask::HasRun(const PublicData& data, const std::string& date) {
    return std::find(data.TimerMap.begin(), data.TimerMap.end(), date) != data.TimerMap.end();
}

void RobotTask::StartTask() {
    PublicData* data = DividendRecord::Get();
    BonusRobotTask* joins = BonusRobotTask::Instance();
    if (!data) {
        return;
    }
    if (!joins) {
        engine::Log::Error("RobotTask: no BonusRobotTask in the scene; the dividend pool waits");
        return;
    }
    // The catch-up below saves after every day and every robot: stored once, at its end.
    const DividendSaveBatch batch;
    engine::Log::Info("检测之前残余的待分红机器人");
    // Robots queued by earlier runs come before those the catch-up adds, so joins keep their
    // order.
    joins->Generate(true);

    engine::Log::Info("检测今天之前漏掉的天数");
    const SDKManager* sdk = SDKManager::Instance();
    const std::string openText = sdk ? sdk->BonusOpenTime : std::string();
    const std::optional<engine::Ticks> open = engine::Clock::ParseDate(openText);
    if (!open) {
        engine::Log::Error("the opening date of the dividend pool '" + openText +
                           "' is not a date (yyyy-MM-dd); no daily run");
        return;
    }
    _openDate = *open;
    const engine::Ticks now = engine::Clock::Now();
    const auto days = static_cast<std::int64_t>(std::trunc(Utils::DateDiffDay(now, _openDate)));
    // The count is 0 until a full day has passed since 00:00 of the opening date, so the method
    // also stops here on that date; the loop below picks the day up at a later launch.
    if (days < 1) {
        engine::Log::Info("未开始，开始时间为：" + openText);
        return;
    }
    // Days past the table would each show the last record's figures and draw nobody: running
    // them one by one (a device clock far ahead) would only lengthen TimerMap.
    const std::int64_t missed = std::min(days, BonusDays());
    if (missed < days) {
        engine::Log::Warning("days " + std::to_string(missed + 1) + " to " + std::to_string(days) +
                             " lie past the last Bonus record and are not run one by one");
    }
    // Today is left out: with 3 full days passed, d goes from 0 to 2 and runs days 1 to 3, while
    // day 4 is handled after the loop. Ascending order matters because each run moves the random
    // seed on and appends to the queue.
    for (std::int64_t d = 0; d < missed; ++d) {
        const engine::Ticks date = _openDate + d * engine::Clock::kTicksPerDay;
        if (!HasRun(*data, engine::Clock::FormatDate(date))) {
            Run(date + kRunOffset, false);
        }
    }

    engine::Log::Info("检测今天的12点");
    const engine::Ticks noon = engine::Clock::Today() + kRunOffset;
    const std::string today = engine::Clock::FormatDate(noon);
    if (HasRun(*data, today)) {
        engine::Log::Info("今天的12点," + today + "已经执行了");
        return;
    }
    if (now < noon) {
        const std::int64_t seconds = Utils::DateDiffSecond(noon, now);
        engine::Log::Info("未到12点，倒计时,秒：" + std::to_string(seconds));
        // The lambda keeps this noon, so the run counts for the day it was planned for even if it
        // fires late. The batch has closed by then, so that run saves on its own unless another
        // batch is open.
        DelayRun(seconds, [this, noon] { Run(noon, true); });
        return;
    }
    engine::Log::Info("已过12点，直接执行");
    Run(noon, false);
}

void RobotTask::Run(engine::Ticks time, bool isDelay) {
    PublicData* data = DividendRecord::Get();
    if (!data) {
        return;
    }
    const std::string date = engine::Clock::FormatDate(time);
    // Checked here as well as in StartTask, because the day may have been run while a countdown
    // was waiting.
    if (HasRun(*data, date)) {
        engine::Log::Info("the dividend run of " + date + " is done already");
        return;
    }
    const int day = DayOf(time);
    engine::Log::Info("机器人任务开始执行，当前天数：" + std::to_string(day) + ",当前时间" +
                      engine::Clock::FormatDateTime(time));
    std::vector<RobotData> picks;
    const BonusTbl* bonus = TableManager::GetTable<BonusTbl>();
    const BonusConfig* record = bonus ? bonus->GetBonusConfig(day) : nullptr;
    // The run that makes the pool draws nobody; picks stays empty until a later day's run.
    if (data->RobotKeyList.empty()) {
        MakePool(*data);
    } else if (!record) {
        engine::Log::Warning("no Bonus record for day " + std::to_string(day) +
                             ": the last record's figures stay and no robot joins");
    } else {
        picks = Draw(*data, record->newlyAddBonusPeopleCount);
    }

    BonusData& pool = data->BonusData;
    pool.RefreshBonusData(day);
    engine::Log::Info(Utils::Format(
        "分红详情:昨日收益:{0},历史收益:{1},每栋楼收益:{2},全网总数:{3}, "
        "今日产出:{4},今日待产出:{5},名单人数:{6}",
        {FormatArg(pool.YesterdayIncome).Text(), FormatArg(pool.HistoryIncome).Text(),
         FormatArg(pool.OneBuildingYesterdayIncome).Text(), std::to_string(pool.BonusBuildingNum),
         std::to_string(pool.TodayNewAddBonusBuildingNum),
         std::to_string(pool.TodayCanAddBonusBuildingNum),
         std::to_string(pool.BonusPlayerInfos.size())}));

    // Both values accumulate, starting from the run's own noon and not from the current time:
    // steps of 60, 120 and 180 seconds give 12:01, 12:03 and 12:06. The picks are copies, so
    // setting Parm leaves the pool's entries unchanged.
    engine::Ticks due = time;
    std::int64_t step = 0;
    for (RobotData& robot : picks) {
        step += kJoinStepSeconds;
        due += step * engine::Clock::kTicksPerSecond;
        robot.Parm = engine::Clock::FormatDateTime(due);
        data->BonusRobotKeyList.push_back(robot);
        engine::Log::Info(Utils::Format("新增待分红机器人到玩家数据PlayerData中,{0},{1},{2}",
                                        {robot.Parm, robot.Id, robot.NickName}));
    }
    // The day is marked after its robots are queued and before the save, so the stored record
    // holds both or neither. A mark saved without the queue would lose that day's robots.
    data->TimerMap.push_back(date);
    DividendRecord::Save();
    if (BonusRobotTask* joins = BonusRobotTask::Instance()) {
        joins->Generate(isDelay);
    }
}

std::vector<RobotData> RobotTask::Draw(PublicData& data, std::int32_t count) {
    std::vector<const RobotData*> candidates;
    // The pointers refer into RobotKeyList, which must not grow or shrink until the picks are
    // copied out below.
    for (const RobotData& robot : data.RobotKeyList) {
        if (robot.Level == RobotData::kCandidateLevel) {
            candidates.push_back(&robot);
        }
    }
    // A negative count becomes 0 before the unsigned cast, which would otherwise make it huge.
    // Capping at the number of candidates lets the loop below end, and with no candidates it is
    // never entered, so size() - 1 can't wrap around.
    const std::size_t target =
        std::min(static_cast<std::size_t>(std::max(count, 0)), candidates.size());
    std::vector<std::size_t> drawn;
    std::uint32_t seed = static_cast<std::uint32_t>(data.BonusRandomSeed);
    while (drawn.size() < target) {
        // Each try gets a fresh generator with the next seed, and a repeated index uses up its
        // seed too. From seed 10 with two to draw, if 10 and 11 give the same index and 12 a new
        // one, 13 is stored. Unsigned arithmetic keeps the increment defined at the top of the
        // range.
        std::mt19937 generator(seed++);
        std::uniform_int_distribution<std::size_t> index(0, candidates.size() - 1);
        const std::size_t pick = index(generator);
        if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) {
            drawn.push_back(pick);
        }
    }
    data.BonusRandomSeed = static_cast<std::int32_t>(seed);
    std::vector<RobotData> picks;
    for (std::size_t pick : drawn) {
        picks.push_back(*candidates[pick]);
    }
    return picks;
}

void RobotTask::MakePool(PublicData& data) {
    const RobotTbl* robots = TableManager::GetTable<RobotTbl>();
    // The pool then stays empty, so the next day's run tries to make it again.
    if (!robots || robots->list.empty()) {
        engine::Log::Error("no Robot records: the dividend pool has no robots");
        return;
    }
    const std::size_t size = std::min(kPoolSize, robots->list.size());
    for (std::size_t i = 0; i < size; ++i) {
        data.RobotKeyList.push_back(RobotData::FromConfig(robots->list[i]));
    }
}

void RobotTask::DelayRun(std::int64_t seconds, std::function<void()> action) {
    StartRoutine(Utils::DelayInvokeRealtime(std::move(action), static_cast<double>(seconds)));
}

}  // namespace zeph
