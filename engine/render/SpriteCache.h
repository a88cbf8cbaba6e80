#pragma once

#include "engine/render/AtlasDecoder.h"
#include "engine/render/QuadTurn.h"
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A sprite's pixels at one size, as a texture.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr when the sprite cannot be drawn
    int width = 0;                   // texture width in pixels
    int height = 0;                  // texture height in pixels
    bool opaque = false;             // no pixel lets anything show through
    SDL_Rect inked{};                // the pixels that are not fully transparent (empty: none)
    PictureTurn turn;                // the turn it is drawn with
    std::uint64_t generation = 0;    // tells it from textures made later (TextureGeneration)
};

// Textures of sprites at the sizes they are drawn at, made from the atlases' decoded pixels, so
// that a frame copies sprites without scaling them. A size asked for the first time is answered
// with the sprite at its own size (the caller scales it while drawing, as for a size that changes
// every frame); asked again in a later frame it gets a texture of its own. Turned sprites are
// kept the same way, at the turn they are drawn with (QuadTurn), in a texture of their turned
// bounds; asked for the first time, they get a texture made for that frame only (one for all the
// sprites drawn alike in it). The grey
// material's variant is made the same way, only for the sprites drawn grey. Textures not asked for
// during the last frames are dropped.
class SpriteCache {
public:
    // Frames an unused texture is kept.
    static constexpr int kKeepFrames = 120;

    // Textures for `renderer` in `pixelFormat` (see RenderTarget::TextureFormat) from the pixels
    // of `atlases`.
    SpriteCache(SDL_Renderer* renderer, std::uint32_t pixelFormat,
                std::unique_ptr<AtlasDecoder> atlases);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite drawn at `width` x `height` pixels, turned by `turn`, grey when asked: a texture
    // of that size (of its turned bounds when turned), or, upright, of the sprite's own size as
    // said above. nullptr when its atlas has no pixels, the size is below 1 or the sprite lies
    // outside its atlas image (logged once).
    const SpriteTexture* Get(const Sprite& sprite, int width, int height, bool grey,
                             PictureTurn turn = {});
    // Ends a frame: drops the textures made for it only, and those not asked for during the last
    // kKeepFrames frames.
    void EndFrame();

    // Number of textures held.
    int Size() const { return static_cast<int>(_entries.size()); }

private:
    // What a texture is made of; aliases of one picture share their textures.
    struct Key {
        int atlas = 0;  // the sprite's atlas
        int x = 0;      // the sprite's rectangle in the atlas image
        int y = 0;
        int w = 0;
        int h = 0;
        int width = 0;  // the texture's size
        int height = 0;
        bool grey = false;  // desaturated
        PictureTurn turn;   // mirrored and turned

        auto operator<=>(const Key&) const = default;
    };
    // One kept texture.
    struct Entry {
        SpriteTexture texture;           // empty when it could not be made (not retried)
        std::int64_t lastUsedFrame = 0;  // frame of the last Get
    };
    // The texture of a key, made now.
    SpriteTexture Make(const Key& key);
    // Destroys the textures made for the current frame only.
    void DropTransient();

    SDL_Renderer* _renderer;                  // owner of the textures
    std::uint32_t _format;                    // pixel format of the textures
    std::unique_ptr<AtlasDecoder> _atlases;   // the atlases' pixels
    std::map<Key, Entry> _entries;            // the kept textures
    std::map<Key, std::int64_t> _asked;       // sizes asked once, with the frame they were asked in
    std::map<Key, SpriteTexture> _transient;  // turned pictures made for this frame only
    std::vector<std::uint8_t> _converted;     // pixels in the textures' format, being made
    std::int64_t _frame = 0;                  // frames ended so far
};

}  // namespace engine
