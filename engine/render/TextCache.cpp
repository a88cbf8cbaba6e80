/*
 * Turns text keys into pictures and keeps them in a map until they go unused for too long. Get
 * answers from the map or goes through Draw, DrawSurface and FontOfSize, which share a single face
 * that is resized on demand. Ink takes the same drawing path but bypasses the map and the hit
 * counts. EndFrame advances the frame counter that entries are aged by, so it has to run once per
 * frame.
 */
#include "engine/render/TextCache.h"

#include "engine/log/Log.h"
#include "engine/render/TextureGeneration.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {

// Largest font size drawn; larger requests are clamped to keep textures bounded.
constexpr int kMaxPixelSize = 512;

int WrappedAlign(LineAlign align) {
    switch (align) {
        case LineAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(FontFile font) : _font(std::move(font)) {
    _ttfStarted = TTF_Init() == 0;
    if (!_ttfStarted) {
        Log::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
        _fontFailed = true;
    }
}

// The face has to be closed while the font engine is still running, so TTF_Quit comes last.
TextCache::~TextCache() {
    if (_face) {
        TTF_CloseFont(_face);
    }
    if (_ttfStarted) {
        TTF_Quit();
    }
}

TTF_Font* TextCache::FontOfSize(int pixelSize) {
    if (_fontFailed) {
        return nullptr;
    }
    if (!_face) {
        _face = TTF_OpenFontIndex(_font.path.string().c_str(), pixelSize, _font.faceIndex);
        _faceSize = pixelSize;
        if (!_face) {
            Log::Error("Cannot open the font " + _font.path.string() + ": " + TTF_GetError());
            _fontFailed = true;
        }
    } else if (pixelSize != _faceSize && TTF_SetFontSize(_face, pixelSize) == 0) {
        // Updated only when resizing succeeds. After a failure the sizes differ, and the return
        // below gives nullptr instead of a face at the wrong size.
        _faceSize = pixelSize;
    }
    return _faceSize == pixelSize ? _face : nullptr;
}

SDL_Surface* TextCache::DrawSurface(const TextKey& key) {
    // Only the drawing is clamped, not the key: sizes 600 and 700 are both drawn at 512 but kept
    // as two entries.
    TTF_Font* font = FontOfSize(std::min(key.pixelSize, kMaxPixelSize));
    if (!font) {
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    const SDL_Color colour{key.colour[0], key.colour[1], key.colour[2], 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(
        font, key.text.c_str(), colour, static_cast<Uint32>(std::max(0, key.wrapWidth)));
    if (!drawn) {
        Log::Warning("Cannot draw the text \"" + key.text + "\": " + TTF_GetError());
    }
    return drawn;
}

TextTexture TextCache::Draw(const TextKey& key) {
    SDL_Surface* drawn = DrawSurface(key);
    TextTexture result;
    // Conversion makes a second surface, so the drawn one is still freed here; SDL_FreeSurface
    // accepts null.
    result.image = ArgbImage::Adopt(
        drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    SDL_FreeSurface(drawn);
    result.generation = TextureGeneration::Next();
    result.width = result.image.Width();
    result.height = result.image.Height();
    return result;
}

std::optional<TextInk> TextCache::Ink(const TextKey& key) {
    if (key.text.empty() || key.pixelSize < 1) {
        return std::nullopt;
    }
    SDL_Surface* drawn = DrawSurface(key);
    SDL_Surface* surface =
        drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (!surface) {
        return std::nullopt;
    }
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond 4 bytes
        // per pixel.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform, so byte
            // 3 is alpha.
            if (row[x * 4 + 3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    // A text that leaves no visible pixel, such as one of spaces only, ends here.
    if (right < 0) {
        return std::nullopt;
    }
    return TextInk{left, top, right - left + 1, bottom - top + 1};
}

const TextTexture* TextCache::Get(const TextKey& key) {
    if (key.text.empty() || key.pixelSize < 1) {
        return nullptr;
    }
    if (auto it = _entries.find(key); it != _entries.end()) {
        ++_hits;
        it->second.lastUsedFrame = _frame;
        return it->second.texture.image.Empty() ? nullptr : &it->second.texture;
    }
    ++_misses;
    // The entry stays even if drawing fails; its empty picture makes later calls count as hits and
    // return nullptr without drawing again.
    Entry& entry = _entries[key];
    entry.texture = Draw(key);
    entry.lastUsedFrame = _frame;
    return entry.texture.image.Empty() ? nullptr : &entry.texture;
}

void TextCache::EndFrame() {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A text last used in frame 10 survives at 130 (a difference of 120) and is dropped at
        // 131. Pointers that Get returned for it dangle from then on.
        if (_frame - it->second.lastUsedFrame > kKeepFrames) {
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
