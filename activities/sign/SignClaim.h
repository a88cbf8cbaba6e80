#pragma once

#include "config/tables/SignOnlineRewardTbl.h"
#include "config/tables/SignTbl.h"
#include "ui/UIArgs.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace zeph {

class PlayerData;

// The rules of the sign-in window apart from its look: which pop-up pays today's sign-in or an
// online milestone, what is recorded when that pop-up grants it, and where the milestone bar
// stands. A reward is recorded only inside the pop-up's grant actions, so a closed pop-up
// leaves it to take, and recording checks first, so a second grant records nothing.
class SignClaim {
public:
    // Positions of the four milestones along the bar (0 to 1).
    static constexpr std::array<float, 4> kBarPositions = {0.075f, 0.35f, 0.67f, 1.0f};

    // The pop-up of an offer and its arguments; no window (empty name) when nothing opens.
    struct Offer {
        std::string_view window;  // window name (a window's constant)
        UIArgs args;              // its arguments
    };

    // The pop-up paying the current cycle day's sign-in, its grant actions recording the
    // sign-in (CompleteSign) and then running `refill`: "ui_getmoney" {coins, Sign, none,
    // grant, grant}, "ui_getEnergy" and "ui_getBox" {true, count, grant}, "ui_getAuditMoney"
    // {coins, Sell, none, grant}. A kind without a pop-up records the sign-in at once and opens
    // nothing; so does nothing at all when the day has no sign-in record (logged).
    static Offer MakeSignOffer(PlayerData& player, std::function<void()> refill);
    // Records today's sign-in: the sign-in experience, the sign-in task and seven-day goal count
    // one, today's date is added, and the record is saved. False, changing nothing, when today
    // is signed already.
    static bool CompleteSign(PlayerData& player);

    // The pop-up paying milestone `index` when it can be taken (reached, not taken today, a
    // reward above 0), else no window: money opens "ui_getmoney" {coins, OnlineReward,
    // none, grant, grant}; energy opens "ui_getEnergy" {true, count, grant, on-close}, where the
    // pop-up pays the energy when taken and the on-close action pays the same energy when the
    // pop-up is closed, so the milestone's energy is paid exactly once either way. Each grant
    // records the milestone (TakeOnline) and then runs `refill`.
    static Offer MakeOnlineOffer(PlayerData& player, std::size_t index,
                                 std::function<void()> refill);
    // Records the milestone of `min` minutes as taken today and saves; false, changing nothing,
    // when it was taken already. The online time is kept.
    static bool TakeOnline(PlayerData& player, std::int32_t min);

    // The bar's fill for the minutes played today against the four milestones: 1 past the last,
    // the share of the first position before the first, else the way between the two
    // milestones around it. 0 for a table that does not hold four milestones in ascending order.
    static float OnlineFill(std::int64_t minutes, const SignOnlineRewardTbl& table);

private:
    // Saves the player record through the scene's data manager.
    static void Save();
};

}  // namespace zeph
