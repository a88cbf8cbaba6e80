/*
 * Builds the pop-ups for the daily sign-in and the online-time milestones, and records the claims.
 * The two Make functions record nothing for a known reward type; they pack callbacks into the
 * pop-up's arguments, and the claim is written when the pop-up runs one. CompleteSign and
 * TakeOnline each check the record before changing it, so a repeated callback does not record
 * twice. OnlineFill is separate arithmetic for the milestone bar.
 */
#include "activities/sign/SignClaim.h"

#include "config/TableManager.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/SignData.h"
#include "rewards/GetBoxView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zeph {

SignClaim::Offer SignClaim::MakeSignOffer(PlayerData& player, std::function<void()> refill) {
    const SignTbl* table = TableManager::GetTable<SignTbl>();
    const int day = player.SignData->GetCurDayNum();
    // Cycle days count from 1 and rows from 0, so day 7 needs at least 7 rows and reads row 6.
    if (!table || table->list.size() < static_cast<std::size_t>(day)) {
        engine::Log::Error("sign-in table has no record for cycle day " + std::to_string(day));
        return {};
    }
    const SignConfig& row = table->list[static_cast<std::size_t>(day - 1)];
    // The callback outlives this call and holds player by reference, so the record has to live as
    // long as the pop-up. The result of CompleteSign is ignored, so refill runs even when the day
    // was already signed.
    const std::function<void()> grant = [&player, refill = std::move(refill)] {
        CompleteSign(player);
        if (refill) {
            refill();
        }
    };
    const std::int32_t count = row.rewardCount;
    switch (row.rewardType) {
        // Both ways of taking the coins, plain and after an ad, carry the same grant, so either
        // one completes the sign-in.
        case SignTbl::RewardType_Money:
            return {
                GetMoneyView::kName,
                GetMoneyView::Args{
                    .coins = count, .type = EGetMoneyType::Sign, .onGet = grant, .onAdGet = grant}
                    .Pack()};
        case SignTbl::RewardType_Energy:
            return {GetFreeEnergyView::kName,
                    GetFreeEnergyView::Args{.free = true, .count = count, .onTake = grant}.Pack()};
        case SignTbl::RewardType_Box:
            return {GetBoxView::kName,
                    GetBoxView::Args{.free = true, .count = count, .onTake = grant}.Pack()};
        case SignTbl::RewardType_AuditMoney:
            return {GetMoneyView::kAuditName,
                    GetMoneyView::Args{.coins = count, .type = EGetMoneyType::Sell, .onGet = grant}
                        .Pack()};
        // A type without a pop-up still completes the sign-in, at once, and refill has already run
        // when the empty offer is returned.
        default:
            grant();
            return {};
    }
}

bool SignClaim::CompleteSign(PlayerData& player) {
    // Guards everything below: experience, task count, date and goal progress are added once per
    // sign-in.
    if (player.SignData->Signed()) {
        return false;
    }
    player.AddExp(ELevelUpExpType::Sign);
    player.AddTaskCount(ETaskType::Sign, 1);
    player.SignData->SignTimeList.push_back(engine::Clock::FormatDate(engine::Clock::Now()));
    player.SevenGoalDatas->AddTaskProgress(SevenGoalType::Sign, 1);
    // Saved last, so one save covers all the changes above.
    Save();
    return true;
}

SignClaim::Offer SignClaim::MakeOnlineOffer(PlayerData& player, std::size_t index,
                                            std::function<void()> refill) {
    const SignOnlineRewardTbl* table = TableManager::GetTable<SignOnlineRewardTbl>();
    // A milestone that cannot be taken now, or whose reward count is zero or less, gives an empty
    // offer.
    if (!table || !player.SignData->IsCanOnline(index) || table->list[index].rewardCount <= 0) {
        return {};
    }
    const SignOnlineRewardConfig& row = table->list[index];
    // Copied out of the row so the callbacks carry plain values. The claim is recorded by its
    // minutes, not by its index in the table.
    const std::int32_t min = row.min;
    const std::int32_t count = row.rewardCount;
    const std::function<void()> grant = [&player, min, refill] {
        TakeOnline(player, min);
        if (refill) {
            refill();
        }
    };
    switch (row.rewardType) {
        case SignOnlineRewardTbl::RewardType_Money:
            return {GetMoneyView::kName, GetMoneyView::Args{.coins = count,
                                                            .type = EGetMoneyType::OnlineReward,
                                                            .onGet = grant,
                                                            .onAdGet = grant}
                                             .Pack()};
        case SignOnlineRewardTbl::RewardType_Energy: {
            // Closing the pop-up still pays the milestone's energy, once: the recording check
            // keeps a late second grant from paying again.
            const std::function<void()> onClose = [&player, min, count, refill] {
                if (player.SignData->OnlineTaken(min)) {
                    return;
                }
                // Added before TakeOnline, whose save then covers both the energy and the claim.
                player.AddEnergy(count);
                TakeOnline(player, min);
                if (refill) {
                    refill();
                }
            };
            return {GetFreeEnergyView::kName,
                    GetFreeEnergyView::Args{
                        .free = true, .count = count, .onTake = grant, .onClose = onClose}
                        .Pack()};
        }
        // Unlike an unknown sign-in type, this records nothing, so the milestone stays unclaimed.
        default:
            engine::Log::Warning("online milestone of " + std::to_string(min) +
                                 " minutes has the unknown reward type " +
                                 std::to_string(row.rewardType));
            return {};
    }
}

bool SignClaim::TakeOnline(PlayerData& player, std::int32_t min) {
    if (player.SignData->OnlineTaken(min)) {
        return false;
    }
    player.SignData->OnlineRewardGet.push_back(min);
    Save();
    return true;
}

// Gives the bar's filled share, from straight lines between the fixed marks in kBarPositions. With
// milestones at 10, 20, 30 and 60 minutes, 25 minutes has reached index 1 and is (25 - 20) / (30 -
// 20) = 0.5 of the way on, so the fill lies halfway between marks 1 and 2.
float SignClaim::OnlineFill(std::int64_t minutes, const SignOnlineRewardTbl& table) {
    const auto& rows = table.list;
    // Each milestone needs its own mark; a table of another length leaves the bar empty.
    if (rows.size() != kBarPositions.size()) {
        return 0;
    }
    // Minutes have to rise strictly from row to row. Two equal rows would make the divisor of
    // share zero.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].min <= rows[k - 1].min) {
            return 0;
        }
    }
    // The first milestone is a divisor too, for the stretch before it is reached, so it has to be
    // above zero.
    if (rows.front().min <= 0) {
        return 0;
    }
    int reached = -1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].min <= minutes) {
            reached = static_cast<int>(k);
        }
    }
    // Returning here also keeps r + 1 below inside the table.
    if (reached == static_cast<int>(rows.size()) - 1) {
        return 1;
    }
    // Before the first milestone the fill grows from zero to the first mark: 4 of 10 minutes gives
    // 0.4 of that mark.
    if (reached < 0) {
        return static_cast<float>(minutes) / static_cast<float>(rows.front().min) *
               kBarPositions.front();
    }
    const auto r = static_cast<std::size_t>(reached);
    const float share = static_cast<float>(minutes - rows[r].min) /
                        static_cast<float>(rows[r + 1].min - rows[r].min);
    return kBarPositions[r] + share * (kBarPositions[r + 1] - kBarPositions[r]);
}

void SignClaim::Save() {
    SceneContext::Get<DataManager>().SavePlayerData();
}

}  // namespace zeph
