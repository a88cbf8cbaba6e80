/*
 * Fills one handbook entry from a hero's config record and the player's level. Two small tables
 * map the Chinese words in the config to localization keys, and BindValue formats the attack and
 * critical lines through them. The picture's grey state depends on the player's level and audit
 * mode. Each widget is optional: a null one is skipped and the others are still filled.
 */
#include "activities/handbook/HandBookItem.h"

#include "config/tables/HeroTbl.h"
#include "core/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerData.h"
#include "ui/AtlasManager.h"
#include "ui/AuditMode.h"
#include "ui/LocalizationManager.h"

#include <array>
#include <string>
#include <utility>

namespace zeph {

namespace {

// The key of a text in a table of (text, key), or `fallback` for any other text.
template <std::size_t N>
std::string_view KeyOf(const std::array<std::pair<std::string_view, std::string_view>, N>& keys,
                       std::string_view text, std::string_view fallback) {
    // The match is exact and the first one wins, so even a stray space in the config text gives
    // the fallback.
    for (const auto& [shown, key] : keys) {
        if (shown == text) {
            return key;
        }
    }
    return fallback;
}

// A text outside the table takes "handbook_attack3" in BindValue, which is why that key has no row
// here.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAttackKeys{{
    {"物攻", "handbook_attack1"},
    {"魔攻", "handbook_attack2"},
    {"普攻", "handbook_attack4"},
}};

// An unknown text shares "handbook_critical1" with the first row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCriticalKeys{{
    {"爆伤几率", "handbook_critical1"},
    {"暴击几率", "handbook_critical2"},
    {"增伤几率", "handbook_critical3"},
    {"狂暴几率", "handbook_critical4"},
}};

}  // namespace

void HandBookItem::BindValue(const HeroConfig& config, const PlayerData& player) {
    if (Head) {
        Head->sprite = config.ImageName;
        // A player of level 4 sees a level 5 hero grey, and at level 5 in normal colours. The
        // normal state is set explicitly so that binding again undoes an earlier grey.
        if (!AuditMode::IsOn() && player.Level < config.Level) {
            AtlasManager::SetImageGray(*Head);
        } else {
            AtlasManager::SetImageNormal(*Head);
        }
    }
    if (Lv) {
        Lv->text = std::to_string(config.Level);
    }
    if (Attack) {
        Attack->text = LocalizationManager::FormatOf(
            KeyOf(kAttackKeys, config.HurtInformation, "handbook_attack3"),
            {Utils::GetString(static_cast<float>(config.Attack))});
    }
    if (Speed) {
        Speed->text = LocalizationManager::FormatOf(
            KeyOf(kCriticalKeys, config.CriticalStrike, "handbook_critical1"), {config.Critical});
    }
}

}  // namespace zeph
