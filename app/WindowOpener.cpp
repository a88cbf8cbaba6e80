#include "WindowOpener.h"

#include <SDL2/SDL.h>

#include <utility>

namespace zeph {

WindowOpener::WindowOpener(std::string title, int canvasWidth, int canvasHeight)
    : _thread([this, title = std::move(title), canvasWidth, canvasHeight] {
          Open(title, canvasWidth, canvasHeight);
          _ready = true;
          // SDL keeps its error text per thread and frees it only for threads it started.
          SDL_TLSCleanup();
      }) {}

WindowOpener::~WindowOpener() {
    if (_thread.joinable()) {
        _thread.join();
    }
}

void WindowOpener::Open(const std::string& title, int canvasWidth, int canvasHeight) {
    _window = engine::RenderTarget::CreateWindow(title, canvasWidth, canvasHeight, _error);
}

std::unique_ptr<engine::RenderTarget> WindowOpener::Take(std::string& error) {
    if (_thread.joinable()) {
        _thread.join();
    }
    error = _error;
    return std::move(_window);
}

}  // namespace zeph
