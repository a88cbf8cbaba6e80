/*
 * Makes the place frames are drawn to and reads finished frames back. The two factories pair an
 * SDL renderer with either a window or a surface in memory, so exactly one of `_window` and
 * `_surface` is set, and the methods choose their path by that. Reading back flushes SDL's queued
 * drawing first, then works on the surface or on a copy of the window's pixels. A window target
 * also holds one reference to SDL's video subsystem, which its destructor gives back.
 */
#include "engine/render/RenderTarget.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// True when SDL only found a driver that shows nothing, without being asked for it.
bool OnlyInvisibleDriver() {
    // SDL names a driver only once video is initialised, so CreateWindow calls this after
    // SDL_InitSubSystem. The mere presence of SDL_VIDEODRIVER counts as asking, whatever its
    // value.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    const bool invisible = name == "offscreen" || name == "dummy";
    return invisible && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

// The window size: the canvas scaled down (never up) to 90% of the display's usable area.
SDL_Point FittedWindowSize(int canvasWidth, int canvasHeight) {
    SDL_Rect usable{0, 0, canvasWidth, canvasHeight};
    // When the display gives no usable area, the canvas size is used unscaled.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {canvasWidth, canvasHeight};
    }
    // One factor for both sides keeps the canvas's proportions. A 1920x1080 canvas on a usable
    // area of 1366x768 gets the smaller of 0.6403 and 0.64, which makes a window of 1228x691.
    const double scale =
        std::min({1.0, 0.9 * usable.w / canvasWidth, 0.9 * usable.h / canvasHeight});
    return {std::max(1, static_cast<int>(canvasWidth * scale)),
            std::max(1, static_cast<int>(canvasHeight * scale))};
}

// True unless the display is known to have no graphics device behind it. On the Linux desktop
// (X11, Wayland) OpenGL without a GPU is Mesa's software rasteriser: it draws no faster than
// SDL's software renderer yet takes about 100 ms and 60 MB to start. A GPU shows itself as a DRM
// render node, or as the control device of NVIDIA's own driver. A renderer asked for through
// SDL_RENDER_DRIVER is always tried.
bool AcceleratedRendererExpected() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    // Drivers other than X11 and Wayland are taken to be accelerated without looking at devices.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || (name != "x11" && name != "wayland")) {
        return true;
    }
    // With an error code, a /dev/dri that cannot be opened gives an empty loop instead of an
    // exception, and the check after it decides.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Render target size must be positive");
        return nullptr;
    }
    // ARGB8888, the layout of window surfaces: SDL's software renderer has dedicated blitters
    // for tinted and scaled copies onto it, while onto RGBA32 it takes a generic per-pixel path
    // several times slower. Frames are read back as RGBA32.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Cannot create the frame image: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer draws into the surface without owning it, so the surface must outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<RenderTarget>(new RenderTarget(nullptr, surface, renderer));
}

std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(std::string_view title, int canvasWidth,
                                                         int canvasHeight, std::string& error) {
    auto fail = [&](std::string reason) -> std::unique_ptr<RenderTarget> {
        error = std::move(reason);
        return nullptr;
    };
    // SDL counts these initialisations. Each failure below undoes this one with a matching quit,
    // and on success the destructor does it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("no display (SDL video: ") + SDL_GetError() + ")");
    }
    if (OnlyInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no display (neither X11 nor Wayland is reachable)");
    }
    const SDL_Point size = FittedWindowSize(canvasWidth, canvasHeight);
    // A string_view need not end in a null character, so the title is copied into a string first.
    SDL_Window* window =
        SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (!window) {
        // The reason is put together before the clean-up, since later SDL calls may replace SDL's
        // error text.
        std::string reason = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    // Null stands both for an accelerated renderer that was not expected and for one that could
    // not be made; either way the software renderer is tried next. With vsync, presenting waits
    // for the display's refresh.
    SDL_Renderer* renderer = AcceleratedRendererExpected()
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (!renderer) {
        // Frames go straight to the window (shared memory on X11), not through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::string reason = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(window, nullptr, renderer));
}

RenderTarget::RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : _window(window), _surface(surface), _renderer(renderer) {}

RenderTarget::~RenderTarget() {
    // The renderer goes first because it draws into the surface or window freed after it. The
    // video subsystem is released last, once the window is gone.
    SDL_DestroyRenderer(_renderer);
    if (_surface) {
        SDL_FreeSurface(_surface);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int RenderTarget::Width() const {
    int w = 0;
    int h = 0;
    // Asked anew on each call, so the answer follows a window being resized.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int RenderTarget::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

std::uint32_t RenderTarget::TextureFormat() const {
    const std::uint32_t format =
        _surface ? _surface->format->format : SDL_GetWindowPixelFormat(_window);
    // Only the two layouts with red in the low bits choose ABGR. The rest, including an unknown
    // window format, get ARGB, which is also the layout of the in-memory surface.
    const bool redInLowBits =
        format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
    return redInLowBits ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

void RenderTarget::Present() {
    if (_window) {
        SDL_RenderPresent(_renderer);
    }
}

SDL_Surface* RenderTarget::ReadFrame() const {
    // SDL batches drawing commands, so without the flush the latest ones could be missing from the
    // pixels.
    SDL_RenderFlush(_renderer);
    if (_surface) {
        // This path also returns a fresh surface, so the caller frees the result in both cases and
        // never touches `_surface`.
        return SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (frame && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                                      frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

Pixel RenderTarget::PixelAt(int x, int y) const {
    SDL_RenderFlush(_renderer);
    SDL_Surface* source = _surface;
    SDL_Surface* copy = nullptr;
    if (!source) {
        // For a window, each call copies the whole frame to look at one pixel, which is costly in
        // a loop. An in-memory target is read in place.
        copy = ReadFrame();
        source = copy;
    }
    Pixel pixel;
    // Coordinates outside the frame, or a failed copy, leave `pixel` at its zero defaults.
    if (source && x >= 0 && y >= 0 && x < source->w && y < source->h) {
        const auto* row = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        std::uint32_t value = 0;
        // Both possible sources have four bytes a pixel but order them differently, so the value
        // is unpacked through the source's own format.
        std::memcpy(&value, row + x * 4, sizeof value);
        SDL_GetRGBA(value, source->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
    }
    if (copy) {
        SDL_FreeSurface(copy);
    }
    return pixel;
}

bool RenderTarget::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* frame = ReadFrame();
    if (!frame) {
        Log::Error(std::string("Cannot read the frame for the screenshot: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(frame, file.string().c_str()) == 0;
    if (!saved) {
        Log::Error("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    }
    SDL_FreeSurface(frame);
    return saved;
}

std::optional<FrameDifference> RenderTarget::DifferenceFrom(const std::filesystem::path& png,
                                                            int threshold) const {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    // Both images are brought to RGBA32, so that equal offsets mean equal channels in the loop
    // below.
    SDL_Surface* stored =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // SDL_FreeSurface ignores null, so neither this call nor the two at the end need a check.
    SDL_FreeSurface(loaded);
    SDL_Surface* frame = stored ? ReadFrame() : nullptr;
    std::optional<FrameDifference> result;
    if (!stored) {
        Log::Error("Cannot read the image " + png.string() + ": " + IMG_GetError());
    } else if (!frame || frame->w != stored->w || frame->h != stored->h) {
        Log::Error("The frame and the image " + png.string() + " differ in size");
    } else {
        result = FrameDifference{};
        // A pixel adds up to 765, so a 32-bit sum could overflow after about 2.8 million pixels.
        std::int64_t total = 0;
        for (int y = 0; y < frame->h; ++y) {
            const auto* a = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
            const auto* b = static_cast<const std::uint8_t*>(stored->pixels) + y * stored->pitch;
            // `x` counts bytes, four to a pixel, and the inner loop leaves alpha out. For (10, 20,
            // 30) against (12, 20, 25) the total grows by 7 and `worst` is 5, so the pixel is off
            // at threshold 4 but not at 5.
            for (int x = 0; x < frame->w * 4; x += 4) {
                int worst = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(a[x + c] - b[x + c]);
                    total += d;
                    worst = std::max(worst, d);
                }
                result->pixelsOff += worst > threshold ? 1 : 0;
            }
        }
        result->pixels = frame->w * frame->h;
        // Three channels were summed for each pixel, hence the factor 3.
        result->meanDifference = static_cast<double>(total) / (3.0 * result->pixels);
    }
    SDL_FreeSurface(frame);
    SDL_FreeSurface(stored);
    return result;
}

}  // namespace engine
