/*
 * Describes the grid's components to the registry by pairing each field name with a member
 * pointer. The two cell types share one list of fields through CellFields, so a field added there
 * reaches both. The names are plain strings that the compiler cannot check against the members.
 */
#include "grid/GridComponentTypes.h"

#include "battle/Hero.h"
#include "engine/anim/Animator.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/GuideItem.h"
#include "grid/MainSceneBoot.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"

namespace zeph {

namespace {

// The scene-bound fields every grid cell has.
template <class T>
engine::ComponentTypeBuilder<T>& CellFields(engine::ComponentTypeBuilder<T>& type) {
    // The pointers belong to PackageItem but also fit GuideItem, which derives from it; returning
    // the builder lets a caller chain further fields.
    return type.Field("TopImage", &PackageItem::TopImage)
        .Field("LibaoImage", &PackageItem::LibaoImage)
        .Field("LockImage", &PackageItem::LockImage)
        .Field("LevelObj", &PackageItem::LevelObj)
        .Field("LevelLabel", &PackageItem::LevelLabel)
        .Field("YingziObj", &PackageItem::YingziObj)
        .Field("ItemImage", &PackageItem::ItemImage)
        .Field("OutLine", &PackageItem::OutLine)
        .Field("MergeEff", &PackageItem::MergeEff)
        .Field("Image1", &PackageItem::Image1)
        .Field("Image2", &PackageItem::Image2)
        .Field("CellImage", &PackageItem::CellImage);
}

}  // namespace

void GridComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<PackageGrid>("PackageGrid")
        .Field("Cells", &PackageGrid::Cells)
        .Field("DragItem", &PackageGrid::DragItem)
        .Field("BuyBtn", &PackageGrid::BuyBtn)
        .Field("BuyItemLabel", &PackageGrid::BuyItemLabel)
        .Field("ItemIcon", &PackageGrid::ItemIcon)
        .Field("SellObj", &PackageGrid::SellObj)
        .Field("BuyGuide", &PackageGrid::BuyGuide)
        .Field("MergeGuide", &PackageGrid::MergeGuide);
    // CellFields takes a non-const reference, which cannot bind to a temporary, so the builder
    // gets a local name.
    auto cell = registry.Register<PackageItem>("PackageItem");
    CellFields(cell);
    auto guideCell = registry.Register<GuideItem>("GuideItem");
    // Only the tutorial cell adds a field of its own, the hero figure it shows.
    CellFields(guideCell).Field("Hero", &GuideItem::Hero);
    // This component has no fields to bind, so its name is enough.
    registry.Register<MainSceneBoot>("MainSceneBoot");
}

}  // namespace zeph
