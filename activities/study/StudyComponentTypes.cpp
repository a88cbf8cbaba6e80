/*
 * Pairs the type and field names used by layouts with the C++ classes and member pointers of both
 * windows, their rows and the countdown. The strings are the link to the layout data, so renaming
 * one means changing the layouts as well. Members computed at run time, such as a row's ID and
 * Config, are left out.
 */
#include "activities/study/StudyComponentTypes.h"

#include "activities/study/BookItem.h"
#include "activities/study/BookItemStateUnderStudy.h"
#include "activities/study/BookUIBase.h"
#include "activities/study/TechnologyItem.h"
#include "activities/study/TechnologyView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

void StudyComponentTypes::Register(engine::ComponentRegistry& registry) {
    // ContentTrans, Scroll and CloseBtn are inherited from StudyListWindow. That base is abstract
    // and not registered here, so each window lists them itself.
    registry.Register<BookUIBase>("BookUIBase")
        .Field("BookItemGo", &BookUIBase::BookItemGo)
        .Field("ContentTrans", &BookUIBase::ContentTrans)
        .Field("Scroll", &BookUIBase::Scroll)
        .Field("CloseBtn", &BookUIBase::CloseBtn)
        .Field("ExchangeTab", &BookUIBase::ExchangeTab);
    // StateGos is indexed by state number, so the layout must list its objects in the order of
    // BookItemState. stateUpdateCd is the one plain number here; its default is 2 seconds.
    registry.Register<BookItem>("BookItem")
        .Field("StateGos", &BookItem::StateGos)
        .Field("StudyBtn", &BookItem::StudyBtn)
        .Field("CanReward", &BookItem::CanReward)
        .Field("studyCount", &BookItem::studyCount)
        .Field("desc", &BookItem::desc)
        .Field("totalTime", &BookItem::totalTime)
        .Field("earningValue", &BookItem::earningValue)
        .Field("EarningIcon", &BookItem::EarningIcon)
        .Field("awardTypeIcon", &BookItem::awardTypeIcon)
        .Field("ADIcon", &BookItem::ADIcon)
        .Field("_BookItemStateUnderStudy", &BookItem::_BookItemStateUnderStudy)
        .Field("stateUpdateCd", &BookItem::stateUpdateCd);
    // ResidueSeconds is not a layout field, since OnEnable recomputes it. Without _bookItem the
    // countdown never starts, while residueTime and progress may each be missing.
    registry.Register<BookItemStateUnderStudy>("BookItemStateUnderStudy")
        .Field("_bookItem", &BookItemStateUnderStudy::_bookItem)
        .Field("residueTime", &BookItemStateUnderStudy::residueTime)
        .Field("progress", &BookItemStateUnderStudy::progress);
    registry.Register<TechnologyView>("TechnologyView")
        .Field("technoItemGo", &TechnologyView::technoItemGo)
        .Field("ContentTrans", &TechnologyView::ContentTrans)
        .Field("Scroll", &TechnologyView::Scroll)
        .Field("CloseBtn", &TechnologyView::CloseBtn)
        .Field("StudyTab", &TechnologyView::StudyTab)
        .Field("MoneyText", &TechnologyView::MoneyText);
    // studyCount comes from StudyItemBase, where ShowCount fills it or hides it. Both buttons are
    // registered because Show picks one of them for each row.
    registry.Register<TechnologyItem>("TechnologyItem")
        .Field("studyCount", &TechnologyItem::studyCount)
        .Field("Name", &TechnologyItem::Name)
        .Field("Price", &TechnologyItem::Price)
        .Field("BuyButton", &TechnologyItem::BuyButton)
        .Field("AdBuyButton", &TechnologyItem::AdBuyButton)
        .Field("awardTypeIcon", &TechnologyItem::awardTypeIcon);
}

}  // namespace zeph
