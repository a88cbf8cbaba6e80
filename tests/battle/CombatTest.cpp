// Hits and the actors of the field: damage and critical doubling, the heroes' figures from the
// hero table, target choice, projectiles chasing a walking enemy or losing it in flight, the
// kill reward flown home, and enemy rows the tables cannot serve.
#include "BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "battle/Hero.h"
#include "config/TableManager.h"
#include "config/tables/EnemyTbl.h"
#include "config/tables/HeroTbl.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/TaskData.h"

#include <cmath>

namespace zeph::test {

namespace {

// Drives combat from the single hit up to whole kills in the running main scene. The first two
// tests need no scene of the game: they call Combat on bare objects and the reward formula
// directly. The others set tuning and level rows first, then open the scene, and move it on by
// single frames or seconds, so what a hero, projectile or enemy does shows only after a step.
// Several tests set an enemy's health to 0 by hand, and the next frames carry out the death.
class CombatTest : public BattleScene {
protected:
    // Opens level 1 holding one enemy of kind 1 and strength `level`, with a hero of `heroLevel`
    // in cell 0; runs until the enemy walks.
    Enemy& OpenWithOneEnemy(std::int32_t level = 1, std::int32_t heroLevel = 0) {
        SetLevels({Row(1, 1, 1, 1, level)});
        // A `heroLevel` of 0 means that no hero is placed, yet the player's top hero level is
        // still at least 1.
        OpenAtLevel(1, std::max(1, heroLevel));
        if (heroLevel > 0) {
            Place(0, ItemType::Item, heroLevel);
        }
        game->Step(kFrame);
        return *Battle().Enemies().at(0);
    }
    // Runs until a projectile flies; it, or a test failure.
    Bullet& FirstShot() const {
        // The function returns a reference, so a fatal assertion cannot be used here. If no shot
        // came, at(0) on the empty vector throws and ends the test.
        EXPECT_TRUE(RunUntil([] { return !BusyBullets().empty(); }, 3)) << "no shot fired";
        return *BusyBullets().at(0);
    }
};

}  // namespace

// Critical is 0 or 100 here, so no result hangs on chance.
TEST(CombatHitTest, DamageIsTheAttackDoubledOnACriticalAndAtLeastOne) {
    engine::Game game;
    engine::GameObject* object = game.Scenes().Active().CreateObject("Fighters");
    Combat& source = *object->AddComponent<Combat>();
    Combat& target = *object->CreateChild("Target")->AddComponent<Combat>();
    struct Case {
        std::int64_t attack;
        std::int32_t critical;
        std::int64_t damage;
        bool isCritical;
    };
    // The minimum of 1 is applied after the doubling: an attack of 0 with a critical gives 1, not
    // 2.
    const Case cases[] = {{7, 0, 7, false},
                          {7, 100, 14, true},
                          {0, 0, 1, false},
                          {0, 100, 1, true},
                          {75, 0, 75, false}};
    for (const Case& c : cases) {
        source.Init({.Attack = c.attack, .Health = 0, .Critical = c.critical});
        // Starting again from 100 health keeps the damage of one case out of the next.
        target.Init({.Attack = 0, .Health = 100, .Critical = 0});
        const Combat::HitInfo& hit = target.Hit(source);
        EXPECT_EQ(hit.Damage, static_cast<float>(c.damage)) << c.attack << " " << c.critical;
        EXPECT_EQ(hit.IsCritical, c.isCritical);
        EXPECT_EQ(target.Health(), 100 - c.damage);
        EXPECT_FLOAT_EQ(target.GetLife(), static_cast<float>(100 - c.damage) / 100);
    }
    target.Init({.Attack = 0, .Health = 0, .Critical = 0});
    EXPECT_EQ(target.GetLife(), 0) << "no division by a zero health";
}

// The reward is 5 plus 3 for each full five levels, so level 14 gives 5 + 2 x 3 = 11. The last
// case would come to 11 x 2.5 = 27.5 and is held at its cap of 20.
TEST(CombatHitTest, KillRewardGrowsEveryFiveLevelsUpToItsCap) {
    const struct {
        std::int32_t level;
        float factor;
        std::int64_t cap;
        std::int64_t reward;
    } cases[] = {{1, 1.0f, 100, 5},   {4, 1.0f, 100, 5},   {5, 1.0f, 100, 8},
                 {14, 1.0f, 100, 11}, {19, 1.0f, 100, 14}, {12, 2.5f, 20, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(Enemy::KillReward(c.level, c.factor, c.cap), c.reward) << c.level;
    }
}

TEST_F(CombatTest, HeroFiguresFollowTheHeroTable) {
    SetLevels({});
    OpenAtLevel(1, 72);
    for (std::int32_t level : {1, 12, 30, 72}) {
        // The same slot is filled again on each pass, so the figures must be those of the new
        // level and not left from the one before.
        Battle().GenerateHero(3, level);
        const HeroConfig& row = *TableManager::GetConfig<HeroTbl>(level);
        const Hero& hero = SlotHero(3);
        // The hero's attack is the product of the two table columns, cut to a whole number. The
        // product is formed in float before the cast, since casting first could give another
        // number.
        EXPECT_EQ(hero.HeroCombat()->Attack(),
                  static_cast<std::int64_t>(row.AttackSpeed * static_cast<float>(row.Attack)))
            << level;
        EXPECT_EQ(hero.AttackTime(), row.AttackSpeed);
        EXPECT_EQ(hero.HeroCombat()->Critical(), row.Critical);
    }
}

TEST_F(CombatTest, HeroesAimAtTheNearestWalkingEnemy) {
    SetTuning({{"enemyDelaySeconds", "0"}});
    // Both rows are in wave 1 but use different gates, and kind 10 is listed under Bosses() rather
    // than Enemies(). With no spawn delay, half a second brings both out.
    SetLevels({Row(1, 1, 1, 1, 1, 0), Row(1, 1, 10, 1, 1, 1)});
    OpenAtLevel(1);
    Seconds(0.5);
    const Enemy& left = *Battle().Enemies().at(0);
    const Enemy& boss = *Battle().Bosses().at(0);
    EXPECT_EQ(Battle().GetTargetEnemy(left.Position(), 0), &left);
    // The point lies 1 unit from the boss, outside the range of 0 that is passed in.
    EXPECT_EQ(Battle().GetTargetEnemy(boss.Position() + engine::Vec2{1, 0}, 0), &boss)
        << "a boss strictly nearer is chosen, however short the range";
    Battle().Enemies().at(0)->EnemyCombat()->SetHealth(0);
    // The death is taken up in a frame, so the target is asked for only after this step.
    game->Step(kFrame);
    EXPECT_EQ(Battle().GetTargetEnemy(left.Position(), 0), &boss) << "the dead are not aimed at";
}

TEST_F(CombatTest, FiringHeroTurnsToTheSideOfItsEnemy) {
    // Gate 1 puts the enemy to the right of the hero in cell 0, the side the pictures do not face.
    SetLevels({Row(1, 1, 1, 1, 1, 1)});
    OpenAtLevel(1);
    Place(0, ItemType::Item, 1);
    const Hero& hero = SlotHero(0);
    EXPECT_GT(hero.Transform().localScale.x, 0) << "the pictures face left";
    FirstShot();
    EXPECT_LT(hero.Transform().localScale.x, 0) << "mirrored towards the enemy on the right";
}

TEST_F(CombatTest, ProjectileHomesOnItsWalkingEnemyAndHitsOnce) {
    Enemy& enemy = OpenWithOneEnemy(1, 1);
    const std::int64_t full = enemy.EnemyCombat()->Health();
    EXPECT_EQ(full, 20) << "base 1.0 x attack 10 x factor 2";
    Bullet& bullet = FirstShot();
    EXPECT_EQ(bullet.Target(), &enemy);
    EXPECT_TRUE(RunUntil([&] { return bullet.State() == BulletState::Explode; }, 3));
    // Read on the frame of the impact, so a later shot of the same hero is not counted: 20 - 10 =
    // 10.
    EXPECT_EQ(enemy.EnemyCombat()->Health(), full - 10) << "one hit of the level-1 attack";
    EXPECT_LT((bullet.Transform().Position() - enemy.Position()).Length(), 4.0f)
        << "caught the enemy where it walked";
    EXPECT_TRUE(bullet.Hit->ActiveSelf()) << "the impact shows";
    EXPECT_TRUE(bullet.BulletImage->Object().ActiveSelf()) << "no skeleton: the sprite is drawn";
    EXPECT_EQ(bullet.BulletImage->sprite, "zidan_1");
    // The two extra frames leave room for the end of the burst to be noticed and the projectile
    // hidden.
    Seconds(Bullet::kExplodeSeconds + 2 * kFrame);
    EXPECT_TRUE(bullet.IsOver());
    EXPECT_FALSE(bullet.Object().ActiveSelf());
}

TEST_F(CombatTest, ProjectileWhoseEnemyIsPooledInFlightVanishesWithoutAHit) {
    Enemy& enemy = OpenWithOneEnemy(1, 1);
    Bullet& bullet = FirstShot();
    // The enemy is returned to its pool and reused by a spawn before the projectile arrives.
    enemy.RecoverState();
    // It is the same object, alive and at full health, so neither the pointer nor the health tells
    // the projectile that its enemy is gone. It has to notice the reuse itself.
    ASSERT_TRUE(enemy.ResetState(1, 1, 0, 1));
    const std::int64_t full = enemy.EnemyCombat()->Health();
    game->Step(kFrame);
    EXPECT_TRUE(bullet.IsOver()) << "it gives up in its next frame";
    EXPECT_FALSE(bullet.Object().ActiveSelf()) << "and vanishes";
    EXPECT_FALSE(bullet.Hit->ActiveSelf()) << "without an impact";
    EXPECT_EQ(bullet.Target(), nullptr);
    EXPECT_EQ(enemy.EnemyCombat()->Health(), full) << "the reused enemy is not hit";
}

TEST_F(CombatTest, ProjectileWhoseEnemyDiesInFlightHitsNothingElse) {
    SetTuning({{"enemyDelaySeconds", "0.2"}});
    // Two enemies of one kind leave a living one on the field that the projectile could wrongly
    // turn to.
    SetLevels({Row(1, 1, 1, 2)});
    OpenAtLevel(1);
    Place(0, ItemType::Item, 1);
    Bullet& bullet = FirstShot();
    // Taken while the projectile still flies, because it drops its target when it gives up.
    Enemy& target = *bullet.Target();
    target.EnemyCombat()->SetHealth(0);
    game->Step(kFrame);
    EXPECT_TRUE(bullet.IsOver()) << "it gives up in its next frame";
    EXPECT_FALSE(bullet.Object().ActiveSelf());
    EXPECT_FALSE(bullet.Hit->ActiveSelf()) << "no impact where the enemy fell";
    for (const Enemy* enemy : Battle().Enemies()) {
        if (enemy != &target) {
            EXPECT_EQ(enemy->EnemyCombat()->Health(), enemy->EnemyCombat()->MaxHealth());
        }
    }
    EXPECT_EQ(target.EnemyCombat()->Health(), 0);
}

TEST_F(CombatTest, KillPaysTheRewardFixedAtDeathWhenThePacketLands) {
    SetTuning({{"LevelRewardCoe", "2.5"}, {"LevelRewardMax", "20"}});
    // No hero is placed, so the enemy dies only by the line that sets its health. Its strength of
    // 12 would pay 27.5 and is capped at 20.
    Enemy& enemy = OpenWithOneEnemy(12);
    const std::int64_t money = Player().Money;
    enemy.EnemyCombat()->SetHealth(0);
    Seconds(2 * kFrame);
    EXPECT_EQ(enemy.State(), EnemyState::Dead);
    EXPECT_FALSE(enemy.Object().ActiveSelf()) << "hidden once its death ran";
    EXPECT_EQ(Battle().GetTotalEnemy(), 0);
    EXPECT_EQ(Player().TaskData->GetTask("1003").Count, 1) << "the kill task counts it";
    EXPECT_EQ(Player().SevenGoalDatas->GetTaskProgress(SevenGoalType::Enemy, 1), 1)
        << "and the seven-day goal";
    // The stored copy is checked too: the kill is saved at death, before the money arrives.
    EXPECT_EQ(Stored().TaskData->GetTask("1003").Count, 1);
    // Reused at level 1 (worth 12) before the packet lands: the kill still pays 20.
    enemy.RecoverState();
    // A reward worked out on landing would use the new level and pay 5 x 2.5, cut to 12. Getting
    // 20 shows that the amount was fixed at death.
    enemy.ResetState(1, 1, 0, 0);
    EXPECT_EQ(Player().Money, money) << "the packet is still flying";
    Seconds(0.55);
    EXPECT_EQ(Player().Money, money + 20);
    EXPECT_EQ(Stored().Money, money + 20);
    EXPECT_EQ(Find("Main/Effects/JumpMoney/Rise/Value").GetComponent<engine::Text>()->text, "+20");
}

TEST_F(CombatTest, RowsTheTablesCannotServeAreSkippedOrClamped) {
    SetTuning({{"EnemyNextTime", "1"}, {"enemyDelaySeconds", "0"}});
    // An unknown kind, a level without a hero row, a level above the top, a speed of zero, a
    // kind without health.
    SetLevels({Row(1, 1, 99, 1), Row(1, 1, 1, 1, 0), Row(1, 1, 2, 1, 100), Row(1, 1, 1, 1, 1, 0),
               Row(1, 1, 3, 1)});
    // Row has no parameter for speed, so the table is read back, changed in a copy and set again.
    // Index 3 is the fourth row given above.
    std::vector<LevelConfig> levels = TableManager::GetTable<LevelTbl>()->list;
    levels[3].speed = -1.5f;
    SetLevels(levels);
    std::vector<EnemyConfig> kinds = TableManager::GetTable<EnemyTbl>()->list;
    kinds[2].baseHealth = 0;
    const engine::Json json = kinds;
    // The whole enemy table is written back as JSON, which must happen before the scene opens and
    // spawns from it.
    TableManager::RefreshTbl("Enemy", json.dump());
    OpenAtLevel(1);
    Seconds(0.5);
    const std::vector<Enemy*> walking = Walking();
    // The survivors keep the order of their rows: index 0 is kind 2 at level 100, index 1 the one
    // with the changed speed, index 2 kind 3.
    ASSERT_EQ(walking.size(), 3u) << "the unknown kind and the level without a row are skipped";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no enemy row for kind 99"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no hero row for level 0"));
    // A base health of 0 makes the product 0, which is raised to 1.
    EXPECT_EQ(walking[2]->EnemyCombat()->MaxHealth(), 1) << "a fresh enemy is alive";
    EXPECT_EQ(walking[2]->State(), EnemyState::Move);
    const EnemyConfig& kind2 = *Enemy::FindKind(2);
    const HeroConfig& top = *TableManager::GetConfig<HeroTbl>(72);
    EXPECT_EQ(walking[0]->EnemyCombat()->MaxHealth(),
              static_cast<std::int64_t>(kind2.baseHealth * static_cast<float>(top.Attack) *
                                        static_cast<float>(kind2.healthRadio)))
        << "a level above the top has the top row's health";
    const Enemy& still = *walking[1];
    // The row holds -1.5, so a negative speed is clamped to 0 and the enemy does not walk
    // backwards.
    EXPECT_EQ(still.MoveSpeed(), 0);
    EXPECT_EQ(still.Position(), Battle().SpawnPosition(0)) << "a zero speed stands";
    EXPECT_EQ(still.Transform().localScale.x, Battle().MinScale()) << "and does not grow";
    // A division by the zero speed would leave an infinity or NaN in the scale.
    EXPECT_TRUE(std::isfinite(still.Transform().localScale.y));
    EXPECT_EQ(Battle().NeedNum(), 0) << "skipped enemies count as released";
    // Just longer than the EnemyNextTime of 1 set at the start of the test.
    Seconds(1.1);
    EXPECT_EQ(Player().GameLevel, 2) << "so the level can still be won";
}

}  // namespace zeph::test
