/*
 * Ties the type and field names used by the layout data to the C++ classes of the six reward
 * pop-ups. For each class, Register hands the registry a type name and then a chain of pairs: a
 * field name and the member pointer that receives the object of that name.
 */
#include "rewards/RewardComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AdRewardView.h"
#include "rewards/BossGetMoneyView.h"
#include "rewards/GetBoxView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"
#include "rewards/RewardView.h"

namespace zeph {

// The quoted names are separate from the C++ identifiers. Renaming a member compiles without
// touching its string, and the string must keep matching the name used in the layouts.
void RewardComponentTypes::Register(engine::ComponentRegistry& registry) {
    // RewardView's members start as nullptr, and Init and OnEnter test them before use.
    registry.Register<RewardView>("RewardView")
        .Field("CloseBtn", &RewardView::CloseBtn)
        .Field("SureButton", &RewardView::SureButton)
        .Field("Des", &RewardView::Des)
        .Field("Num", &RewardView::Num)
        .Field("ItemIcon", &RewardView::ItemIcon);
    registry.Register<GetMoneyView>("GetMoneyView")
        .Field("MoneyCount", &GetMoneyView::MoneyCount)
        .Field("AdGetCount", &GetMoneyView::AdGetCount)
        .Field("AdDoubleGetCount", &GetMoneyView::AdDoubleGetCount)
        .Field("MoneyIcon", &GetMoneyView::MoneyIcon)
        .Field("CloseBtn", &GetMoneyView::CloseBtn)
        .Field("GetBtn", &GetMoneyView::GetBtn)
        .Field("AdGetBtn", &GetMoneyView::AdGetBtn)
        .Field("AdDoubleGetBtn", &GetMoneyView::AdDoubleGetBtn)
        .Field("SmallGetBtn", &GetMoneyView::SmallGetBtn);
    registry.Register<GetBoxView>("GetBoxView")
        .Field("Count", &GetBoxView::Count)
        .Field("FreeGetBtn", &GetBoxView::FreeGetBtn)
        .Field("AdGetBtn", &GetBoxView::AdGetBtn)
        .Field("CloseBtn", &GetBoxView::CloseBtn);
    registry.Register<GetFreeEnergyView>("GetFreeEnergyView")
        .Field("Des", &GetFreeEnergyView::Des)
        .Field("Count", &GetFreeEnergyView::Count)
        .Field("SureBtn", &GetFreeEnergyView::SureBtn)
        .Field("FreeSureBtn", &GetFreeEnergyView::FreeSureBtn)
        .Field("CloseBtn", &GetFreeEnergyView::CloseBtn);
    // The button is AdSureButton here, while RewardView has SureButton.
    registry.Register<AdRewardView>("AdRewardView")
        .Field("Des", &AdRewardView::Des)
        .Field("Num", &AdRewardView::Num)
        .Field("ItemIcon", &AdRewardView::ItemIcon)
        .Field("AdSureButton", &AdRewardView::AdSureButton)
        .Field("CloseBtn", &AdRewardView::CloseBtn);
    // The close field is CloseButton here, whereas the five pop-ups above call it CloseBtn.
    registry.Register<BossGetMoneyView>("BossGetMoneyView")
        .Field("CloseButton", &BossGetMoneyView::CloseButton)
        .Field("GetMoneyButton", &BossGetMoneyView::GetMoneyButton)
        .Field("Count", &BossGetMoneyView::Count);
}

}  // namespace zeph
