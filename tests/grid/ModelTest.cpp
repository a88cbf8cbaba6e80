// The grid model and its cells: loading and storing the grid record, gift boxes that wait for
// room, red bags, locks, hatching and how each kind is drawn.
#include "GridScene.h"

#include "battle/Hero.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "host/SDKManager.h"
#include "player/ItemData.h"
#include "player/PackageData.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace zeph::test {

namespace {

// A grid-record entry.
PackageData Entry(int index, ItemType type, int level = 0) {
    // The cell number goes into both index fields, so that the entry and its item data agree.
    PackageData entry;
    entry.index = index;
    entry.itemData.Index = index;
    entry.itemData.ItemType = type;
    entry.itemData.Level = level;
    return entry;
}

// Tests of this fixture either hand a prepared record to Open, to see how it loads, or change live
// cells and then read Stored to see what was saved. Restart joins the two: it loads what the
// previous scene stored.
class ModelTest : public GridScene {
protected:
    // Asks for the instance at each call instead of keeping a reference, since Restart replaces
    // the scene in the middle of a test.
    PackageItemContainer& Container() const { return PackageItemContainer::Instance(); }
    // Fills every usable cell but the given ones with level-1 heroes.
    void FillAllBut(std::initializer_list<int> free) const {
        for (PackageItem* cell : Container().Cells()) {
            const bool keep = std::find(free.begin(), free.end(), cell->Index) != free.end();
            // Only cells that are empty now are filled, so locks, bags, boxes and heroes already
            // there stay. FillAllBut({8}) on a new grid therefore leaves cell 8 as the only room.
            if (cell->CurrentType == ItemType::Cell && !keep) {
                cell->Init(ItemType::Item, 1, 0);
            }
        }
    }
};

// Whether each kind's picture of a cell is shown.
struct Pictures {
    // The order matters: PicturesOf and the expected values below fill these fields by position.
    // Equality compares all six, so one picture too many fails a check just as one too few does.
    bool hero, badge, shadow, bag, box, lock;
    friend bool operator==(const Pictures&, const Pictures&) = default;
};

// Reads each object's own active flag, whatever its parents' state, in the field order of
// Pictures: LevelObj is the badge, YingziObj the shadow, TopImage the bag and LibaoImage the gift
// box.
Pictures PicturesOf(const PackageItem& cell) {
    return {cell.ItemImage->Object().ActiveSelf(),  cell.LevelObj->ActiveSelf(),
            cell.YingziObj->ActiveSelf(),           cell.TopImage->Object().ActiveSelf(),
            cell.LibaoImage->Object().ActiveSelf(), cell.LockImage->Object().ActiveSelf()};
}

}  // namespace

TEST_F(ModelTest, ANewPlayerGetsEmptyUsableCellsAndLocksInTheRecord) {
    Open();
    const std::size_t cells = Container().Cells().size();
    // With at least 17 cells, the loop below meets locked cells as well as the ten open ones.
    ASSERT_GE(cells, 17u);
    // Opening the scene alone writes no entries; the refresh that follows creates one for each
    // cell, empty and locked ones included.
    EXPECT_TRUE(Player().ItemDatas.empty());
    Container().RefreshPackageDic();
    const PlayerData stored = Stored();
    ASSERT_EQ(stored.ItemDatas.size(), cells);
    for (std::size_t i = 0; i < cells; ++i) {
        EXPECT_EQ(stored.ItemDatas[i].index, static_cast<int>(i));
        // A new player has reached stage 1: the cells whose row says 0 are open.
        const ItemType expected = i < 10 ? ItemType::Cell : ItemType::Lock;
        EXPECT_EQ(stored.ItemDatas[i].itemData.ItemType, expected) << i;
        EXPECT_EQ(Cell(static_cast<int>(i)).CurrentType, expected) << i;
    }
}

TEST_F(ModelTest, LoadingFollowsTheCellTableAndSkipsUnknownCells) {
    Open([](PlayerData& player) {
        // The entries are neither in cell order nor complete, so loading has to go by index and
        // not by position. Index 40 belongs to no cell, while 1 and 3 are ordinary entries that
        // must load unchanged.
        player.ItemDatas = {Entry(0, ItemType::Lock),      Entry(1, ItemType::Item, 4),
                            Entry(15, ItemType::Item, 6),  Entry(40, ItemType::Item, 2),
                            Entry(2, ItemType::Item, 999), Entry(3, ItemType::Bag)};
    });
    EXPECT_EQ(Cell(0).CurrentType, ItemType::Cell) << "a stored lock on an open cell loads empty";
    EXPECT_EQ(Cell(1).Level, 4);
    EXPECT_TRUE(SlotHero(1).Object().ActiveSelf());
    EXPECT_EQ(Cell(15).CurrentType, ItemType::Lock) << "a hero on a locked cell loads locked";
    EXPECT_FALSE(SlotHero(15).Object().ActiveSelf());
    EXPECT_EQ(Cell(2).CurrentType, ItemType::Cell) << "a level the hero table lacks loads empty";
    EXPECT_EQ(Cell(3).CurrentType, ItemType::Bag);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "level 999"));
    Container().RefreshPackageDic();
    const auto& entries = Stored().ItemDatas;
    // Searched by index, because this record began in a different order from the cells.
    const auto locked = std::find_if(entries.begin(), entries.end(),
                                     [](const PackageData& entry) { return entry.index == 15; });
    ASSERT_NE(locked, entries.end());
    EXPECT_EQ(locked->itemData.ItemType, ItemType::Lock) << "the next refresh writes the lock";
    // Entries that match a cell are updated in place and cells without one gain one, which makes
    // one per cell; the entry for index 40 is the one extra.
    EXPECT_EQ(entries.size(), Container().Cells().size() + 1) << "unknown entries are kept";
}

TEST_F(ModelTest, AHeroLevelTheTableLacksStaysStoredUntilThePlayerFillsItsCell) {
    // One level above the table, then zero and a negative one, which have to be treated alike.
    for (const int level : {999, 0, -4}) {
        SCOPED_TRACE(level);
        // The three rounds share one fixture. The old game ends before the store is replaced, so
        // nothing it does while ending can reach the new store, and the log is emptied so that an
        // earlier round's error cannot satisfy this one's check.
        game.reset();
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        log->Clear();
        Open([level](PlayerData& player) {
            player.InGuide = false;
            player.Level = 3;
            player.ItemDatas = {Entry(0, ItemType::Item, 3), Entry(1, ItemType::Item, 3),
                                Entry(2, ItemType::Item, level)};
        });
        // Reads the store afresh at each call and returns a copy, because the record it searches
        // is local. An entry that was lost comes back as a default ItemData.
        const auto stored = [this] {
            const PlayerData record = Stored();
            const auto found =
                std::find_if(record.ItemDatas.begin(), record.ItemDatas.end(),
                             [](const PackageData& entry) { return entry.index == 2; });
            return found == record.ItemDatas.end() ? ItemData{} : found->itemData;
        };
        EXPECT_EQ(Cell(2).CurrentType, ItemType::Cell) << "shown as an empty cell";
        EXPECT_FALSE(SlotHero(2).Object().ActiveSelf());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "level " + std::to_string(level)));

        // A bought hero and a gift box go elsewhere; their saves keep the entry as it was.
        Tap(Find("Main/Package/BuyBtn"));
        // Cells 0 and 1 hold heroes and cell 2 only looks empty, so the bought hero lands in cell
        // 3 and the box in cell 4. Had either gone to cell 2, its entry would have been
        // overwritten.
        Container().AddBox(1);
        EXPECT_EQ(Cell(2).CurrentType, ItemType::Cell);
        EXPECT_EQ(Cell(3).CurrentType, ItemType::Item);
        EXPECT_EQ(Cell(4).CurrentType, ItemType::Box);
        EXPECT_EQ(stored().ItemType, ItemType::Item);
        EXPECT_EQ(stored().Level, level);

        Restart();
        EXPECT_EQ(Cell(2).CurrentType, ItemType::Cell);
        // Forces a save after the reload; without it the check would only read back what the
        // earlier session had written.
        Container().RefreshPackageDic();
        EXPECT_EQ(stored().Level, level) << "a relaunch keeps it too";

        // The player drops a hero there (once the windows a returning player is shown are
        // closed): the cell holds it from then on.
        while (UIManager::Instance()->ShowingUI()) {
            UIManager::Instance()->CloseUI();
            // Gives the closing a second of frames before asking again, as several windows may
            // follow one another.
            Seconds(1);
        }
        // Cell 0's level-3 hero moves into the cell that looks empty, and from here on the stored
        // entry must describe that hero.
        DragCell(0, 2);
        EXPECT_EQ(Cell(2).Level, 3);
        EXPECT_EQ(stored().ItemType, ItemType::Item);
        EXPECT_EQ(stored().Level, 3);
    }
}

TEST_F(ModelTest, RestartRestoresTheSameGrid) {
    Open([](PlayerData& player) {
        player.InGuide = false;
        player.Energy = 3;
    });
    Place(2, ItemType::Item, 5);
    Place(6, ItemType::Bag);
    Tap(Find("Main/Package/BuyBtn"));
    // The level a purchase gives is not fixed by this test, so it is read here and compared after
    // the restart.
    const int bought = Cell(0).Level;

    Restart();

    EXPECT_EQ(Cell(0).CurrentType, ItemType::Item);
    EXPECT_EQ(Cell(0).Level, bought);
    EXPECT_EQ(Cell(2).Level, 5);
    EXPECT_EQ(SlotHero(2).HeroLevel(), 5);
    EXPECT_TRUE(SlotHero(2).Object().ActiveSelf());
    EXPECT_EQ(Cell(6).CurrentType, ItemType::Bag);
    // A cell that held nothing must come back empty, with its battle-field hero hidden.
    EXPECT_EQ(Cell(1).CurrentType, ItemType::Cell);
    EXPECT_FALSE(SlotHero(1).Object().ActiveSelf());
    // The purchase took one of the 3 energy, and the restart must not give it back.
    EXPECT_EQ(Player().Energy, 2);
}

TEST_F(ModelTest, GiftBoxesWithoutRoomWaitInTheRecordAndArriveAsCellsFreeUp) {
    Open([](PlayerData& player) { player.InGuide = false; });
    FillAllBut({8});
    UIManager::Instance()->ShowUI("ui_getmoney");  // a window keeps the boxes from hatching
    Container().AddBox(3);
    EXPECT_EQ(Cell(8).CurrentType, ItemType::Box);
    // Three boxes and one free cell: one box is placed and 3 - 1 = 2 wait, both in memory and in
    // the stored queue.
    EXPECT_EQ(Container().PendingBoxCount(), 2);
    EXPECT_EQ(Stored().BoxQueue.size(), 2u);

    Restart();  // the waiting boxes survive a restart
    EXPECT_EQ(Container().PendingBoxCount(), 2);
    // The restart built a new scene, so the window that holds back hatching has to be opened
    // again.
    UIManager::Instance()->ShowUI("ui_getmoney");
    Place(4, ItemType::Cell);
    Seconds(0.16);
    EXPECT_EQ(Cell(4).CurrentType, ItemType::Box);
    EXPECT_EQ(Container().PendingBoxCount(), 1);
    Seconds(0.5);
    // Half a second is time enough for several arrivals, so an unchanged count means that the box
    // lacks room and not time.
    EXPECT_EQ(Container().PendingBoxCount(), 1) << "no room for the last one yet";
    Place(5, ItemType::Cell);
    Seconds(0.2);
    EXPECT_EQ(Cell(5).CurrentType, ItemType::Box);
    EXPECT_EQ(Container().PendingBoxCount(), 0);
    // The stored queue has to empty as well, or the next start would deliver the same boxes again.
    EXPECT_TRUE(Stored().BoxQueue.empty());
}

TEST_F(ModelTest, WaitingBoxesArriveOnePerInterval) {
    Open([](PlayerData& player) { player.InGuide = false; });
    FillAllBut({});
    Container().AddBox(2);
    ASSERT_EQ(Container().PendingBoxCount(), 2);
    // Both cells are freed together, so only the interval can keep the two boxes apart: one has
    // arrived after 0.16 s and the other by 0.31 s.
    Place(4, ItemType::Cell);
    Place(5, ItemType::Cell);
    UIManager::Instance()->ShowUI("ui_getmoney");
    Seconds(0.16);
    EXPECT_EQ(Container().PendingBoxCount(), 1);
    Seconds(0.15);
    EXPECT_EQ(Container().PendingBoxCount(), 0);
}

TEST_F(ModelTest, AuditModeAlsoPlacesWaitingBoxes) {
    Open([](PlayerData& player) {
        player.InGuide = false;
        // Set inside the preparation, so audit mode is already on when the grid runs its first
        // frame.
        SDKManager::Instance()->SetInAudit(true);
    });
    FillAllBut({});
    Container().AddBox(1);
    ASSERT_EQ(Container().PendingBoxCount(), 1);
    Place(2, ItemType::Cell);
    Seconds(0.2);
    EXPECT_EQ(Container().PendingBoxCount(), 0);
}

TEST_F(ModelTest, AGiftBoxHatchesHalfASecondAfterTheLastWindowCloses) {
    const struct {
        int top;
        int hatched;
    } cases[] = {{3, 1}, {12, 5}};
    // The level of the hatched hero depends on the player's level, so each round needs its own
    // player and an empty store; otherwise the hero of the first round would be loaded into the
    // second.
    for (const auto& hatch : cases) {
        SCOPED_TRACE(hatch.top);
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        OpenPlaying(hatch.top);
        UIManager::Instance()->ShowUI("ui_getmoney");
        Container().AddBox(1);
        // Two seconds is four times the hatching delay, so a box still here shows that an open
        // window holds it back.
        Seconds(2);
        EXPECT_EQ(Cell(0).CurrentType, ItemType::Box);
        UIManager::Instance()->CloseUI();
        // The checks at 0.45 s and 0.55 s after closing enclose the expected half second.
        Seconds(0.45);
        EXPECT_EQ(Cell(0).CurrentType, ItemType::Box);
        Seconds(0.1);
        EXPECT_EQ(Cell(0).CurrentType, ItemType::Item);
        EXPECT_EQ(Cell(0).Level, hatch.hatched);
        EXPECT_EQ(PicturesOf(Cell(0)), (Pictures{true, true, true, false, false, false}))
            << "no gift-box picture is left over the hatched hero";
        EXPECT_EQ(SlotHero(0).HeroLevel(), hatch.hatched);
        EXPECT_EQ(Stored().ItemDatas.at(0).itemData.Level, hatch.hatched);
        // Ends the game here so that the next round replaces the store while no game is running.
        game.reset();
    }
}

TEST_F(ModelTest, EachKindHidesThePicturesOfEveryOtherKind) {
    Open();
    PackageItem& cell = Cell(2);
    const struct {
        ItemType type;
        Pictures pictures;
    } kinds[] = {
        {ItemType::Box, {false, false, false, false, true, false}},
        {ItemType::Item, {true, true, true, false, false, false}},
        {ItemType::Bag, {false, false, false, true, false, false}},
        {ItemType::Item, {true, true, true, false, false, false}},
        {ItemType::Cell, {false, false, false, false, false, false}},
        {ItemType::Bag, {false, false, false, true, false, false}},
        {ItemType::Box, {false, false, false, false, true, false}},
        {ItemType::Cell, {false, false, false, false, false, false}},
    };
    // The same cell goes through all kinds without a reset in between, so a picture that one kind
    // fails to hide is caught at the next step. Heroes follow both a box and a bag for that
    // reason.
    for (const auto& kind : kinds) {
        cell.Init(kind.type, kind.type == ItemType::Item ? 3 : 0, 0);
        EXPECT_EQ(PicturesOf(cell), kind.pictures) << static_cast<int>(kind.type);
        EXPECT_EQ(SlotHero(2).Object().ActiveSelf(), kind.type == ItemType::Item);
        // The bag picture takes the pointer only while there is a bag to tap.
        EXPECT_EQ(cell.TopImage->raycastTarget, kind.type == ItemType::Bag);
    }
    // The argument says whether the cell is open: after false it counts as locked, and asking Init
    // for a hero no longer has an effect on its kind.
    cell.SetLock(false);
    cell.Init(ItemType::Item, 3, 0);
    EXPECT_EQ(cell.CurrentType, ItemType::Lock);
    EXPECT_EQ(PicturesOf(cell), (Pictures{false, false, false, false, false, true}));
    EXPECT_FALSE(SlotHero(2).Object().ActiveSelf());
}

TEST_F(ModelTest, ARedBagOffersItsMoneyAndLeavesWhenTaken) {
    // The upper bound is not drawn, so a maximum one above the minimum fixes the amount: 100 in
    // the generous range and 7 in the lesser one.
    SetTuning({{"RedBagMoreMin", "100"},
               {"RedBagMoreMax", "101"},
               {"RedBagLessMin", "7"},
               {"RedBagLessMax", "8"}});
    Open([](PlayerData& player) { player.InGuide = false; });
    Place(3, ItemType::Bag);
    Tap(Cell(3).TopImage->Object());
    ASSERT_EQ(Openings().size(), 1u);
    // A copy, because the actions in it are run after the window has closed, and a later opening
    // may move the elements of the vector.
    const UIArgs args = Openings()[0].args;
    EXPECT_EQ(Openings()[0].name, "ui_getmoney");
    EXPECT_EQ(args.Get<std::int64_t>(0), 100);
    EXPECT_EQ(args.Get<EGetMoneyType>(1), EGetMoneyType::Board);
    EXPECT_FALSE(args.Has(2));

    UIManager::Instance()->CloseUI();
    EXPECT_EQ(Cell(3).CurrentType, ItemType::Bag) << "closing without the money keeps the bag";

    // Argument 3 is an action that takes the money: it empties the cell and saves that at once.
    args.Get<std::function<void()>>(3)();
    EXPECT_EQ(Cell(3).CurrentType, ItemType::Cell);
    EXPECT_FALSE(Cell(3).TopImage->Object().ActiveSelf());
    EXPECT_EQ(Stored().ItemDatas.at(3).itemData.ItemType, ItemType::Cell);
    // New content goes into the cell before the other action runs, so an action that emptied the
    // cell without looking would delete this hero.
    Place(3, ItemType::Item, 2);
    args.Get<std::function<void()>>(4)();
    EXPECT_EQ(Cell(3).Level, 2) << "a second collect does not empty what came after";

    // Cell 3 holds a hero by now, so these make exactly three bags on the grid.
    Place(0, ItemType::Bag);
    Place(1, ItemType::Bag);
    Place(2, ItemType::Bag);
    Tap(Cell(1).TopImage->Object());
    ASSERT_EQ(Openings().size(), 2u);
    EXPECT_EQ(Openings()[1].args.Get<std::int64_t>(0), 7) << "three bags on the grid pay less";
}

TEST_F(ModelTest, ALockTellsItsChapterAndStageAndOpensAfterTheStage) {
    Open([](PlayerData& player) { player.InGuide = false; });
    PackageItem& cell = Cell(11);  // its row opens after stage 4
    ASSERT_EQ(cell.CurrentType, ItemType::Lock);
    Tap(cell.LockImage->Object());
    EXPECT_TRUE(TipsView::Instance()->Showing());
    // The tip says that the cell unlocks after stage 4 of chapter 1 is passed.
    EXPECT_EQ(TipsView::Instance()->TipsText->text, "通关第1章第4关后解锁");
    // Having reached stage 5 means that stage 4 is passed. The field is changed directly, so
    // UpdateCells is called to apply it; cell 12 stays locked, which shows that the cells open by
    // their own rows.
    Player().TopGameLevel = 5;
    Container().UpdateCells();
    EXPECT_EQ(cell.CurrentType, ItemType::Cell);
    EXPECT_EQ(Cell(12).CurrentType, ItemType::Lock);
}

}  // namespace zeph::test
