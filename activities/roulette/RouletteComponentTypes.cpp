/*
 * Ties field names to the C++ members of the three roulette component types, so that a layout can
 * fill them. Each Register call names a type, and the chained Field calls pair a string with a
 * member pointer. A member that is not filled keeps its default from the class, such as null for
 * the widget pointers.
 */
#include "activities/roulette/RouletteComponentTypes.h"

#include "activities/roulette/LuckDrawView.h"
#include "activities/roulette/RouletteItem.h"
#include "activities/roulette/RouletteView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zeph {

void RouletteComponentTypes::Register(engine::ComponentRegistry& registry) {
    // RouletteView::Init passes the four speed values to WheelSpin, so they must be filled before
    // Init runs. BigMask belongs to the base PrizeDrawWindow and is reached through the derived
    // class's name.
    registry.Register<RouletteView>("RouletteView")
        .Field("BackBtn", &RouletteView::BackBtn)
        .Field("Go", &RouletteView::Go)
        .Field("Table", &RouletteView::Table)
        .Field("GoText", &RouletteView::GoText)
        .Field("GoVideo", &RouletteView::GoVideo)
        .Field("LeaveCount", &RouletteView::LeaveCount)
        .Field("Items", &RouletteView::Items)
        .Field("BigMask", &RouletteView::BigMask)
        .Field("Acceleration", &RouletteView::Acceleration)
        .Field("Deceleration", &RouletteView::Deceleration)
        .Field("MaxSpeed", &RouletteView::MaxSpeed)
        .Field("MinSpeed", &RouletteView::MinSpeed);
    registry.Register<RouletteItem>("RouletteItem")
        .Field("Icon", &RouletteItem::Icon)
        .Field("RewardName", &RouletteItem::RewardName);
    registry.Register<LuckDrawView>("LuckDrawView")
        .Field("CloseBtn", &LuckDrawView::CloseBtn)
        .Field("GetBtn", &LuckDrawView::GetBtn)
        .Field("GetImage", &LuckDrawView::GetImage)
        .Field("GetVideo", &LuckDrawView::GetVideo)
        .Field("Count", &LuckDrawView::Count)
        .Field("BigMask", &LuckDrawView::BigMask)
        .Field("Icon1", &LuckDrawView::Icon1)
        .Field("Icon2", &LuckDrawView::Icon2)
        .Field("Icon3", &LuckDrawView::Icon3)
        .Field("Icon4", &LuckDrawView::Icon4);
}

}  // namespace zeph
