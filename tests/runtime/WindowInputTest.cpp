/*
 * Checks the path from SDL's event queue to the game and its UI. Tests push mouse, text and quit
 * events into SDL, and Poll moves them from there to the game. Clicks and text then need a
 * Dispatch to reach buttons and input fields, so the two calls must come in that order before a
 * result is checked. Poll also works the other way, switching SDL's text input on or off to match
 * the selected field. The last test opens a window without the fixture to see how a missing
 * display is reported.
 */
#include "engine/input/EventSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WindowInput.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// A real SDL window on SDL's off-screen video driver, fed by WindowInput.
class WindowInputTest : public testing::Test {
protected:
    // The variables must be set before CreateWindow, because SDL reads them when it starts its
    // video system and makes a renderer.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // No GPU driver libraries: they keep allocations the leak checker would report.
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::string error;
        _window = engine::RenderTarget::CreateWindow("test", 720, 1280, error);
        ASSERT_NE(_window, nullptr) << error;
        _input = std::make_unique<engine::WindowInput>(*_window, _game);
    }
    void TearDown() override {
        // The input goes first, since it was built on the window.
        _input.reset();
        _window.reset();
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_RENDER_DRIVER");
        ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
    void PushMouse(Uint32 type, engine::Vec2 at) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union: the type decides which member the reader looks at, so the
        // coordinates go into that one.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        SDL_PushEvent(&event);
    }
    void PushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The zeroed event and the - 1 keep a closing zero byte; text longer than the buffer is
        // cut.
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }
    // An object filling a quarter of the canvas around its centre.
    engine::GameObject* Centred(const char* name) {
        engine::GameObject* object = _game.Scenes().Active().CreateObject(name);
        object->Transform().sizeDelta = {360, 640};
        object->AddComponent<engine::Image>();
        return object;
    }

    engine::Game _game;
    std::unique_ptr<engine::RenderTarget> _window;
    std::unique_ptr<engine::WindowInput> _input;
};

TEST_F(WindowInputTest, MouseClicksReachTheButtonUnderThePointer) {
    int clicks = 0;
    Centred("Button")->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    _input->Poll();
    // The canvas must know the window's size before the clicks, as window pixels are turned into
    // canvas points with it.
    EXPECT_EQ(_game.Canvas().WindowWidth(), _window->Width());
    const engine::Vec2 centre{_window->Width() / 2.0f, _window->Height() / 2.0f};
    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    PushMouse(SDL_MOUSEBUTTONUP, centre);
    _input->Poll();
    _game.Events().Dispatch();
    EXPECT_EQ(clicks, 1);

    // A click in the canvas's corner misses the button.
    PushMouse(SDL_MOUSEBUTTONDOWN, {2, centre.y});
    PushMouse(SDL_MOUSEBUTTONUP, {2, centre.y});
    _input->Poll();
    _game.Events().Dispatch();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, TypedTextGoesToTheSelectedFieldWhileTextInputIsOn) {
    engine::GameObject* object = Centred("Name");
    auto* label = object->CreateChild("Text")->AddComponent<engine::Text>();
    // Inactive while the field is added, so that its label is set before the field becomes active.
    object->SetActive(false);
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = label;
    object->SetActive(true);
    _input->Poll();
    EXPECT_FALSE(SDL_IsTextInputActive());

    _game.Events().Click(*object);
    _game.Events().Dispatch();
    // The Dispatch above selects the field; this Poll sees that and starts SDL's text input.
    _input->Poll();
    EXPECT_TRUE(SDL_IsTextInputActive());
    PushText("中文");
    PushText("ab");
    _input->Poll();
    _game.Events().Dispatch();
    EXPECT_EQ(field->Content(), "中文ab");

    _game.Events().SetSelected(nullptr);
    _input->Poll();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowInputTest, ClosingTheWindowAsksTheGameToQuit) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    // Pushing the event changes nothing yet; the request appears once Poll has read the queue.
    EXPECT_FALSE(_game.QuitRequested());
    _input->Poll();
    EXPECT_TRUE(_game.QuitRequested());
}

TEST(WindowTargetTest, NoDisplayIsReportedWhenOnlyAnInvisibleDriverWorks) {
    const char* display = std::getenv("DISPLAY");
    // Copied, because the pointer from getenv may no longer be valid after unsetenv.
    const std::string saved = display ? display : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    std::string error;
    auto window = engine::RenderTarget::CreateWindow("test", 720, 1280, error);
    // Put back before the checks, so that a skip or a failure can't leave later tests without
    // DISPLAY.
    if (!saved.empty()) {
        ::setenv("DISPLAY", saved.c_str(), 1);
    }
    if (window) {
        // A real display was reached another way (Wayland, a console): fine, unless SDL only
        // fell back to a driver that shows nothing.
        const std::string driver = SDL_GetCurrentVideoDriver();
        EXPECT_NE(driver, "offscreen");
        EXPECT_NE(driver, "dummy");
        GTEST_SKIP() << "a display is reachable through " << driver;
    }
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
