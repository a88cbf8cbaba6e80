#pragma once

#include "engine/json/Json.h"
#include "player/WinPhoneDrawCount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// Win-a-phone turntable state: sign-ins, spins and collected chips.
struct WinPhoneData {
    std::string LastSignTime;                      // "yyyy-MM-dd HH:mm:ss"
    std::int32_t HasSignCount = 0;                 // sign-ins made
    std::int32_t PlayCount = 0;                    // spins made
    std::int32_t PhoneChipCount1 = 0;              // phone chips, kind 1
    std::int32_t PhoneChipCount2 = 0;              // phone chips, kind 2
    std::int32_t HFChipCount1 = 0;                 // phone-credit chips, kind 1
    std::int32_t HFChipCount2 = 0;                 // phone-credit chips, kind 2
    std::int32_t JDChipCount1 = 0;                 // shopping-card chips, kind 1
    std::int32_t JDChipCount2 = 0;                 // shopping-card chips, kind 2
    std::int32_t AIRChipCount = 0;                 // earphone chips
    std::int32_t RMBChipCount = 0;                 // cash chips
    std::int32_t CurrentRound = 0;                 // turntable round
    std::vector<WinPhoneDrawCount> DrawCountList;  // draws per prize this round

    ZEPH_RECORD(WinPhoneData, LastSignTime, HasSignCount, PlayCount, PhoneChipCount1,
                PhoneChipCount2, HFChipCount1, HFChipCount2, JDChipCount1, JDChipCount2,
                AIRChipCount, RMBChipCount, CurrentRound, DrawCountList)
};

}  // namespace zeph
