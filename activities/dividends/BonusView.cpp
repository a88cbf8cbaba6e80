/*
 * Shows the dividend pool's figures from the public record and lists its holders. Init hooks the
 * buttons up; every OnEnter first removes the rows of the previous entry, then BindData reads the
 * pool once and AddDetail makes a row per holder. DetailItems ties these steps together: its size
 * is the index of the next row, the height given to the grid and the test for the empty line.
 * Layout pointers are checked before use, so a layout may leave parts out.
 */
#include "activities/dividends/BonusView.h"

#include "activities/dividends/BonusViewItem.h"
#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"
#include "ui/LocalizationManager.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <string>

namespace zeph {

namespace {

// Initialising this constant is what makes the Add call run, so nothing has to read it. The
// callback replaces the figures and holder list in the loaded record with samples; without a
// loaded store it does nothing.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(BonusView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        BonusData& pool = data.Public().BonusData;
        pool.YesterdayIncome = 3523.19f;
        pool.OneBuildingYesterdayIncome = 1.4f;
        pool.BonusPlayerInfos = {{"快乐的小熊", "icon_head_1", "12:01:00"},
                                 {"勇敢的橘子", "icon_head_2", "12:03:00"},
                                 {"聪明的小猫咪和大狗狗", "icon_head_3", "12:06:00"}};
    }
});

}  // namespace

std::span<const ManagerNeed> BonusView::NeededManagers() const {
    return SceneNeeds<UIManager, DataManager, LocalizationManager>::kList;
}

void BonusView::Init() {
    if (CloseButton) {
        CloseButton->onClick.AddListener(this, [this] { OnClickBack(); });
    }
    if (FeedButton) {
        FeedButton->onClick.AddListener(this, [this] { OnClickFeed(); });
    }
    if (BonusDetailBtn) {
        BonusDetailBtn->onClick.AddListener(this, [this] { OnClickBonusDetailBtn(); });
    }
    if (BonusDetailCloseBtn) {
        BonusDetailCloseBtn->onClick.AddListener(this, [this] { OnClickBonusDetailCloseBtn(); });
    }
}

void BonusView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    Lang = &Need<LocalizationManager>();
    // BindData only appends, so the old rows must go first. Without the clear, the new rows would
    // be placed below the indexes of the old ones. A handle may give null when its object is gone
    // already.
    for (const engine::Handle<engine::GameObject>& row : DetailItems) {
        if (engine::GameObject* object = row.Get()) {
            object->Destroy();
        }
    }
    DetailItems.clear();
    if (BonusDetailObj) {
        BonusDetailObj->SetActive(false);
    }
    BindData();
    PlayBannerAd();
}

void BonusView::BindData() {
    if (!_player) {
        return;
    }
    const BonusData& pool = Need<DataManager>().Public().BonusData;
    if (LastIncome && Lang) {
        LastIncome->text = Lang->GetStringFormat("money_rule", {pool.YesterdayIncome});
    }
    if (LastIncomeAverage && Lang) {
        LastIncomeAverage->text =
            Lang->GetStringFormat("bouns_fenhong", {pool.OneBuildingYesterdayIncome});
    }
    // Holders are stored oldest first, so walking backwards puts the newest on top: with joins at
    // 12:01, 12:03 and 12:06, the 12:06 holder gets row 0.
    for (auto holder = pool.BonusPlayerInfos.rbegin(); holder != pool.BonusPlayerInfos.rend();
         ++holder) {
        AddDetail(*holder);
    }
    if (Grid) {
        // Column count and row height must match those AddDetail passes to PlaceRow.
        FitRows(Grid->Transform(), static_cast<int>(DetailItems.size()), 1, kRowHeight);
    }
    if (EmptyTip) {
        EmptyTip->SetActive(DetailItems.empty());
    }
    if (Slider) {
        Slider->SetValue(_player->GetPigRatio(), false);
    }
    if (SliderLv) {
        SliderLv->text = std::to_string(_player->PigLevel);
    }
}

void BonusView::AddDetail(const BonusPlayerInfo& info) {
    if (!Grid || !TodayCanBonusPlayer) {
        return;
    }
    engine::GameObject* row = engine::GameObject::Instantiate(*TodayCanBonusPlayer, Grid);
    row->SetActive(true);
    // The size is read before the new row is added, so the first row gets index 0.
    PlaceRow(row->Transform(), static_cast<int>(DetailItems.size()), 1, kRowHeight);
    DetailItems.emplace_back(row);
    if (auto* item = row->GetComponent<BonusViewItem>()) {
        item->BindData(info);
    }
}

void BonusView::OnClickFeed() {
    Need<UIManager>().ShowUI(kPigWindow);
}

void BonusView::OnClickBonusDetailBtn() {
    if (!BonusDetailObj) {
        return;
    }
    BonusDetailObj->SetActive(true);
    // Texts and keys are paired by index, and the shorter list ends the loop, so a layout with
    // fewer or more than seven texts stays within both.
    for (std::size_t i = 0; i < BonusDetailTexts.size() && i < kDetailKeys.size(); ++i) {
        if (BonusDetailTexts[i] && Lang) {
            BonusDetailTexts[i]->text = Lang->GetString(kDetailKeys[i]);
        }
    }
}

void BonusView::OnClickBonusDetailCloseBtn() {
    if (BonusDetailObj) {
        BonusDetailObj->SetActive(false);
    }
}

}  // namespace zeph
