/*
 * Loads atlas files on the constructing thread and decodes each on a thread of its own. A worker
 * writes only to its own slot, so the slots need no lock: Pixels joins the worker before reading
 * what it left there. Packed pixels are tried first, and when they fail to decode the worker
 * itself reads the image file.
 */
#include "engine/render/AtlasDecoder.h"

#include "engine/log/Log.h"
#include "engine/render/PackedPixels.h"
#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

// Sized once and not resized later, because each worker holds a reference to its slot.
AtlasDecoder::AtlasDecoder(const SpriteLibrary& library) : _slots(library.Atlases().size()) {
    // The PNG loader initialises itself on first use, which is not safe on several threads.
    IMG_Init(IMG_INIT_PNG);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.path = library.Atlases()[i].imagePath;
        const std::string packed = PackedPixels::PathFor(slot.path);
        auto bytes = packed.empty() ? std::nullopt : Resources::LoadBytes(packed);
        slot.packed = bytes.has_value();
        if (!bytes) {
            bytes = Resources::LoadBytes(slot.path);
        }
        if (bytes) {
            slot.bytes = std::move(*bytes);
            slot.worker = std::thread(&AtlasDecoder::Decode, std::ref(slot));
        } else {
            slot.error = "Atlas image not found: " + slot.path;
        }
    }
}

AtlasDecoder::~AtlasDecoder() {
    for (Slot& slot : _slots) {
        if (slot.worker.joinable()) {
            slot.worker.join();
        }
    }
}

void AtlasDecoder::Decode(Slot& slot) {
    if (slot.packed) {
        std::string error;
        slot.pixels = ArgbImage::Adopt(PackedPixels::Decode(slot.bytes, error));
        if (!slot.pixels.Empty()) {
            slot.bytes = {};
            return;
        }
        Log::Warning("Atlas " + PackedPixels::PathFor(slot.path) + ": " + error +
                     "; reading the image instead");
        slot.bytes = Resources::LoadBytes(slot.path).value_or(std::vector<std::uint8_t>{});
    }
    // The stream reads slot.bytes in place, so they are freed only after the load; the 1 makes
    // IMG_Load_RW close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(slot.bytes.data(), static_cast<int>(slot.bytes.size()));
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // Adopt accepts RGBA32 only; a failed conversion gives nullptr, which Adopt turns into empty
    // pixels.
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = converted;
    }
    slot.pixels = ArgbImage::Adopt(loaded);
    if (slot.pixels.Empty()) {
        slot.error = "Cannot read the atlas image " + slot.path + ": " + IMG_GetError();
    }
    slot.bytes = {};
}

const ArgbImage* AtlasDecoder::Pixels(int atlas) {
    if (atlas < 0 || atlas >= static_cast<int>(_slots.size())) {
        return nullptr;
    }
    Slot& slot = _slots[static_cast<std::size_t>(atlas)];
    // After the first join the worker is no longer joinable, so later calls return without
    // waiting.
    if (slot.worker.joinable()) {
        slot.worker.join();
    }
    if (!slot.error.empty()) {
        Log::Error(slot.error);
        slot.error.clear();
    }
    return slot.pixels.Empty() ? nullptr : &slot.pixels;
}

}  // namespace engine
