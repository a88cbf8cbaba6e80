/*
 * Drains SDL's event queue, turning input into calls on the game's EventSystem and a close request
 * into Game::Quit. Each Poll first refreshes the pixel scale and the canvas size, so the whole
 * batch of events is mapped with the same numbers. Once the queue is empty, SDL's text input mode
 * is matched to what the event system wants, which the events just handled may have changed.
 */
#include "engine/render/WindowInput.h"

#include "engine/input/EventSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Both Enter keys give the same edit key. A key outside this list gives nullopt, which Poll
// ignores; typed characters come as SDL_TEXTINPUT instead.
std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Enter;
        default:
            return std::nullopt;
    }
}

}  // namespace

WindowInput::WindowInput(RenderTarget& window, Game& game) : _window(window), _game(game) {
    // SDL2 can have text input on once its video system starts, so it is off until Poll finds it
    // wanted.
    SDL_StopTextInput();
}

void WindowInput::Poll() {
    // Mouse positions come in window coordinates; drawing happens in renderer pixels, which
    // differ on high-density displays.
    int windowWidth = 1;
    int windowHeight = 1;
    if (_window.Window()) {
        SDL_GetWindowSize(_window.Window(), &windowWidth, &windowHeight);
    }
    // With a window 800 wide and a target 1600 wide, sx is 2 and a click at x 100 becomes 200. The
    // floor of 1 avoids dividing by zero.
    const float sx =
        static_cast<float>(_window.Width()) / static_cast<float>(std::max(1, windowWidth));
    const float sy =
        static_cast<float>(_window.Height()) / static_cast<float>(std::max(1, windowHeight));
    _game.Canvas().SetWindowSize(_window.Width(), _window.Height());

    EventSystem& events = _game.Events();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                _game.Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    events.PointerDown({event.button.x * sx, event.button.y * sy});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    events.PointerUp({event.button.x * sx, event.button.y * sy});
                }
                break;
            case SDL_MOUSEMOTION:
                events.PointerMove({event.motion.x * sx, event.motion.y * sy});
                break;
            case SDL_TEXTINPUT:
                events.TextInput(event.text.text);
                break;
            case SDL_TEXTEDITING:
                events.TextComposition(event.edit.text);
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    events.Back();
                } else if (auto key = EditKeyOf(event.key.keysym.sym)) {
                    events.KeyDown(*key);
                }
                break;
            default:
                break;
        }
    }
    // SDL is called only when the two states differ, so text input is not restarted on each Poll.
    const bool wanted = events.WantsTextInput();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace engine
