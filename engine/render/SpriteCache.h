#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/AtlasDecoder.h"
#include "engine/render/QuadTurn.h"
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

// A sprite's picture: a rectangle of pixels in an image (its atlas, or a turned copy).
struct SpritePicture {
    const ArgbImage* image = nullptr;  // the pixels
    SDL_Rect picture{};                // the picture's rectangle in the image
    bool opaque = false;               // no pixel lets anything show through
    SDL_Rect inked{};                  // the picture's pixels that are not fully transparent
                                       // (empty: none)
    std::uint64_t generation = 0;      // tells the image from any made later (TextureGeneration)
};

// The pictures sprites are drawn from. Upright, a sprite is drawn straight from its atlas's
// decoded pixels at any size (scaled while drawing); what is learnt of its alpha is kept.
// Turned, it is drawn from a copy turned at the size and turn it is drawn with (QuadTurn),
// made once and kept across frames, so that a turn that comes back is not made again: copies
// not asked for during the last kKeepFrames frames are dropped, and the least recently asked
// for when they hold more than kTurnedBytes.
class SpriteCache {
public:
    // Frames an unused turned copy is kept.
    static constexpr int kKeepFrames = 120;
    // Bytes of turned copies kept at most.
    static constexpr std::size_t kTurnedBytes = std::size_t{4} << 20;

    // Pictures from the pixels of `atlases`.
    explicit SpriteCache(std::unique_ptr<AtlasDecoder> atlases);

    // The sprite upright, in its atlas; nullptr when its atlas has no pixels or the sprite lies
    // outside its atlas image (logged once).
    const SpritePicture* Upright(const Sprite& sprite);
    // The sprite drawn at `width` x `height` pixels and turned by `turn`: a copy of its turned
    // bounds. nullptr when it cannot be had (as Upright) or the size is below 1.
    const SpritePicture* Turned(const Sprite& sprite, int width, int height, PictureTurn turn);
    // Ends a frame: drops the turned copies as said above.
    void EndFrame();

    // Number of turned copies held.
    int Size() const { return static_cast<int>(_turned.size()); }
    // Bytes the turned copies hold.
    std::size_t TurnedBytes() const { return _turnedBytes; }
    // Turned copies made so far.
    std::int64_t TurnedMade() const { return _turnedMade; }

private:
    // A sprite's rectangle in its atlas; aliases of one picture share what is kept of it.
    struct Place {
        int atlas = 0;  // the sprite's atlas
        int x = 0;      // its rectangle in the atlas image
        int y = 0;
        int w = 0;
        int h = 0;

        auto operator<=>(const Place&) const = default;
    };
    // What a turned copy is made of.
    struct TurnKey {
        Place place;    // the sprite
        int width = 0;  // the size it is drawn at
        int height = 0;
        PictureTurn turn;  // mirrored and turned

        auto operator<=>(const TurnKey&) const = default;
    };
    // One turned copy.
    struct TurnedCopy {
        ArgbImage image;                 // its pixels
        SpritePicture picture;           // all of them; no image when it could not be made
        std::int64_t lastUsedFrame = 0;  // frame of the last ask
    };
    // The atlas pixels of a sprite, or nullptr (logged once) as Upright says.
    const ArgbImage* AtlasOf(const Place& place);
    // Drops one turned copy.
    void Drop(std::map<TurnKey, TurnedCopy>::iterator copy);

    std::unique_ptr<AtlasDecoder> _atlases;     // the atlases' pixels
    std::map<int, std::uint64_t> _generations;  // each atlas's generation
    std::map<Place, SpritePicture> _upright;    // sprites seen upright
    std::map<TurnKey, TurnedCopy> _turned;      // the turned copies kept
    std::size_t _turnedBytes = 0;               // bytes of their pixels
    std::int64_t _turnedMade = 0;               // turned copies made so far
    std::int64_t _frame = 0;                    // frames ended so far
};

}  // namespace engine
