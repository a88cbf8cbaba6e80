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
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Cannot create the frame image: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(nullptr, surface, nullptr));
}

std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(std::string_view title, int canvasWidth,
                                                         int canvasHeight, std::string& error) {
    auto fail = [&](std::string reason) -> std::unique_ptr<RenderTarget> {
        error = std::move(reason);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("no display (SDL video: ") + SDL_GetError() + ")");
    }
    if (OnlyInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no display (neither X11 nor Wayland is reachable)");
    }
    const SDL_Point size = FittedWindowSize(canvasWidth, canvasHeight);
    SDL_Window* window =
        SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::string reason = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    SDL_Renderer* renderer =
        AcceleratedRendererExpected()
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) {
        // Frames are drawn straight into the window's surface (shared memory on X11), not into
        // an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (!shown) {
            std::string reason = std::string("cannot draw into the window: ") + SDL_GetError();
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return fail(reason);
        }
        // The first draw into a new surface maps its memory page by page; clearing it here does
        // that while the window opens (on the caller's thread) instead of in the first frame.
        std::memset(shown->pixels, 0, static_cast<std::size_t>(shown->pitch) * shown->h);
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(window, nullptr, renderer));
}

RenderTarget::RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : _window(window), _surface(surface), _renderer(renderer) {}

RenderTarget::~RenderTarget() {
    if (_texture) {
        SDL_DestroyTexture(_texture);
    }
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int RenderTarget::Width() const {
    if (_renderer) {
        int w = 0;
        SDL_GetRendererOutputSize(_renderer, &w, nullptr);
        return w;
    }
    const SDL_Surface* drawn = _window ? SDL_GetWindowSurface(_window) : _surface;
    return drawn ? drawn->w : 0;
}

int RenderTarget::Height() const {
    if (_renderer) {
        int h = 0;
        SDL_GetRendererOutputSize(_renderer, nullptr, &h);
        return h;
    }
    const SDL_Surface* drawn = _window ? SDL_GetWindowSurface(_window) : _surface;
    return drawn ? drawn->h : 0;
}

namespace {

// True when a surface's pixels are 32-bit words 0x..RRGGBB, as frames are composed.
bool Argb(const SDL_Surface* surface) {
    return surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00ff0000 &&
           surface->format->Gmask == 0x0000ff00 && surface->format->Bmask == 0x000000ff;
}

}  // namespace

SDL_Surface* RenderTarget::Drawn() const {
    if (_window && !_renderer) {
        SDL_Surface* shown = SDL_GetWindowSurface(_window);
        return Argb(shown) ? shown : _surface;
    }
    return _surface;
}

FramePixels RenderTarget::Frame(bool& kept) {
    // A frame of our own, when the window is shown through a texture (which follows the
    // window's drawing size) or its surface holds pixels of another layout (blitted to it).
    SDL_Surface* shown = _window && !_renderer ? SDL_GetWindowSurface(_window) : nullptr;
    const bool own = _renderer || (shown && !Argb(shown));
    const int width = Width();
    const int height = Height();
    if (own && (!_surface || _surface->w != width || _surface->h != height)) {
        if (_surface) {
            SDL_FreeSurface(_surface);
        }
        if (_texture) {
            SDL_DestroyTexture(_texture);
            _texture = nullptr;
        }
        _surface = width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(
                                                 0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                                           : nullptr;
        if (_surface) {
            SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE);
        }
        if (_surface && _renderer) {
            _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
        }
        if (!_surface || (_renderer && !_texture)) {
            Log::Error(std::string("Cannot make the frame: ") + SDL_GetError());
        }
    }
    SDL_Surface* drawn = Drawn();
    kept = drawn && drawn == _lastDrawn;
    _lastDrawn = drawn;
    if (!drawn) {
        return {};
    }
    return {static_cast<std::uint32_t*>(drawn->pixels), drawn->pitch / 4, drawn->w, drawn->h};
}

void RenderTarget::Present(std::span<const SDL_Rect> changed) {
    if (_renderer && _texture && _surface) {
        for (const SDL_Rect& rect : changed) {
            const auto* first = static_cast<const std::uint8_t*>(_surface->pixels) +
                                rect.y * _surface->pitch + rect.x * 4;
            SDL_UpdateTexture(_texture, &rect, first, _surface->pitch);
        }
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
    } else if (_window && !_renderer) {
        SDL_Surface* shown = SDL_GetWindowSurface(_window);
        if (shown && _surface && shown != Drawn()) {
            SDL_BlitSurface(_surface, nullptr, shown, nullptr);
        }
        // The whole surface is shown: parts the window had hidden are shown again too.
        SDL_UpdateWindowSurface(_window);
    }
}

SDL_Surface* RenderTarget::ReadFrame() const {
    const SDL_Surface* drawn = Drawn();
    if (!drawn) {
        return nullptr;
    }
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, drawn->w, drawn->h, 32, SDL_PIXELFORMAT_RGBA32);
    // The frame is opaque: its alpha byte, unused in a window's surface, is read as full.
    if (frame &&
        SDL_ConvertPixels(drawn->w, drawn->h, SDL_PIXELFORMAT_RGB888, drawn->pixels, drawn->pitch,
                          SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

Pixel RenderTarget::PixelAt(int x, int y) const {
    const SDL_Surface* drawn = Drawn();
    Pixel pixel;
    if (drawn && x >= 0 && y >= 0 && x < drawn->w && y < drawn->h) {
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        std::uint32_t value = 0;
        std::memcpy(&value, row + x * 4, sizeof value);
        pixel = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value), 255};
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
