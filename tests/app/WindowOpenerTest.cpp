// Opening the window on a thread of its own: the window is handed over whole and draws on the
// thread that takes it; a display that cannot be reached gives the reason.
#include "app/WindowOpener.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace zeph {
namespace {

// Points SDL at a video driver for the scope of a test.
class VideoDriver {
public:
    explicit VideoDriver(const char* name) {
        ::setenv("SDL_VIDEODRIVER", name, 1);
        // No GPU driver libraries: they keep allocations the leak checker would report.
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    ~VideoDriver() {
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_RENDER_DRIVER");
        ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
};

TEST(WindowOpenerTest, TheWindowOpenedOnTheThreadDrawsOnTheOneThatTakesIt) {
    const VideoDriver driver("offscreen");
    WindowOpener opening("test", 720, 1280);
    for (int wait = 0; wait < 5000 && !opening.Ready(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(opening.Ready());
    std::string error;
    std::unique_ptr<engine::RenderTarget> window = opening.Take(error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_GT(window->Width(), 0);
    bool kept = false;
    const engine::FramePixels frame = window->Frame(kept);
    ASSERT_NE(frame.pixels, nullptr);
    for (int y = 0; y < frame.height; ++y) {
        std::fill_n(frame.pixels + y * frame.stride, frame.width, 0xFFC8280Au);
    }
    const engine::Pixel pixel = window->PixelAt(window->Width() / 2, window->Height() / 2);
    EXPECT_EQ(pixel.r, 200);
    EXPECT_EQ(pixel.g, 40);
    EXPECT_EQ(pixel.b, 10);
    std::string again;
    EXPECT_EQ(opening.Take(again), nullptr) << "handed over once";
}

TEST(WindowOpenerTest, ADriverThatCannotOpenGivesTheReason) {
    const VideoDriver driver("no-such-driver");
    WindowOpener opening("test", 720, 1280);
    std::string error;
    EXPECT_EQ(opening.Take(error), nullptr);
    EXPECT_TRUE(opening.Ready());
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

// A window nobody takes is closed with the opener.
TEST(WindowOpenerTest, AWindowNotTakenIsClosedWithTheOpener) {
    const VideoDriver driver("offscreen");
    { WindowOpener opening("test", 720, 1280); }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace zeph
