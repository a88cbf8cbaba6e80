#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/AtlasDecoder.h"
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

// A sprite's picture: a rectangle of pixels in its atlas image.
struct SpritePicture {
    const ArgbImage* image = nullptr;  // the pixels
    SDL_Rect picture{};                // the picture's rectangle in the image
    bool opaque = false;               // no pixel lets anything show through
    SDL_Rect inked{};                  // the picture's pixels that are not fully transparent
                                       // (empty: none)
    std::uint64_t generation = 0;      // tells the image from any made later (TextureGeneration)
};

// The pictures sprites are drawn from: straight from their atlas's decoded pixels, at any size
// and turn (scaled and turned while drawing). What is learnt of a sprite's alpha is kept.
class SpriteCache {
public:
    // Pictures from the pixels of `atlases`.
    explicit SpriteCache(std::unique_ptr<AtlasDecoder> atlases);

    // The sprite in its atlas; nullptr when its atlas has no pixels or the sprite lies outside
    // its atlas image (logged once).
    const SpritePicture* Upright(const Sprite& sprite);

    // Number of sprites whose pictures were asked for.
    int Size() const { return static_cast<int>(_upright.size()); }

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

    std::unique_ptr<AtlasDecoder> _atlases;     // the atlases' pixels
    std::map<int, std::uint64_t> _generations;  // each atlas's generation
    std::map<Place, SpritePicture> _upright;    // the sprites asked for
};

}  // namespace engine
