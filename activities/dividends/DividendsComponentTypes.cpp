/*
 * Binds the names used by layouts to the dividend pool's component types and their public pointer
 * members, which is how the views get their buttons, texts and templates. The two task components
 * are registered without fields.
 */
#include "activities/dividends/DividendsComponentTypes.h"

#include "activities/dividends/BonusRobotTask.h"
#include "activities/dividends/BonusView.h"
#include "activities/dividends/BonusViewItem.h"
#include "activities/dividends/RobotTask.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

void DividendsComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<RobotTask>("RobotTask");
    registry.Register<BonusRobotTask>("BonusRobotTask");
    // Each string is independent of the C++ member beside it: renaming the member leaves the
    // layout name as it was, and changing the string needs the same change in the layouts.
    // BonusDetailTexts is a list whose order matters, as BonusView pairs it with kDetailKeys by
    // index.
    registry.Register<BonusView>("BonusView")
        .Field("CloseButton", &BonusView::CloseButton)
        .Field("FeedButton", &BonusView::FeedButton)
        .Field("BonusDetailBtn", &BonusView::BonusDetailBtn)
        .Field("BonusDetailCloseBtn", &BonusView::BonusDetailCloseBtn)
        .Field("LastIncome", &BonusView::LastIncome)
        .Field("LastIncomeAverage", &BonusView::LastIncomeAverage)
        .Field("Grid", &BonusView::Grid)
        .Field("TodayCanBonusPlayer", &BonusView::TodayCanBonusPlayer)
        .Field("BonusDetailObj", &BonusView::BonusDetailObj)
        .Field("BonusDetailTexts", &BonusView::BonusDetailTexts)
        .Field("Slider", &BonusView::Slider)
        .Field("SliderLv", &BonusView::SliderLv)
        .Field("EmptyTip", &BonusView::EmptyTip);
    registry.Register<BonusViewItem>("BonusViewItem")
        .Field("NickName", &BonusViewItem::NickName)
        .Field("CreateTime", &BonusViewItem::CreateTime)
        .Field("Desc", &BonusViewItem::Desc);
}

}  // namespace zeph
