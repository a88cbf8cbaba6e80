/*
 * Ties the names of four component types and their fields to the C++ classes and members, one
 * chain of Field calls per type. The names are plain strings that the compiler does not compare
 * with the members, so a renamed member leaves its string as it was. A new widget member needs its
 * own Field call here.
 */
#include "activities/sign/SignComponentTypes.h"

#include "activities/sign/OnlineProcessItem.h"
#include "activities/sign/OnlineRewardItem.h"
#include "activities/sign/SignDayItem.h"
#include "activities/sign/SignView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zeph {

void SignComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<SignView>("SignView")
        .Field("SignButton", &SignView::SignButton)
        .Field("OnlineButton", &SignView::OnlineButton)
        .Field("CloseBtn", &SignView::CloseBtn)
        .Field("SignDayItemList", &SignView::SignDayItemList)
        .Field("OnlineObj", &SignView::OnlineObj)
        .Field("BgTrect", &SignView::BgTrect)
        .Field("OnlineProcessItem", &SignView::OnlineProcessItem);
    // SignView holds these cells in SignDayItemList, whose order decides which day each cell
    // shows.
    registry.Register<SignDayItem>("SignDayItem")
        .Field("DayNum", &SignDayItem::DayNum)
        .Field("SelectBg", &SignDayItem::SelectBg)
        .Field("DayReward", &SignDayItem::DayReward)
        .Field("Icon", &SignDayItem::Icon)
        .Field("Bg", &SignDayItem::Bg)
        .Field("Gou", &SignDayItem::Gou);
    // The four buttons are separate fields that Buttons() puts in table order, while the milestone
    // items are one list.
    registry.Register<OnlineProcessItem>("OnlineProcessItem")
        .Field("OnlineProcess", &OnlineProcessItem::OnlineProcess)
        .Field("OnlineBtn1", &OnlineProcessItem::OnlineBtn1)
        .Field("OnlineBtn2", &OnlineProcessItem::OnlineBtn2)
        .Field("OnlineBtn3", &OnlineProcessItem::OnlineBtn3)
        .Field("OnlineBtn4", &OnlineProcessItem::OnlineBtn4)
        .Field("Items", &OnlineProcessItem::Items);
    registry.Register<OnlineRewardItem>("OnlineRewardItem")
        .Field("Icon", &OnlineRewardItem::Icon)
        .Field("Time", &OnlineRewardItem::Time)
        .Field("Num", &OnlineRewardItem::Num)
        .Field("Gou", &OnlineRewardItem::Gou);
}

}  // namespace zeph
