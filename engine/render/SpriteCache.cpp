#include "engine/render/SpriteCache.h"

#include "engine/log/Log.h"
#include "engine/render/GreyScale.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Finds whether every pixel of an RGBA32 surface has full alpha, and the smallest rectangle
// holding every pixel that is not fully transparent.
void ReadAlpha(const SDL_Surface* surface, SpriteTexture& texture) {
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    texture.opaque = true;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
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
    for (auto& [key, entry] : _entries) {
        if (entry.texture.texture) {
            SDL_DestroyTexture(entry.texture.texture);
        }
    }
}

const SpriteTexture* SpriteCache::Get(const Sprite& sprite, int width, int height, bool grey) {
    if (width < 1 || height < 1) {
        return nullptr;
    }
    Key key{sprite.atlas, sprite.x, sprite.y, sprite.w, sprite.h, width, height, grey};
    auto found = _entries.find(key);
    if (found == _entries.end() && (width != sprite.w || height != sprite.h)) {
        // Only a size asked for in an earlier frame too is worth a texture of its own.
        auto asked = _asked.try_emplace(key, _frame).first;
        if (asked->second == _frame) {
            return Get(sprite, sprite.w, sprite.h, grey);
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
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_RGBA32);
    const bool copied = pixels && (key.width == key.w && key.height == key.h
                                       ? SDL_BlitSurface(atlas, &source, pixels, nullptr)
                                       : SDL_BlitScaled(atlas, &source, pixels, nullptr)) == 0;
    SpriteTexture made;
    if (copied) {
        if (key.grey) {
            GreyScale::Desaturate(pixels);
        }
        made.width = key.width;
        made.height = key.height;
        ReadAlpha(pixels, made);
        made.texture =
            SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, key.width, key.height);
    }
    if (made.texture) {
        std::vector<std::uint8_t> converted(static_cast<std::size_t>(key.width) * key.height * 4);
        const int pitch = key.width * 4;
        if (SDL_ConvertPixels(key.width, key.height, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                              pixels->pitch, _format, converted.data(), pitch) != 0 ||
            SDL_UpdateTexture(made.texture, nullptr, converted.data(), pitch) != 0) {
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

void SpriteCache::EndFrame() {
    ++_frame;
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
