// One frame of the main scene with every cell of the grid holding a hero (and every battle slot
// showing one): headless, and drawn with the software renderer at 720x1280; and the same with a
// battle's worth of extra sprites moving over the field (the heaviest load the scene can show:
// enemies with health bars, projectiles, some turned, hit effects and reward texts). The
// renderer draws two frames before timing, so the atlases are decoded and the sprites' sizes
// made.
#include "FrameCopyFloor.h"
#include "FullGridScene.h"

#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using FullGrid = zeph_bench::FullGridScene;

// Stand-ins for what a battle puts on the field, moved a little every frame.
class BattleStandIn {
public:
    static constexpr int kEnemies = 40;      // each with a health bar (back and fill)
    static constexpr int kProjectiles = 60;  // a third of them turned along their flight
    static constexpr int kEffects = 12;      // hit effects growing as they play
    static constexpr int kRewards = 16;      // floating reward texts

    explicit BattleStandIn(engine::Scene& scene) {
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject* enemy = Add(scene, "enemy_" + std::to_string(i % 12 + 1), 80, 80);
            Place(*enemy, i);
            Add(*enemy, "bar_back", 64, 10)->Transform().anchoredPosition = {0, 48};
            engine::GameObject* fill = Add(*enemy, "bar_fill", 64, 10);
            fill->Transform().anchoredPosition = {0, 48};
            fill->GetComponent<engine::Image>()->fillAmount = 0.3f + 0.7f * (i % 7) / 7.0f;
            _moving.push_back(enemy);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            engine::GameObject* shot = Add(scene, "zidan_" + std::to_string(i % 8 + 1), 28, 28);
            Place(*shot, i * 7 + 3);
            shot->Transform().localRotation = i % 3 == 0 ? 30.0f * static_cast<float>(i % 12) : 0;
            _moving.push_back(shot);
        }
        for (int i = 0; i < kEffects; ++i) {
            _effects.push_back(Add(scene, "fx_hit", 64, 64));
            Place(*_effects.back(), i * 13 + 5);
        }
        for (int i = 0; i < kRewards; ++i) {
            engine::GameObject* reward = scene.CreateObject("reward");
            reward->Transform().sizeDelta = {160, 40};
            Place(*reward, i * 11 + 1);
            auto* text = reward->AddComponent<engine::Text>();
            text->text = "+" + std::to_string(100 + i * 25);
            text->fontSize = 28;
            text->color = {1, 0.85f, 0.2f, 1};
        }
    }

    // Moves everything along, as one frame of a battle does.
    void Advance() {
        ++_frame;
        for (engine::GameObject* object : _moving) {
            auto& rect = object->Transform();
            rect.anchoredPosition.x =
                rect.anchoredPosition.x > 330 ? -330 : rect.anchoredPosition.x + 1.3f;
        }
        for (std::size_t i = 0; i < _effects.size(); ++i) {
            const float grown =
                0.6f + 0.05f * static_cast<float>((_frame + static_cast<int>(i)) % 9);
            _effects[i]->Transform().localScale = {grown, grown};
        }
    }

private:
    static engine::GameObject* Add(engine::Scene& scene, const std::string& sprite, float w,
                                   float h) {
        return Decorate(scene.CreateObject(sprite), sprite, w, h);
    }
    static engine::GameObject* Add(engine::GameObject& parent, const std::string& sprite, float w,
                                   float h) {
        return Decorate(parent.CreateChild(sprite), sprite, w, h);
    }
    static engine::GameObject* Decorate(engine::GameObject* object, const std::string& sprite,
                                        float w, float h) {
        object->Transform().sizeDelta = {w, h};
        object->AddComponent<engine::Image>()->sprite = sprite;
        return object;
    }
    // Spreads objects over the battle field (the upper part of the canvas), by a running number.
    static void Place(engine::GameObject& object, int n) {
        object.Transform().anchoredPosition = {static_cast<float>((n * 97) % 640 - 320),
                                               static_cast<float>(180 + (n * 53) % 420)};
    }

    std::vector<engine::GameObject*> _moving;   // enemies and projectiles
    std::vector<engine::GameObject*> _effects;  // hit effects
    int _frame = 0;                             // frames advanced
};

// Times frames of the full grid drawn by the software renderer, with `battle` moved every frame
// when given; reports the draw calls and the shapes left out per frame, and the frame as a
// multiple of a frame's memcpy (x_memcpy).
void TimeSoftwareFrames(benchmark::State& state, FullGrid& scene, BattleStandIn* battle) {
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    if (!target) {
        state.SkipWithError("no software render target");
        return;
    }
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    scene.game->SetRenderer(&renderer);
    scene.game->Step();
    scene.game->Step();
    const std::int64_t drawnBefore = renderer.DrawCalls();
    const std::int64_t skippedBefore = renderer.SkippedShapes();
    zeph_bench::FrameCopyFloor floor;
    floor.Time(state, [&] {
        if (battle) {
            battle->Advance();
        }
        scene.game->Step();
    });
    scene.game->SetRenderer(nullptr);
    const auto perFrame = [&](std::int64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["draw_calls"] = perFrame(renderer.DrawCalls() - drawnBefore);
    state.counters["left_out"] = perFrame(renderer.SkippedShapes() - skippedBefore);
}

void BM_MainSceneFrameHeadless(benchmark::State& state) {
    FullGrid scene;
    for (auto _ : state) {
        scene.game->Step();
    }
}
BENCHMARK(BM_MainSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameSoftwareRenderer(benchmark::State& state) {
    FullGrid scene;
    TimeSoftwareFrames(state, scene, nullptr);
}
BENCHMARK(BM_MainSceneFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameWithBattleSoftwareRenderer(benchmark::State& state) {
    FullGrid scene;
    BattleStandIn battle(scene.game->Scenes().Active());
    TimeSoftwareFrames(state, scene, &battle);
}
BENCHMARK(BM_MainSceneFrameWithBattleSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
