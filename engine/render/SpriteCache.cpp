/*
 * Keeps one record for each distinct atlas rectangle, so a sprite's pixels are scanned for alpha
 * only the first time it is asked for. The record points into the decoder's image and copies no
 * pixels. Sprites of one atlas share one generation, since they share one image.
 */
#include "engine/render/SpriteCache.h"

#include "engine/log/Log.h"
#include "engine/render/TextureGeneration.h"

#include <algorithm>

namespace engine {

namespace {

// Reads whether every pixel of `rect` of an image has full alpha, and the smallest rectangle
// (from the rectangle's corner) holding every pixel that is not fully transparent.
void ReadAlpha(const ArgbImage& image, const SDL_Rect& rect, SpritePicture& picture) {
    // The bounds start inside out, so the first pixel with any alpha sets all four. If there is
    // none, right stays -1 and the inked rectangle is empty. Ink in columns 2 to 5 gives a width
    // of 5 - 2 + 1 = 4.
    int left = rect.w, right = -1, top = rect.h, bottom = -1;
    picture.opaque = true;
    for (int y = 0; y < rect.h; ++y) {
        const std::uint32_t* row = image.Row(rect.y + y) + rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            picture.opaque = picture.opaque && alpha == 255;
            if (alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    picture.inked =
        right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SpriteCache::SpriteCache(std::unique_ptr<AtlasDecoder> atlases) : _atlases(std::move(atlases)) {}

const SpritePicture* SpriteCache::Upright(const Sprite& sprite) {
    const Place place{sprite.atlas, sprite.x, sprite.y, sprite.w, sprite.h};
    auto found = _upright.find(place);
    if (found == _upright.end()) {
        SpritePicture picture;
        const ArgbImage* atlas = _atlases->Pixels(place.atlas);
        // Checked before ReadAlpha, which reads rows without bounds checks. In an atlas 64 wide, x
        // = 60 with w = 4 just fits, and w = 5 is refused.
        if (atlas && (place.x < 0 || place.y < 0 || place.w < 1 || place.h < 1 ||
                      place.x + place.w > atlas->Width() || place.y + place.h > atlas->Height())) {
            Log::Error("A sprite of atlas " + std::to_string(place.atlas) +
                       " lies outside its image");
        } else if (atlas) {
            picture.image = atlas;
            picture.picture = {place.x, place.y, place.w, place.h};
            ReadAlpha(*atlas, picture.picture, picture);
            auto generation = _generations.try_emplace(place.atlas, 0).first;
            // Next never returns 0, so 0 marks an atlas not numbered yet.
            if (generation->second == 0) {
                generation->second = TextureGeneration::Next();
            }
            picture.generation = generation->second;
        }
        // Failures are stored too, with a null image, so they are neither retried nor logged
        // again. Map nodes do not move, so pointers returned earlier survive this insertion.
        found = _upright.emplace(place, picture).first;
    }
    return found->second.image ? &found->second : nullptr;
}

}  // namespace engine
