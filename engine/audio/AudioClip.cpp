#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    const std::string name = std::filesystem::path(resourcePath).stem().string();
    auto bytes = Resources::LoadBytes(resourcePath);
    if (!bytes) {
        Log::Error("Sound file not found: " + std::string(resourcePath));
        return nullptr;
    }
    int channels = 1;
    SampleBuffer samples;
    std::size_t count = 0;
    if (!Audio::IsSilent() && !Decode(std::move(*bytes), Audio::kRate, channels, samples, count)) {
        Log::Error("Cannot decode sound " + std::string(resourcePath) + ": " + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, channels, std::move(samples), count));
}

bool AudioClip::Decode(std::vector<std::uint8_t> bytes, int rate, int& channels,
                       SampleBuffer& samples, std::size_t& count) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &wav, &length)) {
        return false;
    }
    bytes = {};
    // SDL makes two channels of one by copying each sample once resampled, so a mono clip kept
    // mono and played on both sides sounds exactly as one made stereo here.
    channels = format.channels == 1 ? 1 : Mixer::kOutputChannels;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), rate) < 0) {
        SDL_FreeWAV(wav);
        return false;
    }
    // The conversion runs in place in SDL's buffer of the file's samples, grown to the size of
    // the conversion's widest step and then cut to what it made: a large buffer grows and
    // shrinks without a copy, so no second copy of a long clip is ever made.
    const std::size_t room =
        static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1));
    auto* buffer = static_cast<Uint8*>(SDL_realloc(wav, std::max<std::size_t>(room, 2)));
    if (!buffer) {
        SDL_FreeWAV(wav);
        SDL_OutOfMemory();
        return false;
    }
    convert.buf = buffer;
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        SDL_free(buffer);
        return false;
    }
    const int converted = convert.needed ? convert.len_cvt : convert.len;
    count = static_cast<std::size_t>(converted) / sizeof(std::int16_t);
    auto* cut = static_cast<Uint8*>(SDL_realloc(buffer, std::max<std::size_t>(converted, 2)));
    samples.reset(reinterpret_cast<std::int16_t*>(cut ? cut : buffer));
    return true;
}

void AudioClip::SdlFree::operator()(std::int16_t* samples) const {
    SDL_free(samples);
}

AudioClip::AudioClip(std::string name, int channels, SampleBuffer samples, std::size_t count)
    : _name(std::move(name)), _channels(channels), _samples(std::move(samples)), _count(count) {}

}  // namespace engine
