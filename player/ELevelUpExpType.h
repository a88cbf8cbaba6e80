#pragma once

namespace zeph {

// Source of player experience; the number names the tuning key "LevelUpExp_<n>".
enum class ELevelUpExpType {
    PlayAd = 1,
    Task = 2,
    Merge = 3,
    MaxLevel = 4,
    GetMoney = 5,
    Roulette = 6,
    Sign = 7,
};

}  // namespace zeph
