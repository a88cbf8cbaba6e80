/*
 * Maps a reward kind to its description key and icon through a fixed table indexed by the
 * enumeration value, with one icon swapped in audit mode.
 */
#include "rewards/RewardKinds.h"

#include <array>
#include <cstddef>

namespace zeph {

namespace {

// By ERewardType value.
constexpr std::array<RewardLook, 12> kLooks{{
    {"message_des_energy", "ui_icon_mf_1"},
    {"message_des_money", "ui_icon_hb_2"},
    {"message_des_maxLevel", "ui_icon_mf_1"},
    {"message_des_phoneChip", "ui_icon_dh_7"},
    {"message_des_phone2Chip", "ui_icon_dh_4"},
    {"message_des_moneyChip", "ui_icon_hb_1"},
    {"message_des_jd1Chip", "ui_icon_dh_5"},
    {"message_des_jd2Chip", "ui_icon_dh_6"},
    {"message_des_hf1Chip", "ui_icon_dh_2"},
    {"message_des_hf2Chip", "ui_icon_dh_3"},
    {"message_des_airChip", "ui_icon_dh_1"},
    {"message_des_box", "ui_icon_lb_3"},
}};

// The money icon in audit mode.
constexpr std::string_view kAuditMoneySprite = "ui_icon_hua_2";

}  // namespace

// The row order of kLooks must follow ERewardType: value 11 gives the last row, while -1 and 12
// give nullopt.
std::optional<RewardLook> RewardKinds::Look(ERewardType type, bool inAudit) {
    const auto index = static_cast<std::size_t>(type);
    if (static_cast<int>(type) < 0 || index >= kLooks.size()) {
        return std::nullopt;
    }
    // Works on a copy, so the audit icon replaces only the sprite and the description key stays.
    RewardLook look = kLooks[index];
    if (type == ERewardType::Money && inAudit) {
        look.sprite = kAuditMoneySprite;
    }
    return look;
}

}  // namespace zeph
