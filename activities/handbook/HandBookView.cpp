/*
 * Builds the hero list from the hero table and shows the player's level progress and the dividend
 * per building. OnEnter clears the grid, fetches the player and lets BindValue fill everything;
 * audit mode then hides the progress and dividend parts and resizes the background, so it has the
 * last word on the layout. The dividend comes from the same pool figure that the dividend window
 * shows, and the bonus button opens that window by name.
 */
#include "activities/handbook/HandBookView.h"
#include "core/SceneContext.h"
#include "ui/SceneRefs.h"

#include "activities/handbook/HandBookItem.h"
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "core/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"
#include "ui/AuditMode.h"
#include "ui/FormatArg.h"
#include "ui/LocalizationManager.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <cmath>
#include <string>

namespace zeph {

namespace {

// The sample level is written straight into the loaded player record, giving the progress bar
// something to show.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(HandBookView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        data.Player().Level = 5;
    }
});

// The top hero level when the tuning table does not say.
constexpr int kDefaultMaxLevel = 999;

}  // namespace

void HandBookView::Init() {
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] { ClickClose(); });
    }
    if (BonusBtn) {
        BonusBtn->onClick.AddListener(this, [this] { ClickBonus(); });
    }
}

void HandBookView::OnEnter(const UIArgs& /*args*/) {
    // BindValue only adds rows, so entering again without this would list each hero twice.
    ClearView();
    _player = DataManager::LoadedPlayer();
    BindValue();
    if (AuditMode::IsOn()) {
        SceneRefs::SetShown(CircleBg, false);
        SceneRefs::SetShown(CircleMonster, false);
        if (EveryDayObj) {
            EveryDayObj->SetActive(false);
        }
        SceneRefs::SetShown(Title, false);
        SceneRefs::SetShown(Slider, false);
        SceneRefs::SetShown(Desc, false);
        // Only the vertical values change; the width and horizontal position stay as the layout
        // set them.
        if (BgRect) {
            BgRect->sizeDelta.y = kAuditBgHeight;
            BgRect->anchoredPosition.y = kAuditBgY;
        }
    }
    PlayBannerAd();
}

void HandBookView::ClearView() {
    if (!Grid) {
        return;
    }
    // Every child goes, whoever made it, so the row template must live outside Grid to be there
    // for the next BindValue.
    for (const auto& row : Grid->Children()) {
        row->Destroy();
    }
}

void HandBookView::BindValue() {
    const HeroTbl* heroes = TableManager::GetTable<HeroTbl>();
    // Without a player, table, grid or template the whole method is skipped, progress and dividend
    // texts included.
    if (!_player || !heroes || !Grid || !MainHandbook) {
        return;
    }
    int index = 0;
    for (const HeroConfig& hero : heroes->list) {
        engine::GameObject* row = engine::GameObject::Instantiate(*MainHandbook, Grid);
        row->SetName(std::to_string(hero.Level) + "_" + hero.Name);
        row->SetActive(true);
        PlaceRow(row->Transform(), index++, kColumns, kRowHeight);
        if (auto* item = row->GetComponent<HandBookItem>()) {
            item->BindValue(hero, *_player);
        }
    }
    // After the loop index equals the number of heroes, and the grid is sized from it: 7 heroes in
    // 3 columns need 3 rows. The scroll position is set afterwards, once the list has its new
    // size.
    FitRows(Grid->Transform(), index, kColumns, kRowHeight);
    if (ScrollRect) {
        ScrollRect->SetVerticalNormalizedPosition(1);
    }
    // The casts avoid an integer division, which would give 0 below the top level. Level 5 of 999
    // is about 0.005005; times 10000 that is 50.05, rounded to 50 and divided by 100, so the
    // percentage is 0.5.
    const float progress = static_cast<float>(_player->Level) /
                           static_cast<float>(Config::Get<int>("MaxLv", kDefaultMaxLevel));
    if (Slider) {
        Slider->SetValue(progress, false);
    }
    if (ProgressRate) {
        // Two decimals, a midpoint to the even digit.
        const float percent = std::nearbyint(progress * 100 * 100) / 100;
        ProgressRate->text = Utils::GetString(percent) + "%";
    }
    if (EveryDayMoney) {
        const float payout = Need<DataManager>().Public().BonusData.OneBuildingYesterdayIncome;
        EveryDayMoney->text = FormatArg(payout).Text() + "元";
    }
    if (Desc) {
        Desc->text = LocalizationManager::TextOf("bouns_get1");
    }
    if (Title) {
        Title->text = LocalizationManager::TextOf("bouns_title4");
    }
}

std::span<const ManagerNeed> HandBookView::NeededManagers() const {
    // LocalizationManager is not listed because the texts come through its static TextOf and not
    // through Need.
    return SceneNeeds<UIManager, DataManager>::kList;
}

void HandBookView::ClickBonus() {
    Need<UIManager>().ShowUI(kBonusWindow);
}

void HandBookView::ClickClose() {
    CloseWindow();
}

}  // namespace zeph
