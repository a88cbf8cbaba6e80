#pragma once

namespace zeph {

// Source of a money gain; stored as its number in RedPocketRecord::RedPocketType.
enum class EGetMoneyType {
    LevelUp = 1,
    Task = 2,
    Roulette = 3,
    Sign = 4,
    OnlineReward = 5,
    Board = 6,
    Sell = 7,
    Seven = 8,
    WinPhone = 9,
    WithDraw = 10,
    Enemy = 11,
    Merge = 12,
    WithDrawNewPlayer = 13,
    DailyBenifit = 14,
    FlyRed = 15,
    MapUp = 16,
    Tech = 17,
};

}  // namespace zeph
