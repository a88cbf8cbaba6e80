#include "engine/render/SpriteCache.h"

#include "engine/log/Log.h"
#include "engine/render/GreyScale.h"
#include "engine/render/TextureGeneration.h"
#include "engine/render/TurnedPicture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Finds whether every pixel of an RGBA32 surface has full alpha, and the smallest rectangle
// holding every pixel that is not fully transparent. With `toArgb`, swaps each pixel's red and
// blue bytes in the same pass, which makes the pixels ARGB8888 (on a little-endian machine).
void ReadAlpha(SDL_Surface* surface, SpriteTexture& texture, bool toArgb) {
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    texture.opaque = true;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* pixel = row + x * 4;
            const std::uint8_t alpha = pixel[3];
            if (toArgb) {
                std::swap(pixel[0], pixel[2]);
            }
            texture.opaque = texture.opaque && alpha == 255;
            if (alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    texture.inked =
        right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::uint32_t pixelFormat,
                         std::unique_ptr<AtlasDecoder> atlases)
    : _renderer(renderer), _format(pixelFormat), _atlases(std::move(atlases)) {}

SpriteCache::~SpriteCache() {
    DropTransient();
    for (auto& [key, entry] : _entries) {
        if (entry.texture.texture) {
            SDL_DestroyTexture(entry.texture.texture);
        }
    }
}

const SpriteTexture* SpriteCache::Get(const Sprite& sprite, int width, int height, bool grey,
                                      PictureTurn turn) {
    if (width < 1 || height < 1) {
        return nullptr;
    }
    Key key{sprite.atlas, sprite.x, sprite.y, sprite.w, sprite.h, width, height, grey, turn};
    auto found = _entries.find(key);
    if (found == _entries.end() &&
        (width != sprite.w || height != sprite.h || turn != PictureTurn{})) {
        // Only a size asked for in an earlier frame too is worth a texture of its own.
        auto asked = _asked.try_emplace(key, _frame).first;
        if (asked->second == _frame) {
            if (turn == PictureTurn{}) {
                return Get(sprite, sprite.w, sprite.h, grey);
            }
            // A turned picture is made for this frame only (shared by the sprites drawn alike
            // in it): mapping the upright sprite onto triangles while drawing costs more than
            // turning it here.
            auto made = _transient.find(key);
            if (made == _transient.end()) {
                made = _transient.emplace(key, Make(key)).first;
            }
            return made->second.texture ? &made->second : nullptr;
        }
        _asked.erase(asked);
    }
    if (found == _entries.end()) {
        found = _entries.emplace(key, Entry{Make(key), _frame}).first;
    }
    found->second.lastUsedFrame = _frame;
    return found->second.texture.texture ? &found->second.texture : nullptr;
}

SpriteTexture SpriteCache::Make(const Key& key) {
    SDL_Surface* atlas = _atlases->Pixels(key.atlas);
    if (!atlas) {
        return {};
    }
    SDL_Rect source{key.x, key.y, key.w, key.h};
    if (key.x + key.w > atlas->w || key.y + key.h > atlas->h) {
        Log::Error("A sprite of atlas " + std::to_string(key.atlas) + " lies outside its image");
        return {};
    }
    SDL_Surface* pixels = nullptr;
    bool copied = false;
    if (key.turn != PictureTurn{}) {
        pixels = TurnedPicture::Make(*atlas, source, key.width, key.height, key.turn);
        copied = pixels != nullptr;
    } else {
        pixels =
            SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_RGBA32);
        copied = pixels && (key.width == key.w && key.height == key.h
                                ? SDL_BlitSurface(atlas, &source, pixels, nullptr)
                                : SDL_BlitScaled(atlas, &source, pixels, nullptr)) == 0;
    }
    // The software renderer's usual format is made in place while the alpha is read; any other
    // goes through SDL's conversion.
    const bool inPlace = SDL_BYTEORDER == SDL_LIL_ENDIAN && _format == SDL_PIXELFORMAT_ARGB8888;
    SpriteTexture made;
    if (copied) {
        if (key.grey) {
            GreyScale::Desaturate(pixels);
        }
        made.width = pixels->w;
        made.height = pixels->h;
        made.turn = key.turn;
        ReadAlpha(pixels, made, inPlace);
        made.texture = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, made.width,
                                         made.height);
        made.generation = TextureGeneration::Next();
    }
    if (made.texture && inPlace) {
        if (SDL_UpdateTexture(made.texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
            SDL_DestroyTexture(made.texture);
            made.texture = nullptr;
        }
    } else if (made.texture) {
        _converted.resize(static_cast<std::size_t>(made.width) * made.height * 4);
        const int pitch = made.width * 4;
        if (SDL_ConvertPixels(made.width, made.height, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                              pixels->pitch, _format, _converted.data(), pitch) != 0 ||
            SDL_UpdateTexture(made.texture, nullptr, _converted.data(), pitch) != 0) {
            SDL_DestroyTexture(made.texture);
            made.texture = nullptr;
        }
    }
    if (!made.texture) {
        Log::Error(std::string("Cannot make a sprite texture: ") + SDL_GetError());
    }
    SDL_FreeSurface(pixels);
    return made;
}

void SpriteCache::DropTransient() {
    for (const auto& [key, made] : _transient) {
        if (made.texture) {
            SDL_DestroyTexture(made.texture);
        }
    }
    _transient.clear();
}

void SpriteCache::EndFrame() {
    ++_frame;
    DropTransient();
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsedFrame > kKeepFrames) {
            if (it->second.texture.texture) {
                SDL_DestroyTexture(it->second.texture.texture);
            }
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_asked, [this](const auto& asked) { return _frame - asked.second > 1; });
}

}  // namespace engine
