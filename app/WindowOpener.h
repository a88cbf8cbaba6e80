#pragma once

#include "engine/render/RenderTarget.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace zeph {

// Opens the game's window on a thread of its own. Connecting to the display and making the
// window take tens of milliseconds, most of them spent waiting for the display server; meanwhile
// the caller loads the player's data and builds the first scene. Until Take has returned nothing
// else may call SDL's video functions (SDL's subsystems start on one thread at a time).
class WindowOpener {
public:
    // Starts opening a window titled `title` showing a canvas of this size.
    WindowOpener(std::string title, int canvasWidth, int canvasHeight);
    // Waits for the thread; a window not taken is closed.
    ~WindowOpener();
    WindowOpener(const WindowOpener&) = delete;
    WindowOpener& operator=(const WindowOpener&) = delete;

    // True once the thread is done (the window open, or known not to open).
    bool Ready() const { return _ready; }
    // Waits until the window is open and hands it over (once); nullptr and the reason in `error`
    // when none could be opened.
    std::unique_ptr<engine::RenderTarget> Take(std::string& error);

private:
    // Opens the window (runs on the thread).
    void Open(const std::string& title, int canvasWidth, int canvasHeight);

    std::unique_ptr<engine::RenderTarget> _window;  // the window, until taken
    std::string _error;                             // why no window opened
    std::atomic<bool> _ready = false;               // Open has returned
    std::thread _thread;                            // runs Open
};

}  // namespace zeph
