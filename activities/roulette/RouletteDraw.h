#pragma once

#include "config/tables/RouletteConfig.h"
#include "ui/UIArgs.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace zeph {

class PlayerData;

// The draw rules the roulette and the lucky draw share over the player record: a number of draws
// per period of the day ("RouletteCount"), some of them only after a rewarded video (their
// numbers within the period in "RouletteAdCountList"), each counted and saved before its prize is
// drawn by weight from the roulette table, and the prize handed to its reward pop-up, which pays
// it.
class RouletteDraw {
public:
    // Draws per period when the tuning table does not say.
    static constexpr int kDefaultCount = 5;
    // Numbers of the draws that need a video when the tuning table does not say.
    static constexpr std::string_view kDefaultAdDraws = "4,7,10";

    // What a draw request comes to.
    enum class Request {
        NoCount,  // no draw left in this period
        Video,    // the draw needs a rewarded video first
        Now,      // the draw may start at once
    };
    // The pop-up that offers a prize, and its arguments; no window (empty name) for a prize of
    // an unknown kind.
    struct Offer {
        std::string_view window;  // window name (a window's constant)
        UIArgs args;              // its arguments
    };

    // The draws of this player, with the tuning read now.
    explicit RouletteDraw(PlayerData& player);

    // Restarts the count when a new period has begun (saved), then gives the draws left.
    int LeaveCount();
    // True when the next draw of the period needs a rewarded video.
    bool IsAdRoulette() const;
    // What a request for a draw comes to now (LeaveCount first, then IsAdRoulette).
    Request Check();
    // Starts a draw: counts it in the period and towards the seven-day goals, saves, and draws
    // the prize with `generator`, or with the game's shared one when it is nullptr. Without
    // a roulette table or row nothing is counted and nullptr is returned (logged).
    const RouletteConfig* Start(std::mt19937* generator);
    // Hands a prize out: opens its pop-up, grants the draw's experience and counts the result
    // towards the tasks (saved).
    void HandOut(const RouletteConfig& prize);
    // The pop-up of a prize: energy "ui_getEnergy" {free (bool: not `ad`), count (int32)}, red
    // pocket "ui_getmoney" {count (int64), Roulette}, box "ui_getBox" {true, count (int32)},
    // audit money "ui_getAuditMoney" {count (int64), Sell}.
    static Offer MakeOffer(const RouletteConfig& prize);

private:
    // Saves the player record.
    static void Save();

    PlayerData& _player;
    int _count = kDefaultCount;  // draws per period
    std::vector<int> _adDraws;   // numbers of the draws that need a video
};

}  // namespace zeph
