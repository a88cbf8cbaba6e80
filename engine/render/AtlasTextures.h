#pragma once

#include "engine/render/SpriteLibrary.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The pixels of the sprite library's atlases as textures of one renderer, loaded on first use,
// each also in a grey (desaturated) variant for the grey material. An atlas image that cannot be
// read is logged once and draws nothing.
class AtlasTextures {
public:
    // Textures of `library`'s atlases for `renderer`.
    AtlasTextures(SDL_Renderer* renderer, const SpriteLibrary& library);
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    // The texture of an atlas (grey variant when `grey`); nullptr when it cannot be loaded.
    SDL_Texture* Get(int atlas, bool grey);

private:
    // The textures of one atlas.
    struct Slot {
        SDL_Texture* normal = nullptr;  // the atlas as it is
        SDL_Texture* grey = nullptr;    // the atlas desaturated
        bool tried = false;             // loading was attempted (it is not retried)
    };
    // Reads an atlas image and makes both textures.
    void LoadSlot(int atlas, Slot& slot);

    SDL_Renderer* _renderer;        // the renderer the textures belong to
    const SpriteLibrary& _library;  // the atlases' names and image paths
    std::vector<Slot> _slots;       // by atlas index
};

}  // namespace engine
