#pragma once

#include "engine/json/Boxed.h"
#include "engine/json/Json.h"
#include "player/EGetMoneyType.h"
#include "player/ELevelUpExpType.h"
#include "player/ETaskType.h"
#include "player/PlayerServices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

struct ItemData;
struct LevelUpRewardData;
struct OnlineRewardData;
struct PackageData;
struct RedPocketRecord;
struct RouletteData;
struct SevenGoalData;
struct SignData;
struct TaskData;
struct TechonologyData;
struct WinPhoneData;
struct WithDrawData;
struct WithDrawVideoData;

// The single local player's record: every field is stored, in this order, and the operations on
// its currencies and progression keep their side effects (money log, host reports) in one place.
// A parsed record has zeros where the text lacks a member; PlayerFactory gives a new player's
// values. Operations change the record in memory; callers save unless an operation says so.
//
// Each activity's record is held in a box (engine::Boxed) and the list entries' types are only
// declared here, so a change to one of their headers rebuilds only the sources that use it: a
// source includes the header of each record it uses (player/SignData.h...). The record's copy,
// move and destruction are defined in PlayerData.cpp, where every member type is complete.
class PlayerData {
public:
    // Coins in one yuan.
    static constexpr std::int64_t kCoinsPerYuan = 10'000;
    // Advertisement coins that can be earned in one day.
    static constexpr std::int32_t kDailyAdCoinLimit = 50;
    // Win-a-phone turns of each day.
    static constexpr std::int32_t kDailyWinPhoneTurns = 10;
    // Free energy of each day when the tuning table does not say.
    static constexpr int kDefaultEnergyDailyCount = 50;

    bool IsNewPlayer = false;                                  // created in this run of the game
    std::int32_t PlayerLevel = 0;                              // key of the experience curve
    std::int32_t Level = 0;                                    // highest hero level on the grid
    std::int32_t GameLevel = 0;                                // current battle level
    std::int32_t TopGameLevel = 0;                             // highest battle level reached
    std::int32_t Exp = 0;                                      // experience within the player level
    std::string Id;                                            // player number shown to the player
    std::string NickName;                                      // display name
    std::string HeadName;                                      // avatar picture name
    std::int64_t Money = 0;                                    // coins
    std::int32_t Energy = 0;                                   // energy points
    double TodayOnlineTime = 0;                                // seconds played today
    double TotalOnlineTime = 0;                                // seconds played in total
    std::string LoginDateTime;                                 // last daily reset, local time
    std::int32_t TodayEnergyCount = 0;                         // free energy still available today
    float DailyFLBtnCountDown = 0;                             // daily-benefit button cool-down
    std::vector<WithDrawVideoData> WithDrawVideoDataList;      // video cash-out progress
    engine::Boxed<SevenGoalData> SevenGoalDatas;               // seven-day goals
    engine::Boxed<zeph::TaskData> TaskData;                    // tasks
    engine::Boxed<zeph::RouletteData> RouletteData;            // roulette counters
    engine::Boxed<zeph::OnlineRewardData> OnlineRewardData;    // main screen online reward
    engine::Boxed<zeph::LevelUpRewardData> LevelUpRewardData;  // claimed level-up rewards
    std::vector<PackageData> ItemDatas;                        // the merge grid
    engine::Boxed<zeph::SignData> SignData;                    // sign-in and online milestones
    engine::Boxed<zeph::WithDrawData> WithDrawData;            // cash-out counters and records
    engine::Boxed<zeph::WinPhoneData> WinPhoneData;            // win-a-phone state
    std::int32_t WinPhoneTurnCount = 0;                        // win-a-phone turns left today
    engine::Boxed<TechonologyData> TechData;                   // study timers
    bool InGuide = false;                                      // the tutorial is running
    std::int32_t GuideStep = 0;                                // tutorial step
    std::string GUID;                                          // identity for the servers
    bool BindWeChat = false;                                   // a WeChat account is bound
    std::int32_t TotalADCount = 0;                             // rewarded ads counted in total
    std::int32_t DailyAdCoin = 0;                              // ad coins earned today
    std::string OpenId;                                        // WeChat open id
    std::string UserId;                                        // WeChat user id
    std::int64_t EndTime = 0;                                  // local ticks of the last save
    std::int32_t PigLevel = 0;                                 // piggy bank level
    std::int32_t PigExp = 0;                                   // piggy bank progress
    std::int32_t AdCoin = 0;                                   // ad coins, paid for cash-outs
    std::int32_t AdConut = 0;                                  // ad count feeding the piggy bank
    std::int32_t FlyRedPocketDailyCount = 0;                   // flying red pockets taken today
    double FlyRedPocketTime = 0;                               // seconds since the last one
    std::vector<std::int32_t> BossRedPocketList;               // pending boss red pockets, coins
    std::vector<RedPocketRecord> RedRecordList;                // log of money changes
    std::vector<std::string> AddressList;                      // delivery name, phone, address
    std::vector<ItemData> BoxQueue;                            // gift boxes waiting for a free cell

    ZEPH_RECORD(PlayerData, IsNewPlayer, PlayerLevel, Level, GameLevel, TopGameLevel, Exp, Id,
                NickName, HeadName, Money, Energy, TodayOnlineTime, TotalOnlineTime, LoginDateTime,
                TodayEnergyCount, DailyFLBtnCountDown, WithDrawVideoDataList, SevenGoalDatas,
                TaskData, RouletteData, OnlineRewardData, LevelUpRewardData, ItemDatas, SignData,
                WithDrawData, WinPhoneData, WinPhoneTurnCount, TechData, InGuide, GuideStep, GUID,
                BindWeChat, TotalADCount, DailyAdCoin, OpenId, UserId, EndTime, PigLevel, PigExp,
                AdCoin, AdConut, FlyRedPocketDailyCount, FlyRedPocketTime, BossRedPocketList,
                RedRecordList, AddressList, BoxQueue)

    // A record of zeros (see PlayerFactory for a new player's values).
    PlayerData();
    // Copies every field, the boxed records deeply.
    PlayerData(const PlayerData& other);
    // Takes every field; the boxes of `other` are left empty (it may only be assigned or
    // destroyed).
    PlayerData(PlayerData&& other) noexcept;
    // Copies every field, the boxed records deeply.
    PlayerData& operator=(const PlayerData& other);
    // Takes every field, as the move constructor.
    PlayerData& operator=(PlayerData&& other) noexcept;
    ~PlayerData();

    // Connects the record to the services its operations call.
    void Bind(PlayerServices services) { _services = std::move(services); }

    // Adds coins (negative amounts are ignored), logs the gain unless it comes from an enemy or a
    // merge, tells the host and counts the gain towards the tasks (saved); returns the new Money.
    std::int64_t AddMoney(std::int64_t addMoney, EGetMoneyType type);
    // Removes coins without a check or a log entry; returns the new Money.
    std::int64_t UseMoney(std::int64_t useMoney);
    // Cashes out `useMoney` yuan: logs it and removes the nearest whole number of coins; returns
    // the new Money. A non-finite amount is refused (logged) and changes nothing.
    float UseMoney(float useMoney, EGetMoneyType type);
    // Adds energy when `num` is positive, without an upper limit; returns Energy.
    std::int32_t AddEnergy(std::int32_t num);
    // Spends energy when `num` is positive, without a lower limit; returns Energy.
    std::int32_t UseEnergy(std::int32_t num);
    // Changes the piggy-bank ad count (negative to spend) and saves.
    void ChangeAdCoin(std::int32_t adCoin);
    // Counts one completed rewarded advertisement (ad coins up to the daily limit, counts,
    // experience, the advertisement tasks, saved).
    void AddAdCount();
    // Grants the experience the tuning key "LevelUpExp_<type>" gives; a missing or malformed key
    // is logged and grants nothing.
    void AddExp(ELevelUpExpType type);
    // Adds experience and raises the player level while it covers the curve; returns Exp.
    std::int32_t AddExp(std::int32_t exp);
    // Fill ratio of the current level's experience bar (0 when the curve has no such level).
    float GetExpRatio() const;
    // Raises TopGameLevel to GameLevel when that is higher.
    void UpdateTopGameLevel();
    // The red pocket after a cleared battle level: a boss level queues a pending amount (saved)
    // and offers it; an ordinary level may offer a level-up red pocket.
    void AddBossRedPocket();
    // [stage, position within the stage] of a battle level, five levels a stage.
    static std::array<int, 2> GetGameLevelStage(int level);
    // Adds `count` to the unfinished tasks of that type and saves.
    void AddTaskCount(ETaskType type, std::int64_t count);
    // Sets the unfinished tasks of that type to `count` and saves.
    void SetTaskCount(ETaskType type, std::int64_t count);
    // True when the piggy bank can be upgraded with the ad count collected.
    bool HasRedPoint_Pig() const;
    // Fill of the piggy bank's bar: PigExp over the need of the record for PigLevel (0 without a
    // record or a need above 0).
    float GetPigRatio() const;
    // True when some seven-day goal of the day is claimable.
    bool ShowSevenDayRedPoint(int day) const;

    // The launch-time refresh: the every-launch steps (the seven-day event's day and goals, an
    // event whose StartTime does not parse starting today; the sign-in cycle's dates; the
    // cash-out records trimmed to the newest 50), and the counters of a new day when
    // LoginDateTime lies before today (or does not parse).
    void DailyRefresh();
    // Frame bookkeeping: online times (also the main screen's reward and the sign-in
    // milestones') and timers grow, the daily-benefit cool-down shrinks.
    void UpdateTime(double t);

private:
    void Save() const;
    void OfferBossRedPocket();
    void OfferLevelRedPocket();
    void AppendRecord(float rmb, EGetMoneyType type);

    PlayerServices _services;
};

}  // namespace zeph
