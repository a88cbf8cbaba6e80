/*
 * Lists the level-up rewards from the highest level down and shows the player's level and
 * experience above them. Opening the window reads the player, fills the prepared row objects from
 * the sorted records, sizes and scrolls the list, and then binds the header. The rows handle their
 * own claims and call back into the window, which only refreshes its header. The order of the
 * records drives both the row placement and the search for the row to scroll to.
 */
#include "activities/levelup/LevelUpRewardView.h"

#include "activities/levelup/LevelUpRewardItem.h"
#include "config/TableManager.h"
#include "config/tables/LevelUpTbl.h"
#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/LevelUpRewardData.h"
#include "player/PlayerData.h"
#include "ui/AuditMode.h"
#include "ui/LocalizationManager.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// The constant exists for its initializer, which adds the window to the gallery during static
// initialization. The setup gives level 4 with level 2 claimed, so that reached, unreached and
// claimed rows can appear together.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(LevelUpRewardView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        data.Player().PlayerLevel = 4;
        data.Player().LevelUpRewardData->RewardRecords = {2};
    }
});

// The level-up records that carry a reward, highest level first.
std::vector<LevelUpConfig> RewardRows() {
    std::vector<LevelUpConfig> rows;
    // Without a loaded table the list stays empty, and the window then hides its row objects.
    if (const LevelUpTbl* table = TableManager::GetTable<LevelUpTbl>()) {
        std::copy_if(table->list.begin(), table->list.end(), std::back_inserter(rows),
                     [](const LevelUpConfig& row) { return row.LevelUpRewardType > 0; });
    }
    // The stable sort keeps records of equal level in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const LevelUpConfig& a, const LevelUpConfig& b) {
        return a.Level > b.Level;
    });
    return rows;
}

}  // namespace

std::span<const ManagerNeed> LevelUpRewardView::NeededManagers() const {
    return SceneNeeds<UIManager, LocalizationManager, DataManager>::kList;
}

void LevelUpRewardView::Init() {
    WireClose(CloseBtn);
}

void LevelUpRewardView::OnEnter(const UIArgs& /*args*/) {
    _lang = &Need<LocalizationManager>();
    _player = DataManager::LoadedPlayer();
    if (Text) {
        // Inside this class the plain name Text means the GameObject member, so the label type has
        // to be written as engine::Text.
        if (auto* label = Text->GetComponent<engine::Text>()) {
            label->text = _lang->GetString("levelup_text");
        }
    }
    const bool audit = AuditMode::IsOn();
    // The decorations are set in both directions at each opening, so a change of audit mode since
    // the last one takes effect.
    for (engine::GameObject* decoration : {Obj1, Obj2}) {
        if (decoration) {
            decoration->SetActive(!audit);
        }
    }
    const std::vector<LevelUpConfig> rows = RewardRows();
    for (std::size_t i = 0; i < Items.size(); ++i) {
        LevelUpRewardItem* item = Items[i];
        if (!item) {
            continue;
        }
        // Row objects without a record are hidden. A null entry in Items still uses up its index,
        // so the record at that index is not shown.
        item->Object().SetActive(i < rows.size());
        if (i < rows.size()) {
            // The callback holds a bare pointer to this window, so the rows must not run it once
            // the window is gone.
            item->Init(rows[i], [this] { RewardFinish(); });
        }
    }
    FitList(rows);
    BindValue();
    PlayBannerAd();
}

void LevelUpRewardView::FitList(const std::vector<LevelUpConfig>& rows) {
    if (!List || !List->content || !_player) {
        return;
    }
    // Records beyond the number of row objects have no row, so both the height and the searches
    // below stop at this count.
    const auto count = static_cast<int>(std::min(rows.size(), Items.size()));
    FitRows(*List->content, count, 1, kRowHeight);
    const std::int32_t level = _player->PlayerLevel;
    const std::vector<std::int32_t>& claimed = _player->LevelUpRewardData->RewardRecords;
    const auto reached = [level](const LevelUpConfig& row) { return row.Level <= level; };
    const auto claimable = [&](const LevelUpConfig& row) {
        return reached(row) &&
               std::find(claimed.begin(), claimed.end(), row.Level) == claimed.end();
    };
    // With the player at level 4, level 2 claimed and rows of levels 6, 4, 3 and 2, the first
    // claimable row is level 4, at index 1.
    auto first = std::find_if(rows.begin(), rows.begin() + count, claimable);
    if (first == rows.begin() + count) {
        // If nothing can be claimed, the first reached row is taken; because the rows descend,
        // that is the highest level the player has reached. With levels 4, 3 and 2 all claimed in
        // the same example, it is again index 1.
        first = std::find_if(rows.begin(), rows.begin() + count, reached);
    }
    ScrollToRow(*List, static_cast<int>(first - rows.begin()), kRowHeight);
}

void LevelUpRewardView::BindValue() {
    if (!_player) {
        return;
    }
    if (Level1) {
        Level1->text = "Lv." + std::to_string(_player->PlayerLevel);
    }
    if (Level2) {
        Level2->text = std::to_string(_player->PlayerLevel);
    }
    if (Exp) {
        Exp->SetValue(_player->GetExpRatio(), false);
    }
}

}  // namespace zeph
