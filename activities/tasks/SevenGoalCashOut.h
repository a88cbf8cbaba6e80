#pragma once

#include "config/tables/SevenGoalWithDrawItemTbl.h"

#include <functional>

namespace zeph {

class PlayerData;

// The seven-day cash milestone: once the event score reaches the milestone, its cash is asked of
// the game server ("withdraw", with the milestone's own withdrawal id), and the milestone is
// marked taken only when the server confirms the payment. A refusal, a failure or a time-out
// leaves it to ask again; a request under way is not sent twice.
class SevenGoalCashOut {
public:
    // What a press on the milestone's button came to.
    enum class Outcome {
        Requested,      // the payment was asked for; the answer decides
        ScoreShort,     // the score shown is below the milestone: "qrmb_8"
        Taken,          // paid already: "withdraw_haveDone"
        ProgressShort,  // the live score is below the milestone: "withdraw_processNotEnough"
        NotBound,       // no WeChat account yet: the binding starts
        NotSent,        // nothing sent: audit mode, or the same payment is under way
    };

    // Asks for the milestone's cash when `shownScore` (what the window shows) and the live score
    // reach it, it was not paid, and WeChat is bound; shows the tip of a refusal. `answered` runs
    // after the server's answer was applied (paid or not).
    static Outcome Request(const SevenGoalWithDrawItemConfig& milestone, int shownScore,
                           PlayerData& player, std::function<void()> answered);
    // The withdrawal id of a milestone (its first payment); 0 for a row id the scheme cannot
    // carry.
    static int WithdrawIdOf(const SevenGoalWithDrawItemConfig& milestone);
    // True when the milestone's entry says it was paid.
    static bool Paid(const SevenGoalWithDrawItemConfig& milestone, PlayerData& player);
};

}  // namespace zeph
