#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The switches and caps of the win-a-phone turntable (only the first record is read).
struct WinPhoneMiscConfig {
    bool openFunction{};               // the activity exists
    int32_t addTurnCountStartLevel{};  // level from which turns are added
    std::string startTime{};           // activity start, "yyyy-MM-dd HH:mm:ss"
    std::string endTime{};             // activity end, "yyyy-MM-dd HH:mm:ss"
    int32_t huaWeiChipMax{};           // chip cap of every prize kind but cash
    int32_t RMBChipMax{};              // chip cap of the cash kind
    std::string signPhoneChipStr{};    // phone chips of each daily chip sign-in, "1,2,3"

    ZEPH_RECORD(WinPhoneMiscConfig, openFunction, addTurnCountStartLevel, startTime, endTime,
                huaWeiChipMax, RMBChipMax, signPhoneChipStr)
};

// The turntable's settings and its prize kinds.
class WinPhoneMiscTbl : public TableClass<WinPhoneMiscConfig> {
public:
    ZEPH_TABLE_NAMES(WinPhoneMiscTbl, WinPhoneMiscConfig)

    // Prize kinds of the turntable.
    static constexpr int PHONE_CHIP_1 = 1;
    static constexpr int JD_CHIP_50 = 2;
    static constexpr int JD_CHIP_100 = 3;
    static constexpr int MONEY = 4;
    static constexpr int HF_CHIP_50 = 5;
    static constexpr int HF_CHIP_100 = 6;
    static constexpr int AIR_CHIP = 7;
    static constexpr int PHONE_CHIP_2 = 8;

    // The first record, or nullptr for an empty table.
    const WinPhoneMiscConfig* First() const;
    // True when the activity is switched on, the seven-day event started before now (its start
    // date "yyyy-MM-dd") and the event still has a current day (`sevenDayNowDay` is not -1). A
    // start date that does not parse keeps it closed.
    bool IsOpen(std::string_view sevenDayStartTime, int sevenDayNowDay) const;
    // The chip amounts of the daily chip sign-in, one per sign-in day; entries that are not
    // integers make the list empty (logged).
    std::vector<int32_t> SignPhoneChipList() const;
    // The phone chips granted by the first `hasSignCount` sign-ins.
    int32_t GetSignPhoneCount(int hasSignCount) const;
};

}  // namespace zeph
