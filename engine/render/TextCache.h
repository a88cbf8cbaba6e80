#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/FontLocator.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// How the lines of a wrapped text line up with each other.
enum class LineAlign { Left, Center, Right };

// A text drawn once into a picture in its colour (alpha is applied when it is drawn).
struct TextTexture {
    ArgbImage image;               // glyphs in the text's colour on transparent pixels
    int width = 0;                 // width in pixels
    int height = 0;                // height in pixels
    std::uint64_t generation = 0;  // tells it from pictures made later (TextureGeneration)
};

// The part of a text's texture its glyphs cover, in pixels from the texture's top-left corner.
struct TextInk {
    int x = 0;       // left edge of the leftmost glyph pixel
    int y = 0;       // top edge of the topmost glyph pixel
    int width = 0;   // width up to the rightmost glyph pixel
    int height = 0;  // height down to the lowest glyph pixel
};

// What a text texture is made of; equal keys share one texture.
struct TextKey {
    std::string text;                   // UTF-8
    int pixelSize = 0;                  // font size in pixels
    int wrapWidth = 0;                  // line width in pixels; 0 breaks at line breaks only
    LineAlign align = LineAlign::Left;  // alignment of wrapped lines
    std::array<std::uint8_t, 3> colour{255, 255, 255};  // red, green and blue of the glyphs

    auto operator<=>(const TextKey&) const = default;
};

// Draws UTF-8 texts (CJK included) with one font into pictures and keeps them for reuse. Texts
// not asked for during the last frames are dropped, so changing counters do not pile up. The
// glyphs are drawn in their colour, so that copying them needs no tint but their alpha.
class TextCache {
public:
    // Frames an unused text is kept.
    static constexpr int kKeepFrames = 120;

    // Uses this font.
    explicit TextCache(FontFile font);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of a text; nullptr for an empty text, a size below 1, or when the font fails
    // (logged once).
    const TextTexture* Get(const TextKey& key);
    // Where the glyphs of a text lie in its picture (the picture of a wrapped text is as wide as
    // its wrap width, whatever its lines' widths): the text is drawn once more to find them, so
    // this is for checks, not for frames. nullopt when nothing would be drawn.
    std::optional<TextInk> Ink(const TextKey& key);
    // Ends a frame: drops texts not asked for during the last kKeepFrames frames.
    void EndFrame();

    // Number of pictures held.
    int Size() const { return static_cast<int>(_entries.size()); }
    // Times Get found a picture made earlier.
    std::int64_t Hits() const { return _hits; }
    // Times Get had to draw a text.
    std::int64_t Misses() const { return _misses; }

private:
    // One kept picture.
    struct Entry {
        TextTexture texture;             // empty when drawing failed (not retried)
        std::int64_t lastUsedFrame = 0;  // frame of the last Get
    };
    // The font set to a size (one face, opened once: opening a large CJK font takes milliseconds);
    // nullptr once opening failed, or when the size cannot be set.
    TTF_Font* FontOfSize(int pixelSize);
    // Draws a text into a new surface in the font's own format (the caller frees it); nullptr
    // (logged) when it cannot.
    SDL_Surface* DrawSurface(const TextKey& key);
    // Draws a text into a new picture.
    TextTexture Draw(const TextKey& key);

    FontFile _font;                     // the font file used
    bool _ttfStarted = false;           // TTF_Init succeeded (TTF_Quit is owed)
    bool _fontFailed = false;           // the font cannot be used (logged once)
    TTF_Font* _face = nullptr;          // the font, opened at its first size
    int _faceSize = 0;                  // the size `_face` is set to
    std::map<TextKey, Entry> _entries;  // the kept pictures
    std::int64_t _frame = 0;            // frames ended so far
    std::int64_t _hits = 0;             // Get calls served from the cache
    std::int64_t _misses = 0;           // Get calls that drew
};

}  // namespace engine
