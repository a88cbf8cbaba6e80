// The tutorial on the real main scene, driven by pointer events: the two buys, the drop beside
// the target, the merge onto the real grid, the cash-out prompt, audit mode, and a relaunch at
// every step that resumes there without repeating what the earlier steps did, and the battle and
// the offers that wait until it has ended.
#include "GridScene.h"

#include "battle/BattleManager.h"
#include "battle/flyReward.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "grid/GuideItem.h"
#include "grid/PackageItem.h"
#include "host/SDKManager.h"
#include "mainscreen/MainPage.h"
#include "tutorial/GuideManager.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"

#include <string>
#include <vector>

namespace zeph::test {

namespace {

// Gives the tests short names for the overlay's parts and for the player's moves. Parts are looked
// up by path on each call and not kept, so the same helpers serve before and after Restart().
class GuideTest : public GridScene {
protected:
    // The cash-out window is recorded too: the prompt opens it by name.
    std::vector<std::string> RecordedWindows() const override {
        // The base's list is extended and not replaced, so the windows it records stay recorded.
        std::vector<std::string> names = GridScene::RecordedWindows();
        names.emplace_back("ui_withdraw");
        return names;
    }

    GuideManager& Guide() const { return *GuideManager::Instance(); }
    engine::GameObject& Overlay() const { return Find("Main/Guide/Overlay"); }
    engine::GameObject& Part(const std::string& name) const {
        return Find("Main/Guide/Overlay/" + name);
    }
    GuideItem& Tutorial(int which) const {
        return *Part("MergeItem" + std::to_string(which)).GetComponent<GuideItem>();
    }
    std::string Bubble() const { return Part("Dialog/Text").GetComponent<engine::Text>()->text; }
    std::string BuyText() const {
        return Part("BuyButton/Energy").GetComponent<engine::Text>()->text;
    }
    static std::string Text(std::string_view key) {
        return LocalizationManager::Instance()->GetString(key);
    }
    // The number of grid cells holding a hero.
    int Heroes() const {
        // Only cells of type Item count, over the indices 0 to 19; a cell holding anything else
        // adds nothing.
        int count = 0;
        for (int i = 0; i < 20; ++i) {
            count += Cell(i).CurrentType == ItemType::Item ? 1 : 0;
        }
        return count;
    }
    void TapBuy() const { Tap(Part("BuyButton")); }
    // Drags the first tutorial hero onto the second.
    void Merge() const { Drag(Part("MergeItem1"), Part("MergeItem2")); }
    // Plays the tutorial up to a step from its start.
    void PlayTo(int step) const {
        // Counts moves from step 1 and does not look at the step really reached, so it fits only a
        // tutorial at its start. PlayTo(1) does nothing, PlayTo(3) taps twice, and PlayTo(4) taps
        // twice and merges.
        for (int s = 1; s < step; ++s) {
            if (s < 3) {
                TapBuy();
            } else {
                Merge();
            }
        }
    }
};

}  // namespace

TEST_F(GuideTest, TwoBuysFillTheTutorialCellsAndLeadToTheMerge) {
    Open();
    ASSERT_EQ(Guide().Step(), 1);
    EXPECT_TRUE(Overlay().ActiveSelf()) << "the overlay shows for a new player";
    EXPECT_EQ(Bubble(), Text("guide_1"));
    EXPECT_EQ(BuyText(), "40/40");  // against the grid's cap

    TapBuy();
    EXPECT_EQ(Guide().Step(), 2);
    EXPECT_EQ(Bubble(), Text("guide_2"));
    EXPECT_TRUE(Tutorial(1).Object().ActiveSelf());
    EXPECT_EQ(Tutorial(1).Level, 1);
    EXPECT_EQ(BuyText(), "39/40");

    TapBuy();
    EXPECT_EQ(Guide().Step(), 3);
    EXPECT_EQ(BuyText(), "38/40");
    EXPECT_EQ(Stored().Energy, 38);
    EXPECT_EQ(Stored().GuideStep, 3);
    EXPECT_EQ(Bubble(), Text("guide_3"));
    EXPECT_FALSE(Part("BuyButton").ActiveSelf());
    EXPECT_EQ(Tutorial(2).Level, 1);
    const engine::Vec2 target = Part("MergeItem2").Transform().Position();
    const engine::Vec2 bubble = Part("Dialog").Transform().Position();
    EXPECT_FLOAT_EQ(bubble.x, target.x + GuideManager::kMergeDialogOffset.x);
    EXPECT_FLOAT_EQ(bubble.y, target.y + GuideManager::kMergeDialogOffset.y);
    EXPECT_EQ(Heroes(), 0) << "the buys leave the real grid alone";
}

TEST_F(GuideTest, WithoutEnergyTheBuysAdvanceAndTheCountStaysAtZero) {
    SetTuning({{"MaxEnergy", "50"}});
    Open([](PlayerData& player) { player.Energy = 0; });
    PlayTo(3);
    EXPECT_EQ(Guide().Step(), 3);
    EXPECT_EQ(Player().Energy, 0);
    EXPECT_EQ(BuyText(), "0/50");
}

TEST_F(GuideTest, ADropBesideTheTargetPutsTheHeroBack) {
    Open();
    PlayTo(3);
    // The shade stands for any spot that is not the second hero. The drag has to end completely,
    // with the drag picture hidden and the hero back in its cell at level 1.
    Drag(Part("MergeItem1"), Part("Shade"));
    EXPECT_EQ(Guide().Step(), 3);
    EXPECT_FALSE(Guide().IsDraging());
    EXPECT_EQ(Tutorial(1).CurrentType, ItemType::Item);
    EXPECT_EQ(Tutorial(1).Level, 1);
    EXPECT_FALSE(Part("DragItem").ActiveSelf());
    EXPECT_EQ(Heroes(), 0);

    Merge();
    EXPECT_EQ(Guide().Step(), 4) << "the hero put back can still be merged";
}

// Two heroes of level 1 become one of level 2, which appears in cell 1 of the real grid and raises
// the player's level to 2, in memory and in the stored record.
TEST_F(GuideTest, TheMergePutsALevelTwoHeroOnTheGridAndPointsAtTheCashOut) {
    Open();
    PlayTo(3);
    Merge();
    EXPECT_EQ(Guide().Step(), 4);
    EXPECT_EQ(Tutorial(2).Level, 2);
    EXPECT_EQ(Cell(1).CurrentType, ItemType::Item);
    EXPECT_EQ(Cell(1).Level, 2);
    EXPECT_EQ(Heroes(), 1);
    EXPECT_EQ(Player().Level, 2);
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.Level, 2);
    EXPECT_EQ(stored.GuideStep, 4);
    // The text keys do not follow the step numbers to the end: step 4 shows "guide_5".
    EXPECT_EQ(Bubble(), Text("guide_5"));
    EXPECT_TRUE(Part("DrawButton").ActiveSelf());
    EXPECT_TRUE(Part("DrawAni").ActiveSelf());
    EXPECT_FALSE(Part("MergeItem1").ActiveSelf());
    EXPECT_FALSE(Part("MergeItem2").ActiveSelf());
    // A negative vertical scale means that the background is drawn upside down.
    EXPECT_LT(Part("Dialog/Bg").Transform().localScale.y, 0) << "the bubble hangs below";
}

TEST_F(GuideTest, TheMergedHeroTakesAnEmptyCellAndLevelIsNeverRaisedTwice) {
    Open([](PlayerData& player) { player.Level = 3; });
    // The cell has to be filled before the merge. With cell 1 taken, the new hero goes to cell 0,
    // and the player's level stays at the larger of 3 and 2.
    Place(1, ItemType::Item, 3);
    PlayTo(4);
    EXPECT_EQ(Cell(1).Level, 3) << "the hero in cell 1 is kept";
    EXPECT_EQ(Cell(0).CurrentType, ItemType::Item);
    EXPECT_EQ(Cell(0).Level, 2);
    EXPECT_EQ(Player().Level, 3) << "a top level above 2 stays";
}

TEST_F(GuideTest, ThePromptOpensTheCashOutWindowAndEndsTheTutorial) {
    Open();
    PlayTo(4);
    Tap(Part("DrawButton"));
    // back() needs at least one entry, so the test stops here if no window was opened.
    ASSERT_FALSE(Openings().empty());
    EXPECT_EQ(Openings().back().name, "ui_withdraw");
    EXPECT_EQ(Guide().Step(), -1);
    EXPECT_FALSE(Player().InGuide);
    EXPECT_FALSE(Stored().InGuide);
    // The step and the stored flag change with the tap itself, while the overlay is checked after
    // one more frame.
    Seconds(kFrame);
    EXPECT_FALSE(Overlay().ActiveSelf());

    // The relaunch must also leave the grid as it was: one hero, not a second from a repeated
    // merge.
    Restart();
    EXPECT_FALSE(Overlay().ActiveSelf()) << "an ended tutorial does not come back";
    EXPECT_EQ(Heroes(), 1);
}

TEST_F(GuideTest, TheBattleAndTheOffersWaitForTheTutorialToEnd) {
    // Two enemies on the road would lose the level, and a floating red packet is due each second.
    SetTuning({{"TotalEnemy", "2"}, {"FlyRedPocketCD", "1"}});
    Open();
    const BattleManager& battle = *BattleManager::Instance();
    const engine::GameObject& failSign = Find("Main/Battle/GameFailFx");
    const flyReward& packet = *MainPage::Instance()->FlyReward;
    // The newcomer takes twenty seconds over each step: the battle holds all along.
    for (int step = 1; step <= 4; ++step) {
        for (int second = 0; second < 20; ++second) {
            Seconds(1);
            ASSERT_TRUE(battle.Enemies().empty()) << "step " << step << ", " << second << " s";
            ASSERT_FALSE(failSign.ActiveSelf()) << "step " << step << ", " << second << " s";
            ASSERT_EQ(packet.CurrentType(), flyReward::state::end) << "the packet waits";
        }
        if (step < 3) {
            TapBuy();
        } else if (step == 3) {
            Merge();
        }
    }
    EXPECT_EQ(Guide().Step(), 4);
    EXPECT_EQ(Player().GameLevel, 1);
    EXPECT_TRUE(Openings().empty()) << "no offer opened over the tutorial";

    Tap(Part("DrawButton"));
    UIManager::Instance()->CloseUI();
    Seconds(0.5);
    EXPECT_GT(battle.GetTotalEnemy(), 0) << "the first level starts once the tutorial is over";
    Seconds(1.5);
    EXPECT_NE(packet.CurrentType(), flyReward::state::end) << "and the floating packet comes";
}

TEST_F(GuideTest, InAuditModeTheOverlayNeverShowsAndTheTutorialEndsAtOnce) {
    Open([](PlayerData&) { SDKManager::Instance()->SetInAudit(true); });
    // Half a second of frames gives the overlay time to appear if anything were going to show it.
    // The empty grid then shows that ending the tutorial this way hands out no hero.
    Seconds(0.5);
    EXPECT_FALSE(Overlay().ActiveSelf());
    EXPECT_FALSE(Player().InGuide);
    EXPECT_FALSE(Stored().InGuide);
    EXPECT_EQ(Heroes(), 0);
}

// Each row plays to a step, relaunches there, checks what came back and then plays on to the end.
// This catches both progress that was lost and effects that are applied a second time.
TEST_F(GuideTest, ARelaunchResumesAtTheStepReachedWithoutRepeatingIt) {
    struct Case {
        int step;         // the step reached before the relaunch
        bool first;       // the first tutorial cell holds its hero
        bool second;      // the second one does
        int energy;       // energy after the relaunch
        int heroes;       // heroes on the real grid
        std::string key;  // the bubble's text
    };
    // Energy is 40 less one for each buy made, so steps 3 and 4 both have 38. At step 4 both
    // tutorial cells are empty again, because the merged hero is now the one on the real grid.
    const Case cases[] = {
        {1, false, false, 40, 0, "guide_1"},
        {2, true, false, 39, 0, "guide_2"},
        {3, true, true, 38, 0, "guide_3"},
        {4, false, false, 38, 1, "guide_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // The old game is destroyed before its preference store is replaced, and the empty store
        // makes each row start as a new player.
        game.reset();
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        Open();
        PlayTo(c.step);
        Restart();
        EXPECT_EQ(Guide().Step(), c.step);
        EXPECT_TRUE(Player().InGuide);
        EXPECT_EQ(Bubble(), Text(c.key));
        EXPECT_EQ(Part("MergeItem1").ActiveSelf(), c.first);
        EXPECT_EQ(Part("MergeItem2").ActiveSelf(), c.second);
        EXPECT_EQ(Player().Energy, c.energy);
        EXPECT_EQ(Heroes(), c.heroes);
        EXPECT_EQ(Player().Level, c.step == 4 ? 2 : 1);

        // The tutorial goes on from there to its end, each effect once.
        for (int s = c.step; s < 4; ++s) {
            // Only the moves still missing are made: a row resumed at 1 buys twice and merges, one
            // resumed at 3 only merges, and one at 4 does nothing.
            if (s < 3) {
                TapBuy();
            } else {
                Merge();
            }
        }
        // The totals are the same for all four rows. A buy repeated by the relaunch would leave 37
        // energy, and a repeated merge could leave a second hero.
        EXPECT_EQ(Guide().Step(), 4);
        EXPECT_EQ(Player().Energy, 38);
        EXPECT_EQ(Heroes(), 1);
        EXPECT_EQ(Player().Level, 2);
        Tap(Part("DrawButton"));
        EXPECT_FALSE(Stored().InGuide);
    }
}

}  // namespace zeph::test
