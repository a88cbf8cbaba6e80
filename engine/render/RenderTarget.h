#pragma once

#include "engine/render/FramePixels.h"

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// One pixel read back from a target.
struct Pixel {
    std::uint8_t r = 0;  // red
    std::uint8_t g = 0;  // green
    std::uint8_t b = 0;  // blue
    std::uint8_t a = 0;  // alpha
};

// How far a drawn frame is from a stored image.
struct FrameDifference {
    double meanDifference = 0;  // mean absolute difference of the colour channels, 0 to 255
    int pixelsOff = 0;          // pixels with a colour channel off by more than the threshold
    int pixels = 0;             // pixels compared
};

// Where frames are drawn: a window on the display, or an image in memory (works without any
// display: tests, screenshots, headless runs). Frames are composed in ARGB pixels of our own
// (FramePixels): an in-memory image's, a window's surface (shared memory on X11), or, where a
// graphics device draws the window, a frame uploaded to one texture when it is shown (the
// changed parts of it).
class RenderTarget {
public:
    // An in-memory image of this size in pixels; nullptr (and a logged error) when SDL fails.
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    // A resizable window showing a canvas of this size, scaled down to fit the display. nullptr
    // and the reason in `error` when no display is available (no video driver, or only SDL's
    // off-screen and dummy drivers while SDL_VIDEODRIVER does not ask for them).
    static std::unique_ptr<RenderTarget> CreateWindow(std::string_view title, int canvasWidth,
                                                      int canvasHeight, std::string& error);

    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // The window, or nullptr for an in-memory target.
    SDL_Window* Window() const { return _window; }
    // Current width of the drawing area in pixels.
    int Width() const;
    // Current height of the drawing area in pixels.
    int Height() const;

    // The pixels to draw the next frame into, at the target's current size; `kept` tells whether
    // they still hold the frame drawn last. Empty (no pixels) when the target cannot be drawn.
    FramePixels Frame(bool& kept);
    // Shows the frame drawn (windows), of which the parts `changed` differ from the frame shown
    // before; nothing for an in-memory target.
    void Present(std::span<const SDL_Rect> changed);
    // The colour of one pixel of the frame drawn; transparent black outside the target.
    Pixel PixelAt(int x, int y) const;
    // Writes the frame drawn as a PNG file; false (and a logged error) on failure.
    bool SavePng(const std::filesystem::path& file) const;
    // Compares the frame drawn with a PNG image of the same size, pixel by pixel; nullopt (and a
    // logged error) when the image cannot be read or its size differs.
    std::optional<FrameDifference> DifferenceFrom(const std::filesystem::path& png,
                                                  int threshold) const;

private:
    // Takes ownership of what the factories made.
    RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    // The surface frames are drawn into now: the in-memory image, the window's surface, or a
    // frame of our own uploaded to the window's texture or blitted to a window surface of
    // another pixel layout; nullptr when there is none.
    SDL_Surface* Drawn() const;
    // A copy of the frame drawn as an RGBA32 surface (the caller frees it); nullptr on failure.
    SDL_Surface* ReadFrame() const;

    SDL_Window* _window = nullptr;      // the window, or nullptr for an in-memory target
    SDL_Surface* _surface = nullptr;    // the in-memory image, or the frame of our own
    SDL_Renderer* _renderer = nullptr;  // shows the frame in a window a graphics device draws
    SDL_Texture* _texture = nullptr;    // the frame's texture on that renderer
    SDL_Surface* _lastDrawn = nullptr;  // the surface of the last frame drawn
};

}  // namespace engine
