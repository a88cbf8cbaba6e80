/*
 * Holds the fixed table of turntable prize kinds and looks entries up by number. Find turns a kind
 * into a position in the table that All returns, so both share one static array.
 */
#include "activities/winphone/ChipKinds.h"

#include "config/tables/WinPhoneMiscTbl.h"

namespace zeph {

const std::array<ChipKind, 8>& ChipKinds::All() {
    // Find goes by position and never compares the kind field, so an entry must stay at its kind
    // minus one; reordering would return the wrong look.
    static const std::array<ChipKind, 8> kinds = {{
        {WinPhoneMiscTbl::PHONE_CHIP_1, "dh_item_phone1Chip", "ui_icon_dh_7",
         ERewardType::WinPhone_Phone1Chip},
        {WinPhoneMiscTbl::JD_CHIP_50, "dh_item_jd1Chip", "ui_icon_dh_5",
         ERewardType::WinPhone_JD50Chip},
        {WinPhoneMiscTbl::JD_CHIP_100, "dh_item_jd2Chip", "ui_icon_dh_6",
         ERewardType::WinPhone_JD100Chip},
        {WinPhoneMiscTbl::MONEY, "dh_item_moneyChip", "ui_icon_hb_3",
         ERewardType::WinPhone_MoneyChip},
        {WinPhoneMiscTbl::HF_CHIP_50, "dh_item_hf1Chip", "ui_icon_dh_2",
         ERewardType::WinPhone_HF50Chip},
        {WinPhoneMiscTbl::HF_CHIP_100, "dh_item_hf2Chip", "ui_icon_dh_3",
         ERewardType::WinPhone_HF100Chip},
        {WinPhoneMiscTbl::AIR_CHIP, "dh_item_airChip", "ui_icon_dh_1",
         ERewardType::WinPhone_AirChip},
        {WinPhoneMiscTbl::PHONE_CHIP_2, "dh_item_phone2Chip", "ui_icon_dh_4",
         ERewardType::WinPhone_Phone2Chip},
    }};
    return kinds;
}

const ChipKind* ChipKinds::Find(int kind) {
    const auto& kinds = All();
    // Kind 1 reads position 0 and kind 8 position 7, while 0 and 9 give nullptr. The pointer
    // refers to the static table, so callers must not free it.
    return kind >= 1 && kind <= static_cast<int>(kinds.size())
               ? &kinds[static_cast<std::size_t>(kind - 1)]
               : nullptr;
}

}  // namespace zeph
