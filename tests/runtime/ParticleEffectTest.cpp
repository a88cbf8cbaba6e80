/*
 * Checks how a particle effect emits, ages, is capped and falls, by running a game on fixed frames
 * and reading the effect's particles. MakeEffect sets the effect up on an inactive object, so a
 * test can still change its fields and then start the emission by activating the object. The
 * colour and size test needs no game, as it hands a ready-made particle to a bare effect.
 */
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using engine::ParticleEffect;

namespace {

ParticleEffect* MakeEffect(engine::Game& game) {
    engine::GameObject* object = game.Scenes().Active().CreateObject("Coins");
    object->SetActive(false);
    auto* effect = object->AddComponent<ParticleEffect>();
    effect->burst = 10;
    effect->rate = 0;
    effect->lifetime = 1;
    effect->loop = false;
    effect->duration = 0.5f;
    return effect;
}

TEST(ParticleEffectTest, BurstLivesItsLifetimeAndTheEffectEnds) {
    engine::Game game;
    ParticleEffect* effect = MakeEffect(game);
    EXPECT_FALSE(effect->IsAlive());
    effect->Object().SetActive(true);
    EXPECT_EQ(effect->Particles().size(), 10u) << "played on enable";
    // 30 frames of 1/60 s reach the 0.5 s duration while the particles, which live 1 s, remain;
    // the 31 frames below bring the total to 61, just past their lifetime.
    game.RunFixed(30);
    EXPECT_FALSE(effect->IsEmitting()) << "the duration has passed";
    EXPECT_EQ(effect->Particles().size(), 10u);
    for (const engine::Particle& particle : effect->Particles()) {
        EXPECT_GT(particle.position.Length(), 0);
    }
    game.RunFixed(31);
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_FALSE(effect->IsAlive());
}

TEST(ParticleEffectTest, RateEmitsOverTimeUpToTheCap) {
    engine::Game game;
    ParticleEffect* effect = MakeEffect(game);
    effect->burst = 0;
    effect->rate = 30;
    effect->lifetime = 10;
    effect->duration = 1;
    effect->Object().SetActive(true);
    game.RunFixed(60);
    EXPECT_NEAR(static_cast<int>(effect->Particles().size()), 30, 1);

    effect->maxParticles = 40;
    effect->loop = true;
    effect->Play();
    // At 30 per second these 2 s would emit 60 particles, and none reaches its 10 s lifetime, so
    // only the cap holds the count at 40.
    game.RunFixed(120);
    EXPECT_EQ(effect->Particles().size(), 40u);
    effect->Stop(true);
    EXPECT_FALSE(effect->IsAlive());
}

TEST(ParticleEffectTest, ColourAndSizeFollowTheAge) {
    ParticleEffect effect;
    effect.startColor = {1, 0, 0, 1};
    effect.endColor = {0, 0, 1, 0};
    effect.startSize = 20;
    effect.endSize = 10;
    const engine::Particle half{{0, 0}, {0, 0}, 0.5f, 1};
    EXPECT_FLOAT_EQ(effect.SizeOf(half), 15);
    const engine::Color color = effect.ColorOf(half);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.b, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
}

TEST(ParticleEffectTest, GravityPullsParticlesDown) {
    engine::Game game;
    ParticleEffect* effect = MakeEffect(game);
    effect->burst = 1;
    // Without a start speed only gravity moves the particle: in 0.5 s it falls about 100 * 0.5 *
    // 0.5 / 2 = 12.5, which leaves a margin below -10.
    effect->speedMin = effect->speedMax = 0;
    effect->gravity = 100;
    effect->Object().SetActive(true);
    game.RunFixed(30);
    ASSERT_EQ(effect->Particles().size(), 1u);
    EXPECT_LT(effect->Particles()[0].position.y, -10);
    EXPECT_NEAR(effect->Particles()[0].position.x, 0, 1e-4);
}

}  // namespace
