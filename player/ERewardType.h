#pragma once

namespace zeph {

// What the confirmation window "ui_reward" shows (and what the ad-reward window offers); passed
// as the first argument of those windows.
enum class ERewardType {
    Energy = 0,
    Money = 1,
    MaxLevel = 2,
    WinPhone_Phone1Chip = 3,
    WinPhone_Phone2Chip = 4,
    WinPhone_MoneyChip = 5,
    WinPhone_JD50Chip = 6,
    WinPhone_JD100Chip = 7,
    WinPhone_HF50Chip = 8,
    WinPhone_HF100Chip = 9,
    WinPhone_AirChip = 10,
    Box = 11,
};

}  // namespace zeph
