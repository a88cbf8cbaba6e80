// Frame cost of drawing 500 active UI objects (sprite images, plain images and texts) with the
// software renderer on a 720x1280 target.
#include "bench/ScratchFolder.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kObjects = 500;
constexpr int kSprites = 16;
constexpr int kSpriteSize = 64;

// A 256x256 atlas of 16 coloured 64x64 sprites in a temporary assets folder.
class BenchAssets {
public:
    BenchAssets() {
        const std::filesystem::path& root = _folder.Path();
        std::filesystem::create_directories(root / "sprites");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4 * kSpriteSize, 4 * kSpriteSize,
                                                              32, SDL_PIXELFORMAT_RGBA32);
        std::string json = R"({"image": "bench.png", "sprites": [)";
        for (int i = 0; i < kSprites; ++i) {
            SDL_Rect cell{(i % 4) * kSpriteSize, (i / 4) * kSpriteSize, kSpriteSize, kSpriteSize};
            SDL_FillRect(surface, &cell,
                         SDL_MapRGBA(surface->format, static_cast<Uint8>(40 + i * 13),
                                     static_cast<Uint8>(200 - i * 9), 120, 255));
            json += (i ? "," : "") + std::string(R"({"name": "s)") + std::to_string(i) +
                    R"(", "x": )" + std::to_string(cell.x) + R"(, "y": )" + std::to_string(cell.y) +
                    R"(, "w": 64, "h": 64})";
        }
        json += "]}";
        IMG_SavePNG(surface, (root / "sprites/bench.png").string().c_str());
        SDL_FreeSurface(surface);
        std::ofstream(root / "sprites/bench.json") << json;
        engine::Resources::SetRoot(root);
        _sprites.LoadFolder("sprites");
    }
    const engine::SpriteLibrary& Sprites() const { return _sprites; }

private:
    zeph_bench::ScratchFolder _folder;  // the assets root, removed afterwards
    engine::SpriteLibrary _sprites;
};

// 500 objects in rows: 300 sprite images, 100 half-transparent plain images and 100 texts.
void BuildScene(engine::Game& game) {
    engine::Scene& scene = game.Scenes().Active();
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* object = scene.CreateObject("o" + std::to_string(i));
        auto& rect = object->Transform();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {40.0f + static_cast<float>(i % 10) * 70,
                                 40.0f + static_cast<float>(i / 10) * 24};
        rect.sizeDelta = {64, 64};
        if (i % 5 < 3) {
            object->AddComponent<engine::Image>()->sprite = "s" + std::to_string(i % kSprites);
        } else if (i % 5 == 3) {
            object->AddComponent<engine::Image>()->color = {0.9f, 0.5f, 0.2f, 0.8f};
        } else {
            auto* text = object->AddComponent<engine::Text>();
            text->text = "金币 " + std::to_string(i);
            text->fontSize = 20;
        }
    }
}

// The 500-object scene and a software renderer drawing it at 720x1280.
struct RenderedScene {
    RenderedScene() {
        BuildScene(game);
        if (target) {
            renderer.emplace(*target, assets.Sprites(), engine::FontLocator::FindDefault());
        }
    }
    // True when the renderer exists; otherwise stops the benchmark with the reason.
    bool Ready(benchmark::State& state) const {
        if (!renderer) {
            state.SkipWithError("the software render target cannot be created");
        }
        return renderer.has_value();
    }

    BenchAssets assets;
    engine::Game game;
    std::unique_ptr<engine::RenderTarget> target = engine::RenderTarget::CreateSoftware(720, 1280);
    std::optional<engine::SceneRenderer> renderer;  // none without a target
};

void BM_RenderFrameSoftware(benchmark::State& state) {
    RenderedScene bench;
    if (!bench.Ready(state)) {
        return;
    }
    engine::Game& game = bench.game;
    engine::SceneRenderer& renderer = *bench.renderer;
    renderer.Render(game.Scenes());  // atlas and text textures made once
    for (auto _ : state) {
        renderer.Render(game.Scenes());
    }
    state.counters["draw_calls_per_frame"] = benchmark::Counter(
        static_cast<double>(renderer.DrawCalls()) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

// A whole frame (updates, routines, scene change, render) with the renderer plugged into Game.
void BM_GameStepWithSoftwareRenderer(benchmark::State& state) {
    RenderedScene bench;
    if (!bench.Ready(state)) {
        return;
    }
    engine::Game& game = bench.game;
    game.SetRenderer(&*bench.renderer);
    game.Step();
    for (auto _ : state) {
        game.Step();
    }
}
BENCHMARK(BM_GameStepWithSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
