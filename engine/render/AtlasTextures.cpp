/*
 * Turns an atlas index into an SDL texture, decoding the image when that atlas is first asked for.
 * Get checks the index, makes room for the slot and has LoadSlot fill it; later calls just read
 * the slot. Textures die with their renderer, so this object must be destroyed before it.
 */
#include "engine/render/AtlasTextures.h"

#include "engine/log/Log.h"
#include "engine/render/GreyScale.h"
#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

AtlasTextures::AtlasTextures(SDL_Renderer* renderer, const SpriteLibrary& library)
    : _renderer(renderer), _library(library) {}

AtlasTextures::~AtlasTextures() {
    for (Slot& slot : _slots) {
        if (slot.normal) {
            SDL_DestroyTexture(slot.normal);
        }
        if (slot.grey) {
            SDL_DestroyTexture(slot.grey);
        }
    }
}

SDL_Texture* AtlasTextures::Get(int atlas, bool grey) {
    if (atlas < 0 || atlas >= static_cast<int>(_library.Atlases().size())) {
        return nullptr;
    }
    if (static_cast<int>(_slots.size()) <= atlas) {
        // Sized to the whole library at once; slots already filled keep their textures when it
        // grows.
        _slots.resize(_library.Atlases().size());
    }
    Slot& slot = _slots[static_cast<std::size_t>(atlas)];
    if (!slot.tried) {
        slot.tried = true;
        LoadSlot(atlas, slot);
    }
    return grey ? slot.grey : slot.normal;
}

void AtlasTextures::LoadSlot(int atlas, Slot& slot) {
    const std::string& path = _library.Atlases()[static_cast<std::size_t>(atlas)].imagePath;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) {
        Log::Error("Atlas image not found: " + path);
        return;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 makes SDL_image close the stream, even on failure. The stream reads straight from
    // `bytes`, which must stay alive until decoding ends.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    SDL_Surface* image =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) {
        SDL_FreeSurface(loaded);
    }
    if (!image) {
        Log::Error("Cannot read the atlas image " + path + ": " + IMG_GetError());
        return;
    }
    slot.normal = SDL_CreateTextureFromSurface(_renderer, image);
    // Desaturate overwrites the surface, so the normal texture has to be uploaded first. It also
    // ignores formats other than RGBA32, hence the conversion above.
    GreyScale::Desaturate(image);
    slot.grey = SDL_CreateTextureFromSurface(_renderer, image);
    SDL_FreeSurface(image);
    for (SDL_Texture* texture : {slot.normal, slot.grey}) {
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (!slot.normal || !slot.grey) {
        Log::Error("Cannot upload the atlas image " + path + ": " + SDL_GetError());
    }
}

}  // namespace engine
