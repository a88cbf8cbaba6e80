// Merges: a new top level lifts the low heroes once the effect has played, and a drop on a cell
// whose merge effect still plays changes nothing.
#include "GridScene.h"

#include "battle/FlyRed.h"
#include "battle/Hero.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "player/ERewardType.h"
#include "player/PackageData.h"

#include <cstdint>

namespace zeph::test {

namespace {

// Drives the real grid with pointer events and compares four views of each merge: the cells, the
// battle-field heroes, the stored record and the recorded reward windows. StartHeldMerge leaves
// cell 1 with its effect still playing and the drag cool-down over, the state in which drops,
// drags and outlines on that cell are checked. MergeLevelThree makes a plain merge below the
// player's level, which is where the chance rewards are checked. Both helpers open the scene
// themselves, so tuning values and hero fields have to be set before they are called.
class MergeTest : public GridScene {
protected:
    // Merges two level-2 heroes (cells 0 into 1) with a drag held until the drag cool-down is
    // nearly over, so the cool-down has ended while the merge effect still plays; cell 2 holds a
    // level-3 hero.
    void StartHeldMerge() {
        OpenPlaying(7);
        Place(0, ItemType::Item, 2);
        Place(1, ItemType::Item, 2);
        Place(2, ItemType::Item, 3);
        engine::EventSystem& events = game->Events();
        const engine::Vec2 from = events.ScreenPointOf(Cell(0).Object());
        const engine::Vec2 to = events.ScreenPointOf(Cell(1).Object());
        events.PointerDown(from);
        // A first small move starts the drag before the wait, so the 0.55 s count as time spent
        // dragging.
        events.PointerMove(from + engine::Vec2{40, 0});
        Seconds(0.55);
        events.PointerMove(to);
        events.PointerUp(to);
        game->Step(kFrame);
        // A failed ASSERT here leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(Cell(1).IsMerging());
        ASSERT_EQ(Cell(1).Level, 3);
        Seconds(0.1);
        // With the cool-down over and the effect still on, a drop refused afterwards can only be
        // refused because of the effect.
        ASSERT_LE(Grid().DragTime(), 0.0f);
        ASSERT_TRUE(Cell(1).IsMerging());
    }

    // A level-7 player merges two level-3 heroes, cell 0 into cell 1.
    void MergeLevelThree() {
        OpenPlaying(7);
        Place(0, ItemType::Item, 3);
        Place(1, ItemType::Item, 3);
        DragCell(0, 1);
    }
};

}  // namespace

TEST_F(MergeTest, NewTopLevelLiftsLowHeroesAfterTheEffect) {
    OpenPlaying(5);
    // Two level-5 heroes make a level 6, one above the player's level 5, so this merge sets a new
    // top level. The heroes of level 1, 2 and 4 lie on both sides of the floor of 3 that comes
    // with it.
    Place(0, ItemType::Item, 5);
    Place(1, ItemType::Item, 5);
    Place(2, ItemType::Item, 1);
    Place(3, ItemType::Item, 2);
    Place(4, ItemType::Item, 4);
    // Read after the setup, so that a later difference comes from the merge alone.
    const std::int64_t money = Player().Money;

    DragCell(0, 1);

    EXPECT_EQ(Player().Level, 6);
    EXPECT_EQ(Player().Money, money) << "the merge red packet is still flying";
    EXPECT_EQ(Cell(0).CurrentType, ItemType::Cell);
    EXPECT_EQ(Cell(1).Level, 6);
    EXPECT_TRUE(Cell(1).IsMerging());
    EXPECT_EQ(Stored().ItemDatas.at(1).itemData.Level, 6) << "the merge is stored at once";
    EXPECT_EQ(Cell(2).Level, 1) << "low heroes wait for the effect";
    EXPECT_EQ(Cell(1).LevelLabel->text, "5") << "the badge changes with the effect";

    // The extra 0.05 s is three frames, enough to be past the last frame of the effect.
    Seconds(PackageItem::kMergeSeconds + 0.05);

    EXPECT_FALSE(Cell(1).IsMerging());
    EXPECT_EQ(Cell(1).LevelLabel->text, "6");
    EXPECT_EQ(SlotHero(1).HeroLevel(), 6);
    // The hero row of level 6 sells heroes from level 3 up: everything below is lifted to 3.
    for (int index : {2, 3}) {
        EXPECT_EQ(Cell(index).Level, 3) << index;
        EXPECT_EQ(SlotHero(index).HeroLevel(), 3) << index;
        EXPECT_EQ(Stored().ItemDatas.at(static_cast<std::size_t>(index)).itemData.Level, 3);
    }
    // Level 4 is already above the floor of 3 and must not be pulled down to it.
    EXPECT_EQ(Cell(4).Level, 4);

    Seconds(FlyRed::kFlightSeconds);
    EXPECT_GT(Player().Money, money) << "the packet has landed on the money counter";
    EXPECT_EQ(Stored().Money, Player().Money) << "and its coins are stored";
}

TEST_F(MergeTest, OrdinaryMergeKeepsTheTopLevelAndLiftsNothing) {
    OpenPlaying(7);
    Place(0, ItemType::Item, 3);
    Place(1, ItemType::Item, 3);
    // This hero is the witness: 3 and 3 make 4, below the player's 7, so no new floor applies and
    // it has to stay at level 1.
    Place(2, ItemType::Item, 1);

    DragCell(0, 1);
    Seconds(0.5);

    EXPECT_EQ(Player().Level, 7);
    EXPECT_EQ(Cell(1).Level, 4);
    EXPECT_EQ(Cell(2).Level, 1);
}

TEST_F(MergeTest, ADropOnACellWhoseEffectPlaysChangesNothing) {
    StartHeldMerge();

    // A level-3 hero dropped on the merging level-3 hero stays where it was.
    Drag(Cell(2).Object(), Cell(1).Object());
    EXPECT_EQ(Cell(2).CurrentType, ItemType::Item);
    EXPECT_EQ(Cell(2).Level, 3);
    EXPECT_EQ(Cell(1).Level, 3);

    // Everything is checked again once the effect has ended, since a drop that was merely
    // postponed would show only now, as a level 4 in cell 1 or an empty cell 2.
    Seconds(0.3);
    EXPECT_FALSE(Cell(1).IsMerging());
    EXPECT_EQ(Cell(1).Level, 3);
    EXPECT_EQ(SlotHero(1).HeroLevel(), 3) << "raised once";
    EXPECT_EQ(Cell(2).Level, 3);
    EXPECT_EQ(SlotHero(2).HeroLevel(), 3);
    EXPECT_EQ(Stored().ItemDatas.at(1).itemData.Level, 3);
    EXPECT_EQ(Stored().ItemDatas.at(2).itemData.Level, 3);
}

TEST_F(MergeTest, ACellWhoseEffectPlaysCannotBeDragged) {
    StartHeldMerge();

    // The same pair the other way round: both heroes are level 3, so a permitted drag would merge
    // them into a level 4 in cell 2.
    Drag(Cell(1).Object(), Cell(2).Object());
    EXPECT_EQ(Cell(1).Level, 3);
    EXPECT_EQ(Cell(2).Level, 3);

    Seconds(0.3);
    EXPECT_EQ(Cell(1).Level, 3);
    EXPECT_EQ(SlotHero(1).HeroLevel(), 3);
    EXPECT_EQ(Cell(2).Level, 3);
}

TEST_F(MergeTest, ADragOutlinesNoCellWhoseEffectPlays) {
    StartHeldMerge();
    // A hero of the same level without an effect serves as the control that outlines are drawn at
    // all.
    Place(3, ItemType::Item, 3);

    // Cell 2's level-3 hero is picked up while cell 1's new level-3 hero still plays its effect.
    engine::EventSystem& events = game->Events();
    events.PointerDown(events.ScreenPointOf(Cell(2).Object()));
    // The pointer stays down over another cell, because the outlines are checked while the drag is
    // still going on.
    events.PointerMove(events.ScreenPointOf(Cell(5).Object()));
    game->Step(kFrame);
    ASSERT_TRUE(Grid().IsDraging());
    EXPECT_TRUE(Cell(3).OutLine->ActiveSelf()) << "a settled hero of the same level";
    EXPECT_FALSE(Cell(1).OutLine->ActiveSelf()) << "a drop there would change nothing";
    events.PointerUp(events.ScreenPointOf(Cell(5).Object()));
    game->Step(kFrame);
}

TEST_F(MergeTest, FreeEnergyOrRedPocketFollowsAnOrdinaryMerge) {
    // The 5 set here is the amount the window must receive as its argument 1.
    SetTuning({{"FreeEnergy", "9999"}, {"MergeEnergy", "5"}});
    MergeLevelThree();
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].name, "ui_getEnergy");
    EXPECT_TRUE(Openings()[0].args.Get<bool>(0));
    EXPECT_EQ(Openings()[0].args.Get<int>(1), 5);
}

TEST_F(MergeTest, RedPocketRollOffersItsAmount) {
    // A value of 100 makes the roll succeed, and equal bounds of 150 leave it a single possible
    // amount.
    SetHeroField("MergeRedPocketPro", 100);
    SetHeroField("MergeRedPocketMin", 150);
    SetHeroField("MergeRedPocketMax", 150);
    MergeLevelThree();
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].name, "ui_getmoney");
    EXPECT_EQ(Openings()[0].args.Get<std::int64_t>(0), 150);
    EXPECT_EQ(Openings()[0].args.Get<EGetMoneyType>(1), EGetMoneyType::Merge);
}

TEST_F(MergeTest, TwoTopLevelHeroesLeaveOneAndOfferEnergy) {
    SetTuning({{"MaxLevelEnergy", "30"}});
    OpenPlaying(72);
    Place(0, ItemType::Item, 72);
    Place(1, ItemType::Item, 72);
    const std::int64_t money = Player().Money;
    DragCell(0, 1);
    EXPECT_EQ(Cell(0).CurrentType, ItemType::Cell);
    EXPECT_EQ(Cell(1).Level, 72);
    // Two heroes of level 72 do not become a 73: one cell empties at once, the other keeps its
    // level, and no effect plays.
    EXPECT_FALSE(Cell(1).IsMerging());
    EXPECT_EQ(Player().Money, money);
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].name, "ui_adReward");
    EXPECT_EQ(Openings()[0].args.Get<ERewardType>(0, ERewardType::Box), ERewardType::Energy);
    EXPECT_EQ(Openings()[0].args.Get<int>(1), 30);
}

}  // namespace zeph::test
