// Starting drags: the cool-down, cells that start nothing, a shown window, and the sale that a
// window decides for the cell it was opened for.
#include "GridScene.h"

#include "battle/Hero.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "host/SDKManager.h"
#include "player/EGetMoneyType.h"
#include "player/PackageData.h"
#include "ui/UIManager.h"

#include <cstdint>
#include <functional>

namespace zeph::test {

namespace {

// Drives drags with single pointer events where a case has to look at the grid in mid-drag, and
// with the inherited DragCell where only the result counts.
class DragTest : public GridScene {
protected:
    // Drags a cell's hero onto the sell area.
    void DragToSell(int index) {
        engine::EventSystem& events = game->Events();
        const engine::Vec2 from = events.ScreenPointOf(Cell(index).Object());
        const engine::Vec2 to = events.ScreenPointOf(Find("Main/DragLayer/Sell"));
        events.PointerDown(from);
        // The short move takes the pointer off its press point before it goes to the sell area,
        // which is shown only while a drag runs.
        events.PointerMove(from + engine::Vec2{0, -40});
        events.PointerMove(to);
        events.PointerUp(to);
        game->Step(kFrame);
    }
    // Presses cell 0's hero and moves the finger over cell 5, where it stays down.
    void HoldDragFromCellZero() {
        // No PointerUp follows, so the drag is still running on return. The caller has to release
        // the pointer or end the drag in another way.
        engine::EventSystem& events = game->Events();
        events.PointerDown(events.ScreenPointOf(Cell(0).Object()));
        events.PointerMove(events.ScreenPointOf(Cell(5).Object()));
        game->Step(kFrame);
    }
    // A level-7 player drags a level-6 hero from cell 4 onto the sell area.
    void SellFromCellFour() {
        // The hero's sale is only offered here: with the recording windows in place the hero
        // remains in cell 4 until a callback of the window is run.
        OpenPlaying(7);
        Place(4, ItemType::Item, 6);
        DragToSell(4);
    }
};

}  // namespace

TEST_F(DragTest, ASecondDragWithinTheCoolDownDoesNothing) {
    OpenPlaying(7);
    Place(0, ItemType::Item, 2);
    Place(2, ItemType::Item, 4);
    // This drag succeeds and so starts the cool-down that the next one runs into.
    DragCell(0, 1);
    ASSERT_EQ(Cell(1).Level, 2);

    // After half a second the cool-down still holds and the drag from cell 2 is ignored. Another
    // 0.1 seconds is enough to end it, and the same drag then moves the hero.
    Seconds(0.5);
    DragCell(2, 3);
    EXPECT_EQ(Cell(2).Level, 4);
    EXPECT_EQ(Cell(3).CurrentType, ItemType::Cell);

    Seconds(0.1);
    DragCell(2, 3);
    EXPECT_EQ(Cell(2).CurrentType, ItemType::Cell);
    EXPECT_EQ(Cell(3).Level, 4);
}

TEST_F(DragTest, OnlyAHeroStartsADrag) {
    OpenPlaying(7);
    const struct {
        int index;
        ItemType type;
    } starts[] = {
        {0, ItemType::Bag}, {1, ItemType::Box}, {2, ItemType::Cell}, {19, ItemType::Lock}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.index);
        // Waiting out the cool-down makes sure that a refused drag is refused for the cell's type
        // and not because of the round before.
        Seconds(PackageGrid::kDragCoolDown);
        // Cell 19 is already locked for this player. Placing something there would overwrite the
        // state under test, so it is only asserted below.
        if (start.type != ItemType::Lock) {
            Place(start.index, start.type);
        }
        ASSERT_EQ(Cell(start.index).CurrentType, start.type);
        engine::EventSystem& events = game->Events();
        events.PointerDown(events.ScreenPointOf(Cell(start.index).Object()));
        events.PointerMove(events.ScreenPointOf(Cell(5).Object()));
        game->Step(kFrame);
        // Checked while the finger is still down, since after the release the flag would be false
        // even if a drag had started.
        EXPECT_FALSE(Grid().IsDraging());
        EXPECT_FALSE(Find("Main/DragLayer/DragItem").ActiveSelf());
        events.PointerUp(events.ScreenPointOf(Cell(5).Object()));
        game->Step(kFrame);
        EXPECT_EQ(Cell(5).CurrentType, ItemType::Cell);
        EXPECT_EQ(Cell(start.index).CurrentType, start.type);
    }
}

TEST_F(DragTest, CellObjectsThatNameNoCellStartNoDrag) {
    OpenPlaying(7);
    Place(3, ItemType::Item, 2);
    // The cells are numbered 0 to 19, so "20" is a number just past the end, while "cell" is no
    // number at all. Both carry the cells' tag, which leaves the name as the only reason to refuse
    // them.
    engine::GameObject& beyond = AddTarget("20", "cell", {200, 1230});
    engine::GameObject& unnamed = AddTarget("cell", "cell", {500, 1230});
    for (engine::GameObject* from : {&beyond, &unnamed}) {
        Seconds(PackageGrid::kDragCoolDown);
        Drag(*from, Cell(4).Object());
        EXPECT_EQ(Cell(4).CurrentType, ItemType::Cell) << from->Name();
        // Cell 3 holds the only hero, so a start object wrongly resolved to that cell would show
        // up as a move from it.
        EXPECT_EQ(Cell(3).Level, 2);
    }
    EXPECT_EQ(PackageGrid::GetCellIndex(&Cell(3).Object()), 3);
    EXPECT_EQ(PackageGrid::GetCellIndex(&unnamed), -1);
    EXPECT_EQ(PackageGrid::GetCellIndex(&Find("Main/Package/BuyBtn")), -1);
}

TEST_F(DragTest, DuringADragTheSameLevelIsOutlinedAndTheSellAreaShown) {
    OpenPlaying(7);
    Place(0, ItemType::Item, 2);
    Place(1, ItemType::Item, 2);
    Place(2, ItemType::Item, 3);
    engine::EventSystem& events = game->Events();
    HoldDragFromCellZero();
    EXPECT_TRUE(Grid().IsDraging());
    EXPECT_TRUE(Find("Main/DragLayer/Sell").ActiveSelf());
    EXPECT_TRUE(Find("Main/DragLayer/DragItem").ActiveSelf());
    // The dragged hero has level 2, so cell 1 with level 2 is outlined as a merge partner and cell
    // 2 with level 3 is not.
    EXPECT_TRUE(Cell(1).OutLine->ActiveSelf());
    EXPECT_FALSE(Cell(2).OutLine->ActiveSelf());
    EXPECT_TRUE(Cell(0).ItemImage->Object().ActiveSelf()) << "the hero stays in its cell";
    events.PointerUp(events.ScreenPointOf(Cell(5).Object()));
    game->Step(kFrame);
    EXPECT_FALSE(Cell(1).OutLine->ActiveSelf());
    EXPECT_EQ(Cell(5).Level, 2);
}

TEST_F(DragTest, TheSellAreaIsDrawnOverTheBottomBandsButtons) {
    OpenPlaying(7);
    Place(0, ItemType::Item, 2);
    engine::EventSystem& events = game->Events();
    HoldDragFromCellZero();
    ASSERT_TRUE(Grid().IsDraging());
    const engine::GameObject& sell = Find("Main/DragLayer/Sell");
    for (const char* button : {"Main/MainPage/Drawer/SignBtn", "Main/MainPage/Drawer/Toggle"}) {
        // The raycast returns the topmost object, which may be a child of the sell area. The loop
        // climbs the parents until it meets the area or runs out of them, and a null result fails
        // the check.
        const engine::GameObject* hit = events.RaycastTop(events.ScreenPointOf(Find(button)));
        while (hit && hit != &sell) {
            hit = hit->Parent();
        }
        EXPECT_EQ(hit, &sell) << button << " is drawn over the sell area";
    }
    // A drop over the drawer's button sells the hero.
    events.PointerMove(events.ScreenPointOf(Find("Main/MainPage/Drawer/Toggle")));
    events.PointerUp(events.ScreenPointOf(Find("Main/MainPage/Drawer/Toggle")));
    game->Step(kFrame);
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].name, "ui_getmoney");
}

TEST_F(DragTest, AWindowOpeningDuringADragEndsItAndTheHeroStaysInItsCell) {
    OpenPlaying(7);
    Place(0, ItemType::Item, 2);
    engine::EventSystem& events = game->Events();
    HoldDragFromCellZero();
    ASSERT_TRUE(Grid().IsDraging());

    // A pop-up opens while the finger is still down.
    UIManager::Instance()->ShowUI("ui_getmoney", {100, EGetMoneyType::MapUp});
    // No frame is stepped between ShowUI and these checks, so the drag has to end within the call
    // itself and not on a later update.
    EXPECT_FALSE(Grid().IsDraging());
    EXPECT_FALSE(Find("Main/DragLayer/DragItem").ActiveSelf());
    EXPECT_FALSE(Find("Main/DragLayer/Sell").ActiveSelf());
    EXPECT_TRUE(Cell(0).ItemImage->Object().ActiveSelf());

    // The rest of the drag reaches no one: the hero is neither moved nor sold.
    events.PointerMove(events.ScreenPointOf(Find("Main/DragLayer/Sell")));
    events.PointerUp(events.ScreenPointOf(Find("Main/DragLayer/Sell")));
    game->Step(kFrame);
    EXPECT_EQ(Cell(0).Level, 2);
    EXPECT_EQ(Cell(5).CurrentType, ItemType::Cell);
    // A sale opens ui_getmoney as well, so a second entry here would mean that the release had
    // still reached the sell area.
    ASSERT_EQ(Openings().size(), 1u) << "only the pop-up itself opened";
}

TEST_F(DragTest, ASaleActsOnTheCellItWasOfferedFor) {
    SellFromCellFour();
    ASSERT_EQ(Openings().size(), 1u);
    const UIArgs& args = Openings()[0].args;
    EXPECT_EQ(Openings()[0].name, "ui_getmoney");
    // Argument 0 is the amount and 1 the reason for the money. Arguments 2 and 3 are callbacks: 2
    // goes with closing the window, 3 carries out the sale.
    EXPECT_EQ(args.Get<std::int64_t>(0), 6);
    EXPECT_EQ(args.Get<EGetMoneyType>(1), EGetMoneyType::Sell);
    EXPECT_EQ(Cell(4).Level, 6) << "the hero stays until the money is taken";

    // While the window is shown the grid takes no drag: nothing can move into cell 4.
    Place(7, ItemType::Item, 6);
    // With the cool-down over, only the shown window can be what stops the next drag.
    Seconds(PackageGrid::kDragCoolDown);
    DragCell(7, 4);
    EXPECT_EQ(Cell(7).Level, 6);

    // The test runs the callbacks itself. The sale must clear cell 4, its battle slot and its
    // saved entry, and the close callback run after it must leave the cell empty.
    args.Get<std::function<void()>>(3)();
    EXPECT_EQ(Cell(4).CurrentType, ItemType::Cell);
    EXPECT_FALSE(SlotHero(4).Object().ActiveSelf());
    EXPECT_EQ(Stored().ItemDatas.at(4).itemData.ItemType, ItemType::Cell);
    args.Get<std::function<void()>>(2)();
    EXPECT_EQ(Cell(4).CurrentType, ItemType::Cell) << "closing after the sale puts nothing back";
    EXPECT_EQ(Cell(7).Level, 6);
}

TEST_F(DragTest, ClosingTheSaleWindowKeepsTheHero) {
    SellFromCellFour();
    ASSERT_EQ(Openings().size(), 1u);
    // Only the close callback is handed over and the sale callback never runs, so the hero stays
    // both in its cell and in its battle slot.
    UIManager::Instance()->CloseUI(Openings()[0].args.Get<std::function<void()>>(2));
    EXPECT_EQ(Cell(4).Level, 6);
    EXPECT_TRUE(SlotHero(4).Object().ActiveSelf());
}

TEST_F(DragTest, AuditModeSellsAtOnceWithoutAWindow) {
    Open([](PlayerData& player) {
        player.InGuide = false;
        // Set in the callback so that audit mode is on before the first frame is stepped.
        SDKManager::Instance()->SetInAudit(true);
    });
    Place(4, ItemType::Item, 6);
    // Taken before the sale: in audit mode the hero leaves the grid and the save, but the balance
    // stays as it was.
    const std::int64_t money = Player().Money;
    DragToSell(4);
    EXPECT_TRUE(Openings().empty());
    EXPECT_EQ(Cell(4).CurrentType, ItemType::Cell);
    EXPECT_EQ(Player().Money, money);
    EXPECT_EQ(Stored().ItemDatas.at(4).itemData.ItemType, ItemType::Cell);
}

}  // namespace zeph::test
