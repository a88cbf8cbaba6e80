/*
 * Drives the frame loop: Step advances Time, runs the hooks and input, then takes the active scene
 * and the kept objects through Start, Update, timed routines and LateUpdate before scene changes,
 * destruction and drawing. RunFixed and RunRealtime only decide how often Step runs and with what
 * time. Game objects form a chain through g_current and _previous, which lets a nested game hand
 * the current role back when it ends.
 */
#include "engine/scene/Game.h"

#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/FrameRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasScaler.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

namespace engine {

namespace {

Game* g_current = nullptr;

// Runs outside work plugged into the frame; an escaping exception is logged.
void RunGuarded(const char* what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    }
}

}  // namespace

// The EventSystem is built from the scenes and the canvas, so both members must stay declared
// before _events.
Game::Game()
    : _scenes(std::make_unique<SceneManager>(*this)),
      _routines(std::make_unique<RoutineScheduler>()),
      _canvas(std::make_unique<CanvasScaler>()),
      _events(std::make_unique<EventSystem>(*_scenes, *_canvas)) {
    _previous = g_current;
    g_current = this;
    Time::Reset();
}

Game::~Game() {
    // Scenes go first: their teardown stops routines, which needs the scheduler.
    _scenes.reset();
    _routines->Clear();
    if (g_current == this) {
        g_current = _previous;
    }
}

Game* Game::Current() {
    return g_current;
}

void Game::SetHook(FrameHook hook, std::function<void()> action) {
    _hooks[static_cast<std::size_t>(hook)] = std::move(action);
}

void Game::SetTargetFrameRate(int fps) {
    // Keeps 1.0 / _targetFrameRate in RunRealtime finite and positive.
    if (fps >= 1) {
        _targetFrameRate = fps;
    }
}

void Game::RunHooks() {
    // Indexed like _hooks, so the names, the FrameHook values and the array size must change
    // together.
    static constexpr const char* kNames[] = {"Host callbacks", "HTTP poll", "Input poll"};
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i]) {
            RunGuarded(kNames[i], _hooks[i]);
        }
    }
}

void Game::Step(double realSeconds) {
    // A hook or component calling Step would start a second set of passes in the middle of this
    // one.
    if (_inFrame) {
        Log::Error("Game::Step called from inside a frame; ignored");
        return;
    }
    _inFrame = true;
    Time::BeginFrame(realSeconds);
    RunHooks();
    _events->Dispatch();
    const std::vector<GameObject*> roots = {&_scenes->Active().RootObject(),
                                            &_scenes->Kept().RootObject()};
    Lifecycle::RunStart(roots);
    Lifecycle::RunUpdate(roots, Time::DeltaTime());
    _routines->ResumeTimed();
    Lifecycle::RunLateUpdate(roots, Time::DeltaTime());
    // The passes above hold raw root pointers, so the scene change waits until they have finished
    // with them.
    _scenes->ApplyPendingLoad();
    // Runs before rendering, so objects destroyed during the frame are gone when it is drawn.
    _scenes->FlushDestroyed();
    if (_renderer) {
        RunGuarded("Rendering", [this] { _renderer->Render(*_scenes); });
    }
    _routines->ResumeEndOfFrame();
    _inFrame = false;
}

void Game::RunFixed(int frames, double step) {
    // Quit is tested between frames, so the frame that asked for it still completes.
    for (int i = 0; i < frames && !_quitRequested; ++i) {
        Step(step);
    }
}

void Game::RunRealtime(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !_quitRequested && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        const auto start = Clock::now();
        const double elapsed = std::chrono::duration<double>(start - last).count();
        last = start;
        // Almost no time has passed on the first frame, so it gets the fixed step instead.
        Step(frame == 0 ? kFixedStep : elapsed);
        // Counted from the start of the frame, so work uses up part of the wait: at 60 fps a frame
        // that worked 10 ms sleeps about 6.7 ms. After an overrun the deadline has passed and
        // sleep_until returns at once.
        const auto next = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / _targetFrameRate));
        std::this_thread::sleep_until(next);
    }
}

}  // namespace engine
