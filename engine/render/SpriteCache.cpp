#include "engine/render/SpriteCache.h"

#include "engine/log/Log.h"
#include "engine/render/TextureGeneration.h"
#include "engine/render/TurnedPicture.h"

#include <algorithm>

namespace engine {

namespace {

// Reads whether every pixel of `rect` of an image has full alpha, and the smallest rectangle
// (from the rectangle's corner) holding every pixel that is not fully transparent.
void ReadAlpha(const ArgbImage& image, const SDL_Rect& rect, SpritePicture& picture) {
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

const ArgbImage* SpriteCache::AtlasOf(const Place& place) {
    const ArgbImage* atlas = _atlases->Pixels(place.atlas);
    if (atlas && (place.x < 0 || place.y < 0 || place.w < 1 || place.h < 1 ||
                  place.x + place.w > atlas->Width() || place.y + place.h > atlas->Height())) {
        Log::Error("A sprite of atlas " + std::to_string(place.atlas) + " lies outside its image");
        return nullptr;
    }
    return atlas;
}

const SpritePicture* SpriteCache::Upright(const Sprite& sprite) {
    const Place place{sprite.atlas, sprite.x, sprite.y, sprite.w, sprite.h};
    auto found = _upright.find(place);
    if (found == _upright.end()) {
        SpritePicture picture;
        if (const ArgbImage* atlas = AtlasOf(place)) {
            picture.image = atlas;
            picture.picture = {place.x, place.y, place.w, place.h};
            ReadAlpha(*atlas, picture.picture, picture);
            auto generation = _generations.try_emplace(place.atlas, 0).first;
            if (generation->second == 0) {
                generation->second = TextureGeneration::Next();
            }
            picture.generation = generation->second;
        }
        found = _upright.emplace(place, picture).first;
    }
    return found->second.image ? &found->second : nullptr;
}

const SpritePicture* SpriteCache::Turned(const Sprite& sprite, int width, int height,
                                         PictureTurn turn) {
    if (width < 1 || height < 1) {
        return nullptr;
    }
    const TurnKey key{{sprite.atlas, sprite.x, sprite.y, sprite.w, sprite.h}, width, height, turn};
    auto found = _turned.find(key);
    if (found == _turned.end()) {
        TurnedCopy copy;
        if (const ArgbImage* atlas = AtlasOf(key.place)) {
            copy.image = TurnedPicture::Make(*atlas, {sprite.x, sprite.y, sprite.w, sprite.h},
                                             width, height, turn);
        }
        found = _turned.emplace(key, std::move(copy)).first;
        TurnedCopy& made = found->second;
        if (!made.image.Empty()) {
            // The image moved into the map: its address is final now.
            made.picture.image = &made.image;
            made.picture.picture = {0, 0, made.image.Width(), made.image.Height()};
            ReadAlpha(made.image, made.picture.picture, made.picture);
            made.picture.generation = TextureGeneration::Next();
            _turnedBytes += made.image.Bytes();
            ++_turnedMade;
        }
    }
    found->second.lastUsedFrame = _frame;
    return found->second.picture.image ? &found->second.picture : nullptr;
}

void SpriteCache::Drop(std::map<TurnKey, TurnedCopy>::iterator copy) {
    _turnedBytes -= copy->second.image.Bytes();
    _turned.erase(copy);
}

void SpriteCache::EndFrame() {
    ++_frame;
    for (auto it = _turned.begin(); it != _turned.end();) {
        const auto next = std::next(it);
        if (_frame - it->second.lastUsedFrame > kKeepFrames) {
            Drop(it);
        }
        it = next;
    }
    while (_turnedBytes > kTurnedBytes) {
        Drop(std::min_element(_turned.begin(), _turned.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsedFrame < b.second.lastUsedFrame;
        }));
    }
}

}  // namespace engine
