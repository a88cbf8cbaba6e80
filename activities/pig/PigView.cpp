/*
 * Shows the pig's level, progress and feeding cost, and passes a click on the feed button to
 * PiggyBank. The window keeps only a pointer to the player record and builds a short-lived
 * PiggyBank over it for each operation. Both opening the window and a feed that changes the pig
 * lead to BindValue, which settles due level-ups before it reads anything to show. Without a
 * loaded player, binding and feeding do nothing.
 */
#include "activities/pig/PigView.h"

#include "activities/pig/PiggyBank.h"
#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <string>

namespace zeph {

namespace {

// Adds the window to the gallery during static initialization, with a setup that gives it a level,
// some progress and a count to show.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(PigView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        data.Player().PigLevel = 3;
        data.Player().PigExp = 9;
        data.Player().AdConut = 12;
    }
});

}  // namespace

std::span<const ManagerNeed> PigView::NeededManagers() const {
    return SceneNeeds<UIManager, DataManager>::kList;
}

void PigView::Init() {
    WireClose(CloseBtn);
    if (FeedBtn) {
        FeedBtn->onClick.AddListener(this, [this] { ClickFeedBtn(); });
    }
}

void PigView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    BindValue();
    PlayBannerAd();
}

void PigView::BindValue() {
    if (!_player) {
        return;
    }
    // An amount of 0 feeds nothing but raises the level if the bar is already full. It has to come
    // first, since the level, ratio and cost below depend on the result.
    GetExp(0);
    if (DescGetMoney) {
        DescGetMoney->text = LocalizationManager::FormatOf(
            "pig_fenhong", {Need<DataManager>().Public().BonusData.OneBuildingYesterdayIncome});
    }
    if (Lv) {
        Lv->text = "Lv." + std::to_string(_player->PigLevel);
    }
    const float ratio = _player->GetPigRatio();
    if (Slider) {
        Slider->SetValue(ratio, false);
    }
    if (FillObj) {
        // At a ratio of exactly 0 the fill is hidden altogether.
        FillObj->SetActive(ratio > 0);
    }
    if (DescCost) {
        // A level without a usable record gives nullptr, and the cost is then shown as 0.
        const PigLevelConfig* record = PiggyBank(*_player).Record(_player->PigLevel);
        DescCost->text = LocalizationManager::FormatOf(
            "pig_food", {_player->AdConut, record ? record->costAdCoin : 0});
    }
}

void PigView::GetExp(int amount) {
    if (_player) {
        PiggyBank(*_player).GetExp(amount);
    }
}

void PigView::ClickFeedBtn() {
    if (!_player) {
        return;
    }
    // A refusal for lack of counts leaves the pig as it was, so only a tip is shown. At Full the
    // tip is followed by a rebind, and Fed rebinds to show the new progress and the remaining
    // counts. The last two results end without a tip.
    switch (PiggyBank(*_player).Feed()) {
        case PiggyBank::FeedResult::NotEnough:
            TipsView::TipByKey("adCion_NotEnough");
            return;
        case PiggyBank::FeedResult::Full:
            TipsView::TipByKey("pig_up3");
            BindValue();
            return;
        case PiggyBank::FeedResult::Fed:
            BindValue();
            return;
        case PiggyBank::FeedResult::TopLevel:
        case PiggyBank::FeedResult::NoRecord:
            return;
    }
}

}  // namespace zeph
