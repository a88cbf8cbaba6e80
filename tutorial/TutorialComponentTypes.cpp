/*
 * Describes the GuideManager type and sixteen of its members to the layout registry under text
 * names. It is one chained expression, so each Field call works on what the call before it
 * returned, and the whole block ends in a single semicolon.
 */
#include "tutorial/TutorialComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/GuideItem.h"
#include "grid/PackageGrid.h"
#include "tutorial/GuideManager.h"

namespace zeph {

void TutorialComponentTypes::Register(engine::ComponentRegistry& registry) {
    // The compiler checks the member pointers but not the strings, so a misspelled name still
    // builds. Renaming a member leaves its string unchanged.
    registry.Register<GuideManager>("GuideManager")
        .Field("Grid", &GuideManager::Grid)
        .Field("Overlay", &GuideManager::Overlay)
        .Field("BuyButton", &GuideManager::BuyButton)
        .Field("BuyBtnText", &GuideManager::BuyBtnText)
        .Field("BuyImg", &GuideManager::BuyImg)
        .Field("Dialog", &GuideManager::Dialog)
        .Field("DialogText", &GuideManager::DialogText)
        .Field("DialogBg", &GuideManager::DialogBg)
        .Field("DialogTail", &GuideManager::DialogTail)
        .Field("MergeItem1", &GuideManager::MergeItem1)
        .Field("MergeItem2", &GuideManager::MergeItem2)
        .Field("AttackItem", &GuideManager::AttackItem)
        .Field("DragItem", &GuideManager::DragItem)
        .Field("MergeHand", &GuideManager::MergeHand)
        .Field("DrawButton", &GuideManager::DrawButton)
        .Field("DrawAni", &GuideManager::DrawAni);
}

}  // namespace zeph
