#pragma once

namespace engine {

class Game;
class RenderTarget;

// Reads the window's events once per frame and hands them to the game: the left mouse button and
// motion (touch arrives as mouse events) as pointer input in window pixels, typed and composed
// text and editing keys for the selected input field, the window's size for the canvas mapping,
// and closing the window (or Ctrl+C) as a request to quit. Text input is switched on only while
// an input field wants it.
class WindowInput {
public:
    // Feeds `game` from the events of `window` (both must outlive this object).
    WindowInput(RenderTarget& window, Game& game);

    // Handles every pending event.
    void Poll();

private:
    RenderTarget& _window;  // the window whose events are read
    Game& _game;            // the game receiving them
};

}  // namespace engine
