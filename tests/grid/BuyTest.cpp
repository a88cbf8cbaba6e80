// The buy button: a full grid, the last energy point, no energy, and the offer it shows.
#include "GridScene.h"

#include "battle/Hero.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/PackageData.h"
#include "ui/UIManager.h"

namespace zeph::test {

namespace {

// Drives the buy button with real taps. Open runs the callback after the scene has loaded but
// before its first frame, so the first step already sees the energy set here.
class BuyTest : public GridScene {
protected:
    // Passing false for recordWindows keeps the shipped windows in the scene, for cases that must
    // see the real one appear.
    void OpenWithEnergy(int energy, bool recordWindows = true) {
        Open(
            [energy](PlayerData& player) {
                player.InGuide = false;
                player.Energy = energy;
            },
            recordWindows);
    }
    void TapBuy() { Tap(Find("Main/Package/BuyBtn")); }
    int CountOf(ItemType type) const {
        int count = 0;
        for (const PackageItem* cell : PackageItemContainer::Instance().Cells()) {
            count += cell->CurrentType == type ? 1 : 0;
        }
        return count;
    }
};

}  // namespace

TEST_F(BuyTest, LastEnergyPlacesTheOfferedHeroInTheFirstEmptyCell) {
    OpenWithEnergy(1);
    Place(0, ItemType::Item, 1);
    // Read before the tap, because a purchase may draw a new offer and the placed hero has to
    // match the old one.
    const int offered = Grid().CurrentBuyLevel();
    EXPECT_EQ(Find("Main/Package/BuyBtn/Label").GetComponent<engine::Text>()->text,
              "Lv." + std::to_string(offered));

    TapBuy();

    EXPECT_EQ(Player().Energy, 0);
    // Cell 0 is taken by the hero placed above, so the first empty cell is 1.
    EXPECT_EQ(Cell(1).CurrentType, ItemType::Item);
    EXPECT_EQ(Cell(1).Level, offered);
    EXPECT_TRUE(SlotHero(1).Object().ActiveSelf());
    EXPECT_EQ(SlotHero(1).HeroLevel(), offered);
    // Stored decodes the save again, so these checks prove that the purchase was written out and
    // not just changed in memory.
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.Energy, 0);
    EXPECT_EQ(stored.ItemDatas.at(1).itemData.ItemType, ItemType::Item);
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BuyTest, NoEnergyOpensTheFreeEnergyWindowAndPlacesNothing) {
    // Set before the scene opens; the 40 comes back as the window's second argument below.
    SetTuning({{"MaxEnergy", "40"}});
    OpenWithEnergy(0);
    TapBuy();
    EXPECT_EQ(CountOf(ItemType::Item), 0);
    EXPECT_EQ(Player().Energy, 0);
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].name, "ui_getFreeEnergy");
    EXPECT_FALSE(Openings()[0].args.Get<bool>(0, true));
    EXPECT_EQ(Openings()[0].args.Get<int>(1), 40);
}

TEST_F(BuyTest, FullGridShowsTheTipsWindowAndKeepsTheEnergy) {
    OpenWithEnergy(5);
    for (PackageItem* cell : PackageItemContainer::Instance().Cells()) {
        // Only empty cells are filled. Locked ones keep their type, so the grid counts as full
        // even while some cells are locked.
        if (cell->CurrentType == ItemType::Cell) {
            cell->Init(ItemType::Item, 1, 0);
        }
    }
    const int heroes = CountOf(ItemType::Item);
    TapBuy();
    EXPECT_EQ(Player().Energy, 5);
    EXPECT_EQ(CountOf(ItemType::Item), heroes);
    // ui_tipsView is not one of the recorded windows, so it leaves nothing in Openings() and is
    // looked up through the window manager.
    const UIBase* shown = UIManager::Instance()->CurrentUI();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Object().Name(), "ui_tipsView");
    EXPECT_EQ(Find("UI/ui_tipsView/Panel/DesLabel").GetComponent<engine::Text>()->text,
              "格子已满，请先合成或出售英雄");
}

TEST_F(BuyTest, WithoutEnergyTheShippedSceneOffersEnergyForAVideo) {
    OpenWithEnergy(0, false);
    TapBuy();
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "ui not exist : ui_getFreeEnergy"));
    ASSERT_NE(UIManager::Instance()->CurrentUI(), nullptr);
    EXPECT_EQ(UIManager::Instance()->CurrentUI()->Object().Name(), "ui_getFreeEnergy");
}

TEST_F(BuyTest, OfferFollowsTheTopHeroRow) {
    Open([](PlayerData& player) {
        player.InGuide = false;
        player.Level = 9;  // the row of level 9 sells levels 5 and 6
        player.Energy = 10;
    });
    // Each purchase costs one energy and fills the next cell, so five taps fill cells 0 to 4 and
    // take the energy from 10 to 5.
    for (int i = 0; i < 5; ++i) {
        const int offered = Grid().CurrentBuyLevel();
        EXPECT_TRUE(offered == 5 || offered == 6) << offered;
        TapBuy();
        EXPECT_EQ(Cell(i).Level, offered);
        // CurrentBuyLevel is read again here, after the tap, because the icon must already show
        // the next offer.
        EXPECT_EQ(Find("Main/Package/BuyBtn/Icon").GetComponent<engine::Image>()->sprite,
                  "hero_" + std::to_string(Grid().CurrentBuyLevel()));
    }
    EXPECT_EQ(Player().Energy, 5);
}

}  // namespace zeph::test
