/*
 * Holds what the study rows share: finding the table row, reaching the player's record, the daily
 * count and the reward offer. Bind comes first, because Record returns nothing for an unbound item
 * and the limit and count both go through Record.
 */
#include "activities/study/StudyItemBase.h"

#include "config/TableManager.h"
#include "config/tables/ShopTbl.h"
#include "config/tables/TechnologyTbl.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/EGetMoneyType.h"
#include "player/PlayerData.h"
#include "player/TechonologyData.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"

#include <any>
#include <cmath>
#include <limits>

namespace zeph {

namespace {

// The row of a number in a table, or nullptr.
const StudyItemConfig* FindRow(StudyTable table, std::int32_t id) {
    const std::string text = std::to_string(id);
    if (table == StudyTable::Shop) {
        return TableManager::GetConfig<ShopTbl>(text);
    }
    return TableManager::GetConfig<TechnologyTbl>(text);
}

}  // namespace

// The row number comes from the digits in the object's name, so renaming an item changes the row
// and record it uses. On failure Config keeps its former values, and the cleared _bound keeps
// Record from using them.
bool StudyItemBase::Bind() {
    ID = Utils::GetPureNumberByString(Object().Name());
    const StudyItemConfig* row = FindRow(Table(), ID);
    _bound = row != nullptr;
    if (!row) {
        engine::Log::Warning("study item '" + Object().Name() + "' has no row");
        return false;
    }
    Config = *row;
    return true;
}

TechonologyItemData* StudyItemBase::Record() const {
    PlayerData* player = Player();
    if (!player || !_bound) {
        return nullptr;
    }
    // GetData adds an entry when the item has none yet. Comparing the size before and after
    // detects that, so a new entry is saved at once and a plain read costs no save.
    const std::size_t before = player->TechData->Datas.size();
    TechonologyItemData& entry = player->TechData->GetData(Table(), ID);
    if (player->TechData->Datas.size() != before) {
        SavePlayer();
    }
    return &entry;
}

bool StudyItemBase::DailyLimitReached() const {
    const TechonologyItemData* entry = Record();
    // A WatchCount of 0 or less means no limit. With 4, a count of 3 still allows a study and 4
    // does not.
    return entry && Config.WatchCount > 0 && entry->TodayCurrentStudyCount >= Config.WatchCount;
}

void StudyItemBase::ShowCount(std::string_view key) const {
    if (!studyCount) {
        return;
    }
    const TechonologyItemData* entry = Record();
    const bool counted = entry && Config.WatchCount > 0;
    studyCount->Object().SetActive(counted);
    if (!counted) {
        return;
    }
    // Kept at 0 or above, since the stored count can exceed the row's: 5 studies of 4 show 0 left,
    // not -1.
    const int left = std::max(Config.WatchCount - entry->TodayCurrentStudyCount, 0);
    studyCount->text = LocalizationManager::FormatOf(key, {left, Config.WatchCount});
}

std::optional<RewardOffer> StudyItemBase::MakeOffer(int awardType, int amount,
                                                    std::function<void()> grant) {
    switch (awardType) {
        case 1:
            return RewardOffer::Money(amount, EGetMoneyType::Tech, std::move(grant));
        case 2:
            return RewardOffer::Energy(amount, std::move(grant));
        case 3:
            return RewardOffer::Box(amount, std::move(grant));
        case 4:
            return RewardOffer::AuditMoney(amount, std::move(grant));
        default:
            // An unknown type drops the grant unrun, and the caller has to handle the empty
            // result.
            return std::nullopt;
    }
}

int StudyItemBase::WholeAmount(float amount) {
    constexpr float kLargest = 2'147'483'520.0F;  // the largest float below 2^31
    // Written as a negated test so that NaN gives 0 as well. Fractions are cut, 2.9 to 2, and
    // amounts from kLargest up become the int maximum, because casting a float outside the int
    // range is undefined.
    if (!(amount > 0)) {
        return 0;
    }
    return amount >= kLargest ? std::numeric_limits<int>::max()
                              : static_cast<int>(std::trunc(amount));
}

PlayerData* StudyItemBase::Player() {
    return DataManager::LoadedPlayer();
}

// A failed save is only logged; the change stays in the record in memory.
void StudyItemBase::SavePlayer() {
    if (!SceneContext::Get<DataManager>().SavePlayerData()) {
        engine::Log::Warning("study: the player record could not be saved");
    }
}

}  // namespace zeph
