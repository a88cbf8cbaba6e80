#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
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

// Where frames are drawn: a window on the display, or an image in memory drawn by SDL's software
// renderer (works without any display: tests, screenshots, headless runs).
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

    // The SDL renderer drawing into this target.
    SDL_Renderer* Renderer() const { return _renderer; }
    // The window, or nullptr for an in-memory target.
    SDL_Window* Window() const { return _window; }
    // Current width of the drawing area in pixels.
    int Width() const;
    // Current height of the drawing area in pixels.
    int Height() const;
    // The pixel format textures are best made in: one with alpha and the target's own order of
    // colours, so that copying them needs no conversion.
    std::uint32_t TextureFormat() const;

    // Shows the frame drawn (windows); nothing for an in-memory target.
    void Present();
    // The colour of one pixel of the frame drawn (for a window: before Present); transparent
    // black outside the target.
    Pixel PixelAt(int x, int y) const;
    // Writes the frame drawn (for a window: before Present) as a PNG file; false (and a logged
    // error) on failure.
    bool SavePng(const std::filesystem::path& file) const;
    // Compares the frame drawn (for a window: before Present) with a PNG image of the same size,
    // pixel by pixel; nullopt (and a logged error) when the image cannot be read or its size
    // differs.
    std::optional<FrameDifference> DifferenceFrom(const std::filesystem::path& png,
                                                  int threshold) const;

private:
    // Takes ownership of what the factories made.
    RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    // A copy of the frame drawn as an RGBA32 surface (the caller frees it); nullptr on failure.
    SDL_Surface* ReadFrame() const;

    SDL_Window* _window = nullptr;      // the window, or nullptr for an in-memory target
    SDL_Surface* _surface = nullptr;    // the image of an in-memory target
    SDL_Renderer* _renderer = nullptr;  // draws into the window or the image
};

}  // namespace engine
