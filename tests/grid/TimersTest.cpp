// The grid's clocks against the fixed frame clock: the money bag, energy regeneration and the
// two beginner hints.
#include "GridScene.h"

#include "engine/scene/GameObject.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/PackageData.h"

namespace zeph::test {

namespace {

// Checks the grid's timed behaviour by running whole frames to just before and just after each
// expected moment. Short periods are set through tuning before the scene opens, and cells or
// player fields are then changed between runs to see whether a timer pauses, restarts or stops.
// The margins have to stay larger than a frame and small against the period, since the times
// within one test add up.
class TimersTest : public GridScene {
protected:
    int Bags() const { return PackageItemContainer::Instance().GetBagCount(); }
    engine::GameObject& MergeGuide() const { return Find("Main/Package/MergeGuide"); }
    engine::GameObject& BuyGuide() const { return Find("Main/Package/BuyGuide"); }
    // The hints after 2 idle seconds, for players up to level 5.
    inline static const Tuning kHints = {{"GuideStopSeconds", "2"}, {"GuideMaxLevel", "5"}};
};

}  // namespace

TEST_F(TimersTest, AMoneyBagDropsOnTheFirstFrameAfterItsPeriod) {
    // The draw leaves out the maximum, so 30 and 31 fix the period at 30 s.
    SetTuning({{"PackageMoneyTimeMin", "30"}, {"PackageMoneyTimeMax", "31"}});
    Open([](PlayerData& player) { player.InGuide = false; });
    EXPECT_FLOAT_EQ(Grid().Timers().MoneyItemMaxTime(), 30.0f);
    Seconds(29.9);
    EXPECT_EQ(Bags(), 0);
    Seconds(0.2);
    EXPECT_EQ(Bags(), 1);
    EXPECT_EQ(Cell(0).CurrentType, ItemType::Bag);
    EXPECT_EQ(Stored().ItemDatas.at(0).itemData.ItemType, ItemType::Bag);
    // The second period starts at the first drop, so the second bag is due at about 60 s and the
    // clock now stands at 60.2 s.
    Seconds(30.1);
    EXPECT_EQ(Bags(), 2);
    EXPECT_EQ(Cell(1).CurrentType, ItemType::Bag);
}

TEST_F(TimersTest, AFullGridStillRestartsTheMoneyBagPeriod) {
    SetTuning({{"PackageMoneyTimeMin", "30"}, {"PackageMoneyTimeMax", "31"}});
    Open([](PlayerData& player) { player.InGuide = false; });
    for (PackageItem* cell : PackageItemContainer::Instance().Cells()) {
        if (cell->CurrentType == ItemType::Cell) {
            cell->Init(ItemType::Item, 1, 0);
        }
    }
    // The period ends with nowhere to put a bag. The grid is stored nevertheless, which is how the
    // heroes set by Init above reach the record.
    Seconds(30.1);
    EXPECT_EQ(Bags(), 0);
    EXPECT_EQ(Stored().ItemDatas.at(0).itemData.ItemType, ItemType::Item) << "saved all the same";
    Place(3, ItemType::Cell);
    // 30.1 + 29.8 = 59.9 s, just short of the second period's end. A timer that had stayed due
    // would have dropped a bag as soon as cell 3 was freed.
    Seconds(29.8);
    EXPECT_EQ(Bags(), 0);
    Seconds(0.3);
    EXPECT_EQ(Cell(3).CurrentType, ItemType::Bag);
}

TEST_F(TimersTest, NoMoneyBagDuringTheTutorial) {
    SetTuning({{"PackageMoneyTimeMin", "30"}, {"PackageMoneyTimeMax", "31"}});
    Open([](PlayerData& player) { player.InGuide = false; });
    Seconds(20);
    Player().InGuide = true;
    // Longer than a whole period, so any counting during the tutorial would show. Only 20 + 9.9 =
    // 29.9 s count before the next check for a bag.
    Seconds(31);
    EXPECT_EQ(Bags(), 0);
    Player().InGuide = false;
    Seconds(9.9);
    EXPECT_EQ(Bags(), 0);
    Seconds(0.2);
    EXPECT_EQ(Bags(), 1) << "the timer resumes where it stopped";
}

TEST_F(TimersTest, EnergyRegeneratesUpToTheCap) {
    SetTuning({{"CreateEnergyTime", "5"}, {"MaxEnergy", "3"}});
    Open([](PlayerData& player) { player.Energy = 1; });
    Seconds(4.9);
    EXPECT_EQ(Player().Energy, 1);
    Seconds(0.2);
    EXPECT_EQ(Player().Energy, 2);
    // At 15.1 s three steps of 5 s have passed; from 1 they would give 4, but the cap holds the
    // value at 3.
    Seconds(10);
    EXPECT_EQ(Player().Energy, 3);
    Seconds(20);
    EXPECT_EQ(Player().Energy, 3) << "regeneration stops at the cap";
    Player().Energy = 7;
    Seconds(10);
    EXPECT_EQ(Player().Energy, 7) << "energy above the cap is kept";
}

TEST_F(TimersTest, MergeHintSlidesBetweenTheFirstPair) {
    SetTuning(kHints);
    OpenPlaying(4);
    // Two pairs are possible. Cell 3 comes before cell 5, so its pair is the one shown, although
    // its partner lies further on in cell 9.
    Place(3, ItemType::Item, 2);
    Place(9, ItemType::Item, 2);
    Place(5, ItemType::Item, 4);
    Place(6, ItemType::Item, 4);
    Seconds(1.9);
    EXPECT_FALSE(MergeGuide().ActiveSelf());
    Seconds(0.2);
    ASSERT_TRUE(MergeGuide().ActiveSelf());
    EXPECT_FALSE(BuyGuide().ActiveSelf()) << "one hint at a time";
    const engine::Vec2 from = Cell(3).Transform().Position();
    const engine::Vec2 to = Cell(9).Transform().Position();
    const auto hand = [&] { return MergeGuide().Transform().Position(); };
    // The two distances add up to the whole one only while the hand is on the straight line
    // between the cells.
    const auto onTheWay = [&] { return (hand() - from).Length() + (to - hand()).Length(); };
    // Not zero: the hint has already moved for about 0.1 s, some 20 units at 200 a second.
    const float start = (hand() - from).Length();
    EXPECT_LT(start, 30.0f) << "it starts at the first hero";
    EXPECT_NEAR(onTheWay(), (to - from).Length(), 0.5f);
    Seconds(0.5);
    // Half a second gives 100 units; the tolerance of 4 is a little more than the 3.3 units of one
    // frame.
    EXPECT_NEAR((hand() - from).Length(), start + 100.0f, 4.0f) << "200 units a second";
    EXPECT_NEAR(onTheWay(), (to - from).Length(), 0.5f);
    Seconds(0.5);
    EXPECT_LT((hand() - from).Length(), start + 100.0f) << "past the partner it starts again";

    DragCell(5, 6);
    EXPECT_FALSE(MergeGuide().ActiveSelf()) << "a drop hides the hint";
}

TEST_F(TimersTest, BuyHintWaitsForIdleTimeAndRoom) {
    SetTuning(kHints);
    Open([](PlayerData& player) {
        player.InGuide = false;
        player.Energy = 5;
    });
    Seconds(2.1);
    ASSERT_TRUE(BuyGuide().ActiveSelf());
    Tap(Find("Main/Package/BuyBtn"));
    EXPECT_FALSE(BuyGuide().ActiveSelf());
    // Counted from the tap, this is still under the 2 s of idle time, so the purchase must have
    // restarted the count.
    Seconds(1.9);
    EXPECT_FALSE(BuyGuide().ActiveSelf());
}

TEST_F(TimersTest, NoHintsAboveTheBeginnerLevel) {
    SetTuning(kHints);
    // One level above the limit of 5. The pair and the idle time would otherwise call for a hint,
    // so the level alone holds it back.
    OpenPlaying(6);
    Place(0, ItemType::Item, 2);
    Place(1, ItemType::Item, 2);
    Seconds(5);
    EXPECT_FALSE(MergeGuide().ActiveSelf());
    EXPECT_FALSE(BuyGuide().ActiveSelf());
}

}  // namespace zeph::test
