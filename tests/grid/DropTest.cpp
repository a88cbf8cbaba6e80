// Drops of a dragged hero against every kind of target: the cells, the battle slots and the
// saved grid record afterwards.
#include "GridScene.h"

#include "battle/Hero.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "player/PackageData.h"
#include "tests/support/CaseName.h"
#include "ui/TipsView.h"

#include <optional>

namespace zeph::test {

namespace {

// What a cell holds.
struct Content {
    // The defaults describe an empty cell, which is what {} stands for in the table below.
    ItemType type = ItemType::Cell;
    int level = 0;
};

// Where the hero is dropped.
enum class Target { Cell1, LockedCell, OwnCell, BeyondGrid, NotAnIndex, Untagged, Nothing };

// One drop: the dragged hero's level in cell 0, what cell 1 holds, where the drop lands, and what
// cells 0 and 1 hold afterwards, whether the grid record was refreshed, which window opened.
struct DropCase {
    const char* name;
    int draggedLevel;
    Content cell1;
    Target target;
    Content after0;
    Content after1;
    // True when the drop rewrote the grid record, which the test detects by the kUnrefreshed mark
    // vanishing from entry 0.
    bool refreshed;
    const char* window;
};

// A level 3 hero dropped on another level 3 leaves cell 0 empty and a level 4 in cell 1; dropped
// on a level 5, the two swap. Two heroes of level 72 leave a single 72 and open ui_adReward. A
// hero that is put back does not always skip the refresh: a locked cell, a bag, a box or no target
// at all still refresh the record, while its own cell and objects that are no valid cell do not.
const DropCase kDrops[] = {
    {"Empty", 3, {}, Target::Cell1, {}, {ItemType::Item, 3}, true, ""},
    {"SameLevel", 3, {ItemType::Item, 3}, Target::Cell1, {}, {ItemType::Item, 4}, true, ""},
    {"Level72",
     72,
     {ItemType::Item, 72},
     Target::Cell1,
     {},
     {ItemType::Item, 72},
     true,
     "ui_adReward"},
    {"OtherLevel",
     3,
     {ItemType::Item, 5},
     Target::Cell1,
     {ItemType::Item, 5},
     {ItemType::Item, 3},
     true,
     ""},
    {"Lock", 3, {}, Target::LockedCell, {ItemType::Item, 3}, {}, true, ""},
    {"RedBag", 3, {ItemType::Bag}, Target::Cell1, {ItemType::Item, 3}, {ItemType::Bag}, true, ""},
    {"GiftBox", 3, {ItemType::Box}, Target::Cell1, {ItemType::Item, 3}, {ItemType::Box}, true, ""},
    {"OwnCell", 3, {}, Target::OwnCell, {ItemType::Item, 3}, {}, false, ""},
    {"BeyondGrid", 3, {}, Target::BeyondGrid, {ItemType::Item, 3}, {}, false, ""},
    {"NotAnIndex", 3, {}, Target::NotAnIndex, {ItemType::Item, 3}, {}, false, ""},
    {"Untagged", 3, {}, Target::Untagged, {ItemType::Item, 3}, {}, false, ""},
    {"Nothing", 3, {}, Target::Nothing, {ItemType::Item, 3}, {}, true, ""},
};

// Names the case in test output.
void PrintTo(const DropCase& drop, std::ostream* out) {
    *out << drop.name;
}

// The cell that the table row locks (row 19 opens after stage 30).
constexpr int kLockedCell = 19;
// A sub-type no cell holds: an entry still carrying it was not refreshed.
constexpr int kUnrefreshed = 99;

// Each row of kDrops is run through the same steps in a newly opened scene.
class DropTest : public GridScene, public testing::WithParamInterface<DropCase> {
protected:
    // The last four targets are created on request, so each call adds another object to the scene.
    // The test calls this once and keeps the reference.
    engine::GameObject& TargetObject(Target target) {
        switch (target) {
            case Target::Cell1:
                return Cell(1).Object();
            case Target::LockedCell:
                return Cell(kLockedCell).Object();
            case Target::OwnCell:
                return Cell(0).Object();
            case Target::BeyondGrid:
                return AddTarget("20", "cell", {360, 1230});
            case Target::NotAnIndex:
                return AddTarget("x1", "cell", {360, 1230});
            case Target::Untagged:
                return AddTarget("Plain", "", {360, 1230});
            case Target::Nothing:
                break;
        }
        // Even a drop on nothing needs an object to aim at. The test then switches off its raycast
        // so that the pointer passes through it.
        return AddTarget("Empty", "", {360, 1230});
    }
};

void ExpectSlot(const Hero& hero, const Content& content, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(hero.Object().ActiveSelf(), content.type == ItemType::Item);
    // The level is compared only for a shown hero, as an inactive slot has no level that counts.
    if (content.type == ItemType::Item) {
        EXPECT_EQ(hero.HeroLevel(), content.level);
    }
}

void ExpectCell(const PackageItem& cell, const Content& content) {
    SCOPED_TRACE("cell " + std::to_string(cell.Index));
    EXPECT_EQ(cell.CurrentType, content.type);
    EXPECT_EQ(cell.Level, content.level);
}

void ExpectEntry(const PlayerData& record, const PackageItem& cell) {
    SCOPED_TRACE("record entry " + std::to_string(cell.Index));
    // Entries are stored in cell order, so the cell's index is also the position. A record that is
    // too short throws here.
    const auto& entry = record.ItemDatas.at(static_cast<std::size_t>(cell.Index));
    EXPECT_EQ(entry.index, cell.Index);
    EXPECT_EQ(entry.itemData.ItemType, cell.CurrentType);
    EXPECT_EQ(entry.itemData.Level, cell.Level);
    // Place gives each hero sub-type 0, so an entry still carrying 99 fails here.
    EXPECT_EQ(entry.itemData.SubType, 0);
}

}  // namespace

TEST_P(DropTest, MovesSwapsMergesOrPutsBack) {
    const DropCase& drop = GetParam();
    // The level 72 merge is played by a player of level 72, the other drops by one of level 5.
    OpenPlaying(drop.draggedLevel == 72 ? 72 : 5);
    Place(0, ItemType::Item, drop.draggedLevel);
    Place(1, drop.cell1.type, drop.cell1.level);
    // This has to come after both Place calls, since each of them refreshes the record and would
    // wipe the mark.
    Player().ItemDatas.at(0).itemData.SubType = kUnrefreshed;
    engine::GameObject& target = TargetObject(drop.target);
    const bool nothingThere = drop.target == Target::Nothing;
    if (nothingThere) {
        // Without a raycast target the release finds no object under the pointer.
        target.GetComponent<engine::Image>()->raycastTarget = false;
    }

    Drag(Cell(0).Object(), target);

    ExpectCell(Cell(0), drop.after0);
    ExpectCell(Cell(1), drop.after1);
    ExpectSlot(SlotHero(0), drop.after0, "slot 0");
    ExpectSlot(SlotHero(1), drop.after1, "slot 1");
    const int subType = Player().ItemDatas.at(0).itemData.SubType;
    EXPECT_EQ(subType != kUnrefreshed, drop.refreshed);
    // Without a refresh entry 0 still holds the mark in memory, so there is no updated record to
    // compare with the cells.
    if (drop.refreshed) {
        const PlayerData stored = Stored();
        ExpectEntry(stored, Cell(0));
        ExpectEntry(stored, Cell(1));
    }
    const std::string opened = Openings().empty() ? "" : Openings().back().name;
    EXPECT_EQ(opened, drop.window);
    // The tip is tied to the locked cell alone; every other target must leave it hidden.
    EXPECT_EQ(drop.target == Target::LockedCell, TipsView::Instance()->Showing());
    EXPECT_FALSE(Grid().IsDraging());
    EXPECT_FALSE(Find("Main/DragLayer/DragItem").ActiveSelf());
    EXPECT_FALSE(Find("Main/DragLayer/Sell").ActiveSelf());
}

// A row added to kDrops becomes a test of its own without further registration.
INSTANTIATE_TEST_SUITE_P(Grid, DropTest, testing::ValuesIn(kDrops), test::CaseName{});

}  // namespace zeph::test
