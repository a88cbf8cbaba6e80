#pragma once

#include <array>
#include <functional>
#include <memory>

namespace engine {

class CanvasScaler;
class EventSystem;
class FrameRenderer;
class RoutineScheduler;
class SceneManager;

// Outside work plugged into the frame, run in this order at the start of each frame.
enum class FrameHook {
    HostCallbacks,  // deliver the host application's queued callbacks
    HttpPoll,       // poll HTTP transfers and run their completion handlers
    InputPoll,      // read window events and feed them to the EventSystem
};

// The frame driver: owns the scenes, routines, input and canvas mapping, and runs frames in this
// order: hooks (host callbacks, HTTP, input polling) -> input events -> Start of new components
// -> Update -> routines waiting on time / next frame -> LateUpdate -> scene change -> end-of-frame
// destruction -> render -> end-of-frame routines. Exceptions escaping a component or routine are
// logged and the frame goes on.
class Game {
public:
    // Default step of fixed-clock runs (headless, tests), in seconds.
    static constexpr double kFixedStep = 1.0 / 60.0;

    // A game with an empty scene; becomes the current game (the previous one is restored when
    // this one ends). Resets Time.
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The most recently created game still alive, or nullptr.
    static Game* Current();

    // Scenes, kept objects and destruction.
    SceneManager& Scenes() const { return *_scenes; }
    // Routines of every component.
    RoutineScheduler& Routines() const { return *_routines; }
    // Pointer and text input.
    EventSystem& Events() const { return *_events; }
    // Mapping between the window and the 720x1280 canvas.
    CanvasScaler& Canvas() const { return *_canvas; }

    // Draws each frame with this renderer (nullptr: draw nothing, headless).
    void SetRenderer(FrameRenderer* renderer) { _renderer = renderer; }
    // Runs `action` at the given point of every frame (an empty function removes it).
    void SetHook(FrameHook hook, std::function<void()> action);

    // Runs one frame that took `realSeconds`.
    void Step(double realSeconds = kFixedStep);
    // Runs `frames` frames on a fixed clock (stops early on Quit).
    void RunFixed(int frames, double step = kFixedStep);
    // Runs frames on the real clock, paced to the target frame rate, until Quit or until
    // `maxFrames` frames have run (0: no limit).
    void RunRealtime(int maxFrames = 0);
    // Frames per second RunRealtime aims at (default 60).
    int TargetFrameRate() const { return _targetFrameRate; }
    // Sets the frame rate target (values below 1 are refused).
    void SetTargetFrameRate(int fps);
    // Asks the running loop to stop after the current frame.
    void Quit() { _quitRequested = true; }
    // True once Quit was called.
    bool QuitRequested() const { return _quitRequested; }
    // True while a frame runs.
    bool InFrame() const { return _inFrame; }

private:
    // Runs the hooks in FrameHook order.
    void RunHooks();

    std::unique_ptr<SceneManager> _scenes;        // scenes and kept objects
    std::unique_ptr<RoutineScheduler> _routines;  // every component's routines
    std::unique_ptr<CanvasScaler> _canvas;        // window to canvas mapping
    std::unique_ptr<EventSystem> _events;         // input routing
    FrameRenderer* _renderer = nullptr;           // draws frames (none headless)
    std::array<std::function<void()>, 3> _hooks;  // by FrameHook
    Game* _previous = nullptr;                    // the current game before this one
    int _targetFrameRate = 60;                    // frames per second of RunRealtime
    bool _quitRequested = false;                  // Quit() called
    bool _inFrame = false;                        // Step() running
};

}  // namespace engine
