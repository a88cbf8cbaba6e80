/*
 * Applies changes to the player's record in memory and carries their side effects along: the money
 * log, host reports, task progress, reward windows and saving. Config tables and tuning keys
 * supply the curves, chances and amounts, while currency sums saturate at the limit of their type
 * instead of wrapping. The host, the windows and the save function come from _services, set by
 * Bind, and each is tested before use, so an unbound record still works in memory. DailyRefresh
 * prepares the record at launch, and UpdateTime then advances its timers by the seconds passed in.
 */
#include "player/PlayerData.h"

#include "config/TableManager.h"
#include "config/tables/LevelTbl.h"
#include "config/tables/LevelUpTbl.h"
#include "config/tables/PigLevelTbl.h"
#include "config/tables/SevenGoalTbl.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/math/SaturatingMath.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "player/PlayerDataRecords.h"
#include "player/SevenGoalType.h"
#include "player/Tuning.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeph {

namespace {

using engine::SaturatingMath;

// Stages of five battle levels; the fifth level of a stage is a boss level.
constexpr int kLevelsPerStage = 5;
// Battle levels from this one on reuse the level table's levels 11 to 50 in a cycle.
constexpr int kFirstCycledLevel = 50;

// The experience curve's record of a player level, or nullptr (logged).
const LevelUpConfig* FindLevelUp(int level) {
    const LevelUpConfig* record = TableManager::GetConfig<LevelUpTbl>(
        [level](const LevelUpConfig& candidate) { return candidate.Level == level; });
    return record;
}

// Number of levels of the experience curve (0 when the table is missing).
int LevelUpCount() {
    // The count doubles as the highest reachable player level in AddExp, so the table needs one
    // row per level, numbered from 1 without gaps.
    const LevelUpTbl* table = TableManager::GetTable<LevelUpTbl>();
    return table ? static_cast<int>(table->list.size()) : 0;
}

// The level table's level whose red-pocket chance applies after clearing the level before
// `gameLevel`.
int LevelTableLevel(int gameLevel) {
    const int cleared = SaturatingMath::Subtract(gameLevel, 1);
    if (cleared < kFirstCycledLevel) {
        return cleared;
    }
    // The argument is one past the cleared level, hence 12 rather than 11 in the subtraction.
    // Clearing 50 gives (51 - 12) % 40 + 11 = 50, clearing 51 gives 40 % 40 + 11 = 11, and
    // clearing 90 reaches 50 again.
    return (gameLevel - 12) % 40 + 11;
}

// A uniform coin amount from the tuning bounds, upper bound excluded.
std::int64_t DrawCoins(std::string_view minKey, std::string_view maxKey) {
    constexpr int kDefaultMin = 100;
    constexpr int kDefaultMax = 500;
    // When neither key is set the draw runs from 100 to 499.
    return engine::Random::RangeExclusive(Tuning::Or(minKey, kDefaultMin),
                                          Tuning::Or(maxKey, kDefaultMax));
}

}  // namespace

PlayerData::PlayerData() = default;
// A copy takes _services along with the fields, so operations on the copy reach the same services
// as the original.
PlayerData::PlayerData(const PlayerData& other) = default;
PlayerData::PlayerData(PlayerData&& other) noexcept = default;
PlayerData& PlayerData::operator=(const PlayerData& other) = default;
PlayerData& PlayerData::operator=(PlayerData&& other) noexcept = default;
PlayerData::~PlayerData() = default;

std::int64_t PlayerData::AddMoney(std::int64_t addMoney, EGetMoneyType type) {
    // Returns before any side effect. An amount of 0 passes and is still logged, reported and
    // counted.
    if (addMoney < 0) {
        return Money;
    }
    if (type != EGetMoneyType::Enemy && type != EGetMoneyType::Merge) {
        AppendRecord(static_cast<float>(addMoney), type);
    }
    Money = SaturatingMath::Add(Money, addMoney);
    if (_services.host) {
        _services.host->GetRedPocket(static_cast<float>(addMoney));
    }
    if (type == EGetMoneyType::Board) {
        SevenGoalDatas->AddTaskProgress(SevenGoalType::DropRedPocket, 1);
    }
    // This stays last because it saves: the stored text then holds the new balance, the log entry
    // and the seven-day progress together.
    AddTaskCount(ETaskType::TotalMoney, addMoney);
    return Money;
}

std::int64_t PlayerData::UseMoney(std::int64_t useMoney) {
    Money = SaturatingMath::Subtract(Money, useMoney);
    return Money;
}

float PlayerData::UseMoney(float useMoney, EGetMoneyType type) {
    if (!std::isfinite(useMoney)) {
        engine::Log::Error("cash-out of a non-finite amount refused");
        return static_cast<float>(Money);
    }
    // The entry holds the amount in yuan with a minus sign, whereas AddMoney logs a gain in coins.
    // A reader of RedRecordList has to tell the two apart before adding entries up.
    AppendRecord(-useMoney, type);
    // The yuan amount is the decimal number the float stands for (0.53, not 0.52999997), so
    // the coins are rounded, not truncated.
    Money = SaturatingMath::Subtract(Money, Utils::CoinsFromYuan(useMoney));
    return static_cast<float>(Money);
}

std::int32_t PlayerData::AddEnergy(std::int32_t num) {
    if (num > 0) {
        Energy = SaturatingMath::Add(Energy, num);
    }
    return Energy;
}

std::int32_t PlayerData::UseEnergy(std::int32_t num) {
    if (num > 0) {
        Energy = SaturatingMath::Subtract(Energy, num);
    }
    return Energy;
}

void PlayerData::ChangeAdCoin(std::int32_t adCoin) {
    // Touches only AdConut, the count HasRedPoint_Pig compares with the upgrade cost; AdCoin, the
    // currency for cash-outs, stays as it is.
    AdConut = SaturatingMath::Add(AdConut, adCoin);
    Save();
}

void PlayerData::AddAdCount() {
    // The daily limit holds back only the ad coins. The 50th advertisement of a day raises
    // DailyAdCoin from 49 to 50 and still pays; the 51st pays no coin but continues to the counts,
    // experience and tasks below.
    if (DailyAdCoin < kDailyAdCoinLimit) {
        DailyAdCoin += 1;
        AdCoin = SaturatingMath::Add(AdCoin, 1);
    }
    AdConut = SaturatingMath::Add(AdConut, 1);
    TotalADCount = SaturatingMath::Add(TotalADCount, 1);
    AddExp(ELevelUpExpType::PlayAd);
    // AddExp does not save, so the save inside this call also stores the experience and the
    // counters changed above.
    AddTaskCount(ETaskType::TotalAdCount, 1);
}

void PlayerData::AddTaskCount(ETaskType type, std::int64_t count) {
    TaskData->AddTaskCount(type, count);
    Save();
}

void PlayerData::SetTaskCount(ETaskType type, std::int64_t count) {
    TaskData->SetTaskCount(type, count);
    Save();
}

void PlayerData::AddExp(ELevelUpExpType type) {
    // The key is built from the enumerator's number, so renumbering ELevelUpExpType would make it
    // read other tuning entries.
    const std::string key = "LevelUpExp_" + std::to_string(static_cast<int>(type));
    if (const std::optional<int> exp = Tuning::Required(key)) {
        AddExp(*exp);
    }
}

std::int32_t PlayerData::AddExp(std::int32_t exp) {
    if (exp <= 0) {
        return Exp;
    }
    Exp = SaturatingMath::Add(Exp, exp);
    const int levels = LevelUpCount();
    const LevelUpConfig* record = FindLevelUp(PlayerLevel);
    // One gain can raise several levels. If level 1 needs 100 and level 2 needs 200, an Exp of 150
    // at level 1 ends as level 2 with 50 left. At the last level, or without a curve record, the
    // loop stops and Exp keeps accumulating.
    while (record && Exp >= record->LevelUpExp && PlayerLevel < levels) {
        PlayerLevel += 1;
        // Subtracts the cost of the level just left, so it must run before record is replaced by
        // the next level's.
        Exp = SaturatingMath::Subtract(Exp, record->LevelUpExp);
        record = FindLevelUp(PlayerLevel);
        if (_services.host) {
            _services.host->LevelUp(PlayerLevel);
        }
    }
    return Exp;
}

float PlayerData::GetExpRatio() const {
    const LevelUpConfig* record = FindLevelUp(PlayerLevel);
    if (!record || record->LevelUpExp <= 0) {
        return 0;
    }
    return static_cast<float>(Exp) / static_cast<float>(record->LevelUpExp);
}

void PlayerData::UpdateTopGameLevel() {
    if (GameLevel >= TopGameLevel) {
        TopGameLevel = GameLevel;
    }
}

std::array<int, 2> PlayerData::GetGameLevelStage(int level) {
    const int remainder = level % kLevelsPerStage;
    // Rounds up, so that the fifth level still belongs to its stage: level 10 gives {2, 5} and
    // level 11 gives {3, 1}.
    const int stage = level / kLevelsPerStage + (remainder != 0 ? 1 : 0);
    return {stage, remainder == 0 ? kLevelsPerStage : remainder};
}

void PlayerData::AddBossRedPocket() {
    // GameLevel has already moved on to the next level here. At 6 the cleared level 5 lies in
    // stage 1 and level 6 in stage 2, so a boss was beaten; at 7 both lie in stage 2 and the
    // ordinary offer follows.
    if (GetGameLevelStage(SaturatingMath::Subtract(GameLevel, 1))[0] <
        GetGameLevelStage(GameLevel)[0]) {
        OfferBossRedPocket();
    } else {
        OfferLevelRedPocket();
    }
}

void PlayerData::OfferBossRedPocket() {
    BossRedPocketList.push_back(
        static_cast<std::int32_t>(DrawCoins("bossMoneyMin", "bossMoneyMax")));
    // Saved before any window is considered, so the amount stays pending when no window can open
    // now.
    Save();
    IPlayerWindows* windows = _services.windows;
    if (!windows || windows->ShowingUI()) {
        return;
    }
    if (!_services.host || !_services.host->InAudit()) {
        windows->ShowBossMoney();
        return;
    }
    // Offers the oldest pending amount, which need not be the one just drawn. The callback keeps
    // this record's address, so the record must stay in place until the window closes.
    windows->ShowAuditMoney(BossRedPocketList.front(), EGetMoneyType::Sell, [this] {
        // The list can have been emptied while the window was open, and erasing from an empty
        // vector is undefined.
        if (!BossRedPocketList.empty()) {
            BossRedPocketList.erase(BossRedPocketList.begin());
        }
        Save();
    });
}

void PlayerData::OfferLevelRedPocket() {
    const int chance = engine::Random::RangeExclusive(0, 10);
    const int tableLevel = LevelTableLevel(GameLevel);
    const LevelTbl* table = TableManager::GetTable<LevelTbl>();
    if (!table) {
        return;
    }
    const auto records = table->GetConfigAll(
        [tableLevel](const LevelConfig& record) { return record.id == tableLevel; });
    // The emptiness test comes first because front() needs an element; a level without a row
    // offers nothing.
    const bool offered =
        !records.empty() && static_cast<float>(chance) / 10.0F <= records.front()->redPocektPro;
    IPlayerWindows* windows = _services.windows;
    if (!offered || !windows || windows->ShowingUI()) {
        return;
    }
    const std::int64_t coins = DrawCoins("gameLevelUpMoneyMin", "gameLevelUpMoneyMax");
    if (_services.host && _services.host->InAudit()) {
        windows->ShowAuditMoney(coins, EGetMoneyType::Sell, {});
    } else {
        windows->ShowGetMoney(coins, EGetMoneyType::MapUp);
    }
}

bool PlayerData::HasRedPoint_Pig() const {
    const PigLevelTbl* table = TableManager::GetTable<PigLevelTbl>();
    // At the table's last level there is nothing left to upgrade to, so no red point shows however
    // high the ad count is.
    if (!table || table->list.empty() || PigLevel >= table->list.back().level) {
        return false;
    }
    // Rows are addressed by position, level 1 at index 0, so the level must be checked before the
    // subtraction below is used as an index.
    if (PigLevel < 1 || static_cast<std::size_t>(PigLevel) > table->list.size()) {
        engine::Log::Error("piggy bank level " + std::to_string(PigLevel) +
                           " has no record in the piggy bank table");
        return false;
    }
    return AdConut >= table->list[static_cast<std::size_t>(PigLevel - 1)].costAdCoin;
}

float PlayerData::GetPigRatio() const {
    const PigLevelTbl* table = TableManager::GetTable<PigLevelTbl>();
    if (!table || PigLevel < 1 || static_cast<std::size_t>(PigLevel) > table->list.size()) {
        return 0;
    }
    const std::int32_t need = table->list[static_cast<std::size_t>(PigLevel - 1)].needAdCoin;
    return need > 0 ? static_cast<float>(PigExp) / static_cast<float>(need) : 0;
}

bool PlayerData::ShowSevenDayRedPoint(int day) const {
    const SevenGoalTbl* table = TableManager::GetTable<SevenGoalTbl>();
    if (!table) {
        return false;
    }
    for (const SevenGoalConfig* row : table->GetSevenGoalItemByDay(day)) {
        const bool claimable = std::any_of(
            SevenGoalDatas->Goals.begin(), SevenGoalDatas->Goals.end(),
            [row](const SevenGoalItemData& goal) {
                // Status 1 marks a goal that can be claimed. Type and day must both match, as the
                // same type may occur on several days.
                return goal.Type == row->type && goal.Day == row->day && goal.Status == 1;
            });
        if (claimable) {
            return true;
        }
    }
    return false;
}

void PlayerData::DailyRefresh() {
    // Has to precede NowDay and CheckTask, so that they work on an event with a valid start date.
    if (!engine::Clock::ParseDate(SevenGoalDatas->StartTime)) {
        engine::Log::Warning("seven-day goals without a start date; the event starts today");
        SevenGoalDatas->Init();
    }
    SevenGoalDatas->NowDay();
    SevenGoalDatas->CheckTask(Level);
    WithDrawData->CheckDate();
    SignData->Check();
    FlyRedPocketTime = 0;
    const std::optional<engine::Ticks> login = engine::Clock::ParseDateTime(LoginDateTime);
    // Everything above runs at each launch, everything below once per day. The flying pocket's
    // timer therefore restarts at every launch, but its daily count does not.
    if (login && !TimeUtils::IsDailyFirst(*login)) {
        return;
    }
    if (!login) {
        engine::Log::Warning("LoginDateTime \"" + LoginDateTime +
                             "\" does not parse; it counts as an earlier day");
    }
    const int energyDailyCount = Tuning::Or("EnergyDailyCount", kDefaultEnergyDailyCount);
    WinPhoneTurnCount = kDailyWinPhoneTurns;
    TodayOnlineTime = 0;
    // This new stamp makes a later launch on the same day return early, provided the caller saves
    // the record.
    LoginDateTime = engine::Clock::FormatDateTime(engine::Clock::Now());
    TaskData->ResetDailyTask();
    OnlineRewardData->Reset();
    SignData->ResetDaily();
    DailyAdCoin = 0;
    TechData->newDay();
    TodayEnergyCount = energyDailyCount;
    FlyRedPocketDailyCount = 0;
}

void PlayerData::UpdateTime(double t) {
    FlyRedPocketTime += t;
    TodayOnlineTime += t;
    TotalOnlineTime += t;
    OnlineRewardData->UpdateTime(t);
    SignData->UpdateTime(t);
    // The last step may end slightly below zero, for example 0.01 - 0.02 = -0.01, after which the
    // value rests. Test for "not above 0" rather than for equality with 0.
    if (DailyFLBtnCountDown > 0) {
        DailyFLBtnCountDown -= static_cast<float>(t);
    }
}

void PlayerData::Save() const {
    // Without a save function this does nothing, and the changes stay in memory.
    if (_services.save) {
        _services.save();
    }
}

void PlayerData::AppendRecord(float rmb, EGetMoneyType type) {
    RedRecordList.push_back(RedPocketRecord{engine::Clock::FormatDate(engine::Clock::Now()), rmb,
                                            static_cast<std::int32_t>(type)});
}

}  // namespace zeph
