// One frame of the main scene with every cell of the grid holding a hero (and every battle slot
// showing one): headless, and drawn with the software renderer at 720x1280.
#include "FullGridScene.h"

#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"

#include <benchmark/benchmark.h>

namespace {

using FullGrid = zeph_bench::FullGridScene;

void BM_MainSceneFrameHeadless(benchmark::State& state) {
    FullGrid scene;
    for (auto _ : state) {
        scene.game->Step();
    }
}
BENCHMARK(BM_MainSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameSoftwareRenderer(benchmark::State& state) {
    FullGrid scene;
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    if (!target) {
        state.SkipWithError("no software render target");
        return;
    }
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    scene.game->SetRenderer(&renderer);
    for (auto _ : state) {
        scene.game->Step();
    }
    scene.game->SetRenderer(nullptr);
}
BENCHMARK(BM_MainSceneFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
