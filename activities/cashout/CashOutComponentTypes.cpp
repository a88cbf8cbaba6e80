/*
 * Ties the cash-out windows and their rows to the layout registry by pairing field names, as
 * strings, with pointers to members. One static method makes a chain of calls per class and keeps
 * no state of its own. Public references and settings are listed; run-time state such as the
 * player record and the row lists stays private to the classes.
 */
#include "activities/cashout/CashOutComponentTypes.h"

#include "activities/cashout/DailyBenefitsItem.h"
#include "activities/cashout/DailyBenefitsView.h"
#include "activities/cashout/WithDrawRecordItem.h"
#include "activities/cashout/WithDrawToggle.h"
#include "activities/cashout/WithDrawView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

// The compiler checks that a member pointer exists but does not compare it with the string beside
// it, so renaming a member and renaming its registered name are two separate changes.
void CashOutComponentTypes::Register(engine::ComponentRegistry& registry) {
    // WithDrawGameObject and RecordItemObject are templates: the view copies them and looks for a
    // WithDrawToggle or a WithDrawRecordItem on the copy, destroying a copy that has none.
    registry.Register<WithDrawView>("WithDrawView")
        .Field("CloseButton", &WithDrawView::CloseButton)
        .Field("RecordButton", &WithDrawView::RecordButton)
        .Field("CloseRecordButton", &WithDrawView::CloseRecordButton)
        .Field("NoticeButton", &WithDrawView::NoticeButton)
        .Field("CloseNoticeButton", &WithDrawView::CloseNoticeButton)
        .Field("GetMoneyBtn", &WithDrawView::GetMoneyBtn)
        .Field("Money", &WithDrawView::Money)
        .Field("CurrentMoney", &WithDrawView::CurrentMoney)
        .Field("LimitAdTxt", &WithDrawView::LimitAdTxt)
        .Field("MyAdTxt", &WithDrawView::MyAdTxt)
        .Field("NeedAdTxt", &WithDrawView::NeedAdTxt)
        .Field("WithDrawGameObject", &WithDrawView::WithDrawGameObject)
        .Field("Content", &WithDrawView::Content)
        .Field("RecordGameObject", &WithDrawView::RecordGameObject)
        .Field("NoticeGameObject", &WithDrawView::NoticeGameObject)
        .Field("RecordContent", &WithDrawView::RecordContent)
        .Field("RecordItemObject", &WithDrawView::RecordItemObject)
        .Field("RecordEmpty", &WithDrawView::RecordEmpty);
    // "Button" is the toggle's own field here, not the type engine::Button.
    registry.Register<WithDrawToggle>("WithDrawToggle")
        .Field("Button", &WithDrawToggle::Button)
        .Field("Active", &WithDrawToggle::Active)
        .Field("Amount", &WithDrawToggle::Amount)
        .Field("ActiveAmount", &WithDrawToggle::ActiveAmount)
        .Field("LeftCount", &WithDrawToggle::LeftCount);
    registry.Register<WithDrawRecordItem>("WithDrawRecordItem")
        .Field("Time", &WithDrawRecordItem::Time)
        .Field("Amount", &WithDrawRecordItem::Amount);
    // DailyFLAchieveEnergyBtnCD is a plain int among pointers. DailyBenefitsView::Init overwrites
    // it from the tuning table, or with the default of 30, so a value set before Init does not
    // last.
    registry.Register<DailyBenefitsView>("DailyBenefitsView")
        .Field("achieveTiliBtn", &DailyBenefitsView::achieveTiliBtn)
        .Field("watchAdsBtn", &DailyBenefitsView::watchAdsBtn)
        .Field("closeBtn", &DailyBenefitsView::closeBtn)
        .Field("Grid", &DailyBenefitsView::Grid)
        .Field("ItemObj", &DailyBenefitsView::ItemObj)
        .Field("Scroll", &DailyBenefitsView::Scroll)
        .Field("DailyFLAchieveEnergyBtnCD", &DailyBenefitsView::DailyFLAchieveEnergyBtnCD);
    registry.Register<DailyBenefitsItem>("DailyBenefitsItem")
        .Field("withDrawBtn", &DailyBenefitsItem::withDrawBtn)
        .Field("progressSlider", &DailyBenefitsItem::progressSlider)
        .Field("priceText", &DailyBenefitsItem::priceText)
        .Field("showProgressText", &DailyBenefitsItem::showProgressText)
        .Field("FilObj", &DailyBenefitsItem::FilObj);
}

}  // namespace zeph
