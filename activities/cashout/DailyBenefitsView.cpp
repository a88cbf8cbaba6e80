/*
 * Fills a scrolling list with one progress row per table target and gives rewards from two
 * buttons. Opening the window asks for a feed ad and, after a short delay, SetIndex creates
 * missing player entries and binds the rows, reusing those built earlier. A rewarded video then
 * advances the entry behind each row and redraws it. Free energy draws on a daily count and a
 * cool-down held in the player record; the cool-down is started here but not counted down here.
 */
#include "activities/cashout/DailyBenefitsView.h"

#include "activities/cashout/DailyBenefitsItem.h"
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/WithDrawVideoTbl.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/WithDrawVideoData.h"
#include "ui/AtlasManager.h"
#include "ui/LocalizationManager.h"
#include "ui/SceneRefs.h"
#include "ui/TipsPage.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"
#include "wechat/WeChatUtil.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// Height of a target row.
constexpr float kRowHeight = 150;
// Seconds before the page is filled and scrolls.
constexpr float kFillDelay = 0.1f;

// Gives the gallery a full, a partly filled and an empty bar. The callback overwrites the loaded
// player's list and does nothing without a store; the constant exists so that Add runs during
// static initialisation.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(DailyBenefitsView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        data.Player().WithDrawVideoDataList = {
            {.Id = 1, .Progress = 1.0f, .Finished = false, .LeaveCount = 1},
            {.Id = 2, .Progress = 0.46f, .Finished = false, .LeaveCount = 2},
            {.Id = 3, .Progress = 0, .Finished = false, .LeaveCount = 3}};
    }
});

}  // namespace

void DailyBenefitsView::Init() {
    WireClose(closeBtn);
    if (watchAdsBtn) {
        watchAdsBtn->onClick.AddListener(this, [this] { OnWatchAds(); });
    }
    if (achieveTiliBtn) {
        achieveTiliBtn->onClick.AddListener(this, [this] { OnAchieveEnergy(); });
    }
    // The template itself stays hidden; SetIndex switches on each copy it makes.
    if (ItemObj) {
        ItemObj->SetActive(false);
    }
    DailyFLAchieveEnergyBtnCD =
        Config::Get<int>("EnergyDailyFLAchieveBtnCD", kDefaultEnergyCoolDown);
}

std::span<const ManagerNeed> DailyBenefitsView::NeededManagers() const {
    return SceneNeeds<UIManager, SDKManager, DataManager, WeChatUtil>::kList;
}

void DailyBenefitsView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    // The feed advertisement may answer after the window is gone.
    const engine::Handle<DailyBenefitsView> self(this);
    Need<SDKManager>().PlayFeedAd(
        [self] {
            if (DailyBenefitsView* view = self.Get()) {
                SceneRefs::SetShown(view->closeBtn, false);
            }
        },
        [self] {
            if (DailyBenefitsView* view = self.Get()) {
                SceneRefs::SetShown(view->closeBtn, true);
            }
        });
    // Scrolling stays off until SetIndex runs and switches it on again.
    if (Scroll) {
        Scroll->SetEnabled(false);
    }
    Invoke([this] { SetIndex(); }, kFillDelay);
}

void DailyBenefitsView::SetIndex() {
    // Comes before the checks below, so that a missing player, table or template does not leave
    // the page unable to scroll.
    if (Scroll) {
        Scroll->SetEnabled(true);
    }
    RefreshEnergyButton();
    const WithDrawVideoTbl* table = TableManager::GetTable<WithDrawVideoTbl>();
    if (!_player || !table || !ItemObj || !Grid) {
        return;
    }
    auto& entries = _player->WithDrawVideoDataList;
    for (std::size_t i = 0; i < table->list.size(); ++i) {
        const WithDrawVideoConfig& target = table->list[i];
        // The entry must exist before its row is bound, because the row finds it by id and would
        // otherwise show an empty bar with a disabled button. Growing the list may move the
        // entries, which is harmless to the rows as they hold no pointers to them.
        if (std::ranges::find(entries, target.id, &WithDrawVideoData::Id) == entries.end()) {
            entries.push_back(WithDrawVideoData::Create(target));
        }
        // Rows are kept in table order, so i equals the size exactly when row i has not been built
        // yet. With three targets and three rows from an earlier opening, i runs from 0 to 2, no
        // copy is made and the rows are only bound again.
        if (i == _itemList.size()) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*ItemObj, Grid);
            auto* item = copy->GetComponent<DailyBenefitsItem>();
            // Stops the whole fill instead of skipping one row: a gap would break the match
            // between table index and row index, and the access to _itemList[i] below would run
            // past the end.
            if (!item) {
                copy->Destroy();
                return;
            }
            PlaceRow(copy->Transform(), static_cast<int>(i), 1, kRowHeight);
            copy->SetActive(true);
            _itemList.push_back(item);
        }
        _itemList[i]->InitializeItemProgress(target);
    }
    FitRows(Grid->Transform(), static_cast<int>(_itemList.size()), 1, kRowHeight);
    // Keeps the entries created above.
    Need<DataManager>().SavePlayerData();
}

void DailyBenefitsView::RefreshEnergyButton() {
    if (achieveTiliBtn) {
        AtlasManager::SetButtonEnable(*achieveTiliBtn, _player && _player->TodayEnergyCount > 0);
    }
}

void DailyBenefitsView::OnWatchAds() {
    Need<SDKManager>().PlayVideoAd(AdType::ADWithDrawVideoHB,
                                   [self = engine::Handle<DailyBenefitsView>(this)] {
                                       // The video may outlast the window, so the handle is
                                       // resolved before anything is touched.
                                       DailyBenefitsView* view = self.Get();
                                       if (!view || !view->_player) {
                                           return;
                                       }
                                       view->Need<UIManager>().Show<TipsPage>(
                                           {LocalizationManager::TextOf("withdrawvideo_showtip")});
                                       // The step is drawn anew for each row from that row's own
                                       // target, so one video can move the bars by different
                                       // amounts. One save after the loop covers them all.
                                       for (DailyBenefitsItem* item : view->_itemList) {
                                           if (WithDrawVideoData* entry = item->Data()) {
                                               entry->AddProgress(item->Config().RandomResult());
                                           }
                                           item->RefreshProgress();
                                       }
                                       view->Need<DataManager>().SavePlayerData();
                                   });
}

void DailyBenefitsView::OnAchieveEnergy() {
    if (!_player) {
        return;
    }
    // The cool-down is checked before the daily count, so its tip wins when both would refuse. The
    // cast drops the fraction: 12.7 seconds left are shown as 12.
    if (_player->DailyFLBtnCountDown > 0) {
        TipsView::TipByKey("withdrawvideo_cd", {static_cast<int>(_player->DailyFLBtnCountDown)});
        return;
    }
    if (_player->TodayEnergyCount < 1) {
        return;
    }
    // Started before AddEnergy, whose save then stores the cool-down together with the energy.
    _player->DailyFLBtnCountDown = static_cast<float>(DailyFLAchieveEnergyBtnCD);
    AddEnergy();
    // The energy is already given and saved at this point, so neither the roll nor the ad's
    // outcome can take it back.
    if (!Utils::RandomResult(Config::Get<float>("EnergyFSADPro", 0.0f))) {
        return;
    }
    SDKManager& sdk = Need<SDKManager>();
    // The two kinds of ad take turns, the full-screen one first. A roll that shows no ad leaves
    // the turn unchanged.
    if (_playFull) {
        _playFull = false;
        sdk.PlayFullScreenAd([](bool /*skip*/) {});
    } else {
        _playFull = true;
        sdk.PlayInteractionAd();
    }
}

void DailyBenefitsView::AddEnergy() {
    if (!_player) {
        return;
    }
    // The daily count is not checked here: the caller makes sure that at least one is left, as
    // OnAchieveEnergy does.
    _player->AddEnergy(1);
    _player->TodayEnergyCount -= 1;
    Need<DataManager>().SavePlayerData();
    // Runs after the count has dropped, so that taking the last energy disables the button.
    RefreshEnergyButton();
    TipsView::TipByKey("withdrawvideo_rewardenergy");
}

}  // namespace zeph
