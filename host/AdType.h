#pragma once

#include <cstdint>

namespace zeph {

// Purpose of a rewarded video; the host receives it as its number.
enum class AdType : std::int32_t {
    DoubleMoney = 1,        // doubling a coin reward
    Roulette = 2,           // roulette spin and lucky draw
    Seven = 3,              // seven-day goal item
    WithDraw = 4,           // cash-out
    FreeEnergy = 5,         // free energy
    WinPhone = 6,           // win-a-phone turn
    ADMoney = 7,            // ad-paid coin and box rewards
    ADWithDrawVideoTL = 8,  // cash-out video
    ADWithDrawVideoHB = 9,  // daily-benefits cash-out video
    ADReward = 10,          // ad reward pop-up
    Boss = 11,              // boss red packet
    Technology = 12,        // study timers
};

}  // namespace zeph
