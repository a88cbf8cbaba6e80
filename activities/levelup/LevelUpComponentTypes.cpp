/*
 * Ties the level-up window and its row class to the layout registry by pairing a field name with a
 * pointer to a public member, so that layout data can address those members by name. The two types
 * belong together, because the window's Items member holds pointers to the rows. State that the
 * classes set for themselves, such as the player pointer, stays private and is not listed.
 */
#include "activities/levelup/LevelUpComponentTypes.h"

#include "activities/levelup/LevelUpRewardItem.h"
#include "activities/levelup/LevelUpRewardView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

void LevelUpComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<LevelUpRewardView>("LevelUpRewardView")
        .Field("Level1", &LevelUpRewardView::Level1)
        .Field("Level2", &LevelUpRewardView::Level2)
        .Field("Exp", &LevelUpRewardView::Exp)
        .Field("Items", &LevelUpRewardView::Items)
        .Field("CloseBtn", &LevelUpRewardView::CloseBtn)
        .Field("Text", &LevelUpRewardView::Text)
        .Field("Obj1", &LevelUpRewardView::Obj1)
        .Field("Obj2", &LevelUpRewardView::Obj2)
        .Field("List", &LevelUpRewardView::List);
    // The compiler does not compare the name strings with the member pointers, so renaming a
    // member leaves its string as it was.
    registry.Register<LevelUpRewardItem>("LevelUpRewardItem")
        .Field("Desc", &LevelUpRewardItem::Desc)
        .Field("RewardCount", &LevelUpRewardItem::RewardCount)
        .Field("RewardExpCount", &LevelUpRewardItem::RewardExpCount)
        .Field("RewardBtn", &LevelUpRewardItem::RewardBtn)
        .Field("RewardBtnIcon", &LevelUpRewardItem::RewardBtnIcon)
        .Field("RewardIcon", &LevelUpRewardItem::RewardIcon)
        .Field("Finished", &LevelUpRewardItem::Finished);
}

}  // namespace zeph
