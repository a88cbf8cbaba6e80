// The tip of a locked cell floats above the grid: it covers no cell while it shows and rises.
#include "GridScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Rect.h"
#include "engine/ui/RectTransform.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/ItemType.h"

#include <gtest/gtest.h>

namespace zeph::test {

namespace {

class LockTipTest : public GridScene {};

// True when two canvas rectangles overlap by more than their edges.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST_F(LockTipTest, TheTipOfALockedCellCoversNoCell) {
    OpenPlaying(1);
    PackageItem& locked = Cell(15);
    ASSERT_EQ(locked.CurrentType, ItemType::Lock);
    Tap(locked.Object());
    const engine::GameObject& tip = Find("Services/Tips/Bg");
    int framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Seconds(kFrame);
        if (!tip.ActiveInHierarchy()) {
            continue;
        }
        ++framesShown;
        for (const PackageItem* cell : PackageItemContainer::Instance().Cells()) {
            EXPECT_FALSE(Overlap(tip.Transform().CanvasRect(), cell->Transform().CanvasRect()))
                << "the tip covers cell " << cell->Index << " at frame " << frame;
        }
    }
    EXPECT_GT(framesShown, 30) << "the tip shows";
}

}  // namespace zeph::test
