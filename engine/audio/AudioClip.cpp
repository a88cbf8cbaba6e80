#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <filesystem>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    const std::string name = std::filesystem::path(resourcePath).stem().string();
    auto bytes = Resources::LoadBytes(resourcePath);
    if (!bytes) {
        Log::Error("Sound file not found: " + std::string(resourcePath));
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    if (!Audio::IsSilent()) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!chunk) {
            Log::Error("Cannot decode sound " + std::string(resourcePath) + ": " + Mix_GetError());
            return nullptr;
        }
        FitSamples(*chunk);
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, chunk));
}

void AudioClip::FitSamples(Mix_Chunk& chunk) {
    // The decoder leaves the samples in the buffer they were converted in, sized for the widest
    // step of the conversion to the device's rate and channels (about three times the result
    // for the game's sounds); giving back the rest keeps some 10 MB out of memory. The buffer
    // stays SDL's, which frees it with the chunk.
    if (chunk.allocated == 0 || chunk.alen == 0) {
        return;
    }
    if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk.abuf, chunk.alen))) {
        chunk.abuf = fitted;
    }
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk) : _name(std::move(name)), _chunk(chunk) {}

AudioClip::~AudioClip() {
    if (_chunk) {
        Mix_FreeChunk(_chunk);
    }
}

}  // namespace engine
