/*
 * Makes the handbook's window and its row known to the layout registry by name. Each field call
 * pairs a text with a member pointer, so the registry can reach the member without the class
 * taking part.
 */
#include "activities/handbook/HandBookComponentTypes.h"

#include "activities/handbook/HandBookItem.h"
#include "activities/handbook/HandBookView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

void HandBookComponentTypes::Register(engine::ComponentRegistry& registry) {
    // Several field names, such as Slider and ScrollRect, equal names of widget types, but here
    // they name members of the window. A misspelt text still compiles, unlike a wrong member.
    registry.Register<HandBookView>("HandBookView")
        .Field("BgRect", &HandBookView::BgRect)
        .Field("BonusBtn", &HandBookView::BonusBtn)
        .Field("CloseBtn", &HandBookView::CloseBtn)
        .Field("MainHandbook", &HandBookView::MainHandbook)
        .Field("Grid", &HandBookView::Grid)
        .Field("CircleBg", &HandBookView::CircleBg)
        .Field("CircleMonster", &HandBookView::CircleMonster)
        .Field("ScrollRect", &HandBookView::ScrollRect)
        .Field("ProgressRate", &HandBookView::ProgressRate)
        .Field("Slider", &HandBookView::Slider)
        .Field("Desc", &HandBookView::Desc)
        .Field("EveryDayMoney", &HandBookView::EveryDayMoney)
        .Field("Title", &HandBookView::Title)
        .Field("EveryDayObj", &HandBookView::EveryDayObj);
    // Registered separately from the window, so its field names form a set of their own.
    registry.Register<HandBookItem>("HandBookItem")
        .Field("Head", &HandBookItem::Head)
        .Field("Attack", &HandBookItem::Attack)
        .Field("Speed", &HandBookItem::Speed)
        .Field("Lv", &HandBookItem::Lv);
}

}  // namespace zeph
