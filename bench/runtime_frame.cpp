// Frame cost of the headless runtime: 500 active UI objects (images, texts, buttons and a
// per-frame component), stepped on the fixed clock; plus a raycast and a placement pass over them.
#include "engine/input/EventSystem.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kObjects = 500;

// A per-frame behaviour, as counters and timers in the game have.
struct Ticker : engine::Component {
    float elapsed = 0;
    void Update(float dt) override { elapsed += dt; }
};

// A canvas of 50 rows of 10 cells; every cell has an image, every second one a label and a
// button, every fifth one a ticker.
struct Board {
    engine::Game game;
    Board() {
        engine::GameObject* canvas = game.Scenes().Active().CreateObject("Canvas");
        canvas->Transform().anchorMin = {0, 0};
        canvas->Transform().anchorMax = {1, 1};
        canvas->Transform().sizeDelta = {0, 0};
        for (int i = 0; i < kObjects; ++i) {
            engine::GameObject* cell = canvas->CreateChild(std::to_string(i));
            cell->SetTag("cell");
            cell->Transform().anchorMin = cell->Transform().anchorMax = {0, 0};
            cell->Transform().anchoredPosition = {36.0f + 72 * (i % 10), 12.0f + 25 * (i / 10)};
            cell->Transform().sizeDelta = {70, 24};
            cell->AddComponent<engine::Image>()->sprite = "cell";
            if (i % 2 == 0) {
                cell->AddComponent<engine::Text>()->text = "Lv." + std::to_string(i);
                cell->AddComponent<engine::Button>();
            }
            if (i % 5 == 0) {
                cell->AddComponent<Ticker>();
            }
        }
        game.Step();  // Start everything once
    }
};

void BM_HeadlessFrame500(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.game.Step();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_HeadlessFrame500);

void BM_Raycast500(benchmark::State& state) {
    Board board;
    const engine::Vec2 point{400, 700};
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.game.Events().RaycastTop(point));
    }
}
BENCHMARK(BM_Raycast500);

void BM_CanvasRects500(benchmark::State& state) {
    Board board;
    const engine::GameObject& canvas = *board.game.Scenes().Active().Roots().front();
    for (auto _ : state) {
        float sum = 0;
        for (const auto& child : canvas.Children()) {
            sum += child->Transform().CanvasRect().x;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CanvasRects500);

}  // namespace
