// The battle-field heroes the grid cells show, hide and raise: their slots and their look.
#include "GridScene.h"

#include "battle/BattleManager.h"
#include "battle/Hero.h"
#include "config/tables/HeroTbl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/GuideItem.h"
#include "grid/PackageItem.h"

namespace zeph::test {

namespace {

// The tests reach a hero in two ways: directly by slot through BattleManager, or through a cell
// with Place and PlayEff. Both are read back with SlotHero.
class HeroTest : public GridScene {};

}  // namespace

TEST_F(HeroTest, EverySlotHasAHeroThatStartsHidden) {
    Open();
    // The count is fatal because SlotHero throws for a slot the list lacks.
    ASSERT_EQ(BattleManager::Instance()->HeroList.size(), 20u);
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_FALSE(SlotHero(slot).Object().ActiveSelf()) << slot;
        EXPECT_EQ(SlotHero(slot).State(), HeroState::Hide);
    }
}

// Follows slot 4 through one life: generated at level 9 with sprite hero_9, raised by one to level
// 10 with hero_10, then hidden again.
TEST_F(HeroTest, ShowsRaisesAndHidesWithTheRoleSpriteOfItsLevel) {
    Open();
    BattleManager& battle = *BattleManager::Instance();
    Hero& hero = SlotHero(4);
    battle.GenerateHero(4, 9);
    EXPECT_TRUE(hero.Object().ActiveSelf());
    EXPECT_EQ(hero.State(), HeroState::Idle);
    EXPECT_EQ(hero.HeroLevel(), 9);
    EXPECT_EQ(hero.HeroImage->sprite, "hero_9");
    EXPECT_FALSE(hero.ShowsSkeleton());
    ASSERT_NE(hero.Config(), nullptr);
    EXPECT_FLOAT_EQ(hero.AttackTime(), hero.Config()->AttackSpeed);
    // The stand state is checked after a frame has run, whereas level, sprite and visibility are
    // expected right after the call.
    game->Step(kFrame);
    EXPECT_TRUE(hero.Animator->IsInState(Hero::kStandState));

    battle.LevelUpHero(4);
    EXPECT_EQ(hero.HeroLevel(), 10);
    EXPECT_EQ(hero.HeroImage->sprite, "hero_10");

    battle.HideHero(4);
    EXPECT_FALSE(hero.Object().ActiveSelf());
    EXPECT_EQ(hero.State(), HeroState::Hide);
}

// With slots 0 to 19, 20 is the first number past the end and -1 the first below the start. Both
// calls have to return normally and leave an error naming the slot.
TEST_F(HeroTest, ASlotOutsideTheFieldIsLoggedAndIgnored) {
    Open();
    BattleManager::Instance()->GenerateHero(20, 3);
    BattleManager::Instance()->HideHero(-1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no hero slot 20"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no hero slot -1"));
}

TEST_F(HeroTest, ALevelWithASkeletonShowsItInsteadOfTheSprite) {
    Open();
    // The file is written after Open, because `assets` is null before it, and ahead of
    // GenerateHero, which picks the look for level 3.
    assets->Write("Spine/hero/hero_3/hero_3_SkeletonData.json",
                  R"({"bones": [{"name": "root"}, {"name": "body", "parent": "root",
                      "sprite": "hero_3"}], "animations": []})");
    Hero& hero = SlotHero(0);
    BattleManager::Instance()->GenerateHero(0, 3);
    EXPECT_TRUE(hero.ShowsSkeleton());
    EXPECT_EQ(hero.Skeleton->DataName(), "hero_3_SkeletonData");
    EXPECT_FALSE(hero.HeroImage->Object().ActiveSelf());

    // No skeleton is written for level 4, so raising the hero has to switch back from the skeleton
    // to a sprite.
    BattleManager::Instance()->LevelUpHero(0);
    EXPECT_FALSE(hero.ShowsSkeleton());
    EXPECT_TRUE(hero.HeroImage->Object().ActiveSelf());
    EXPECT_EQ(hero.HeroImage->sprite, "hero_4");
}

// Changes cell 6 in several ways and expects slot 6 to follow: a hero shows its level, and a bag
// in its place hides it.
TEST_F(HeroTest, TheGridKeepsEachSlotInStepWithItsCell) {
    OpenPlaying(8);
    Place(6, ItemType::Item, 7);
    EXPECT_EQ(SlotHero(6).HeroLevel(), 7);
    Place(6, ItemType::Bag);
    EXPECT_FALSE(SlotHero(6).Object().ActiveSelf());
    Place(6, ItemType::Item, 2);
    Cell(6).PlayEff();
    EXPECT_EQ(SlotHero(6).HeroLevel(), 3);
    // PlayEff has already raised the hero from 2 to 3. Another 24 frames let the effect run on,
    // and the level must not go up a second time.
    Seconds(0.4);
    EXPECT_EQ(SlotHero(6).HeroLevel(), 3);
    EXPECT_EQ(Cell(6).LevelLabel->text, "3");
}

TEST_F(HeroTest, ATutorialCellShowsItsOwnHeroAndLeavesTheBattleFieldAlone) {
    Open([](PlayerData& player) { player.InGuide = false; });
    // Slot 0 gets a level-5 hero first. The tutorial cell below uses levels 1 and 2 and then hides
    // its figure, so any leak into the battle field would show in the last two checks.
    Place(0, ItemType::Item, 5);
    engine::GameObject* overlay = game->Scenes().Active().CreateObject("Guide");
    engine::GameObject* figure = overlay->CreateChild("Figure");
    figure->CreateChild("Image")->AddComponent<engine::Image>();
    Hero* own = figure->AddComponent<Hero>();
    // The figure is built in code rather than from a layout, so its image and the guide's hero are
    // connected by hand before Init.
    own->HeroImage = figure->Find("Image")->GetComponent<engine::Image>();
    GuideItem* guide = overlay->AddComponent<GuideItem>();
    guide->Hero = own;

    guide->Init(ItemType::Item, 1, 0);
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_EQ(own->HeroLevel(), 1);
    guide->PlayEff();
    EXPECT_EQ(own->HeroLevel(), 2);
    guide->Init(ItemType::Cell, 0, 0);
    EXPECT_FALSE(figure->ActiveSelf());

    EXPECT_TRUE(SlotHero(0).Object().ActiveSelf()) << "slot 0 keeps the grid's hero";
    EXPECT_EQ(SlotHero(0).HeroLevel(), 5);
}

}  // namespace zeph::test
