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
    std::vector<std::int16_t> samples;
    if (!Audio::IsSilent() && !Decode(*bytes, Audio::kRate, channels, samples)) {
        Log::Error("Cannot decode sound " + std::string(resourcePath) + ": " + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, channels, std::move(samples)));
}

bool AudioClip::Decode(const std::vector<std::uint8_t>& bytes, int rate, int& channels,
                       std::vector<std::int16_t>& samples) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &wav, &length)) {
        return false;
    }
    // SDL makes two channels of one by copying each sample once resampled, so a mono clip kept
    // mono and played on both sides sounds exactly as one made stereo here.
    channels = format.channels == 1 ? 1 : Mixer::kOutputChannels;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), rate) < 0) {
        SDL_FreeWAV(wav);
        return false;
    }
    // The conversion runs in place in a buffer big enough for its widest step; the buffer then
    // becomes the clip's samples, trimmed to what the conversion made.
    const std::size_t room =
        static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1));
    samples.assign((room + 1) / sizeof(std::int16_t), 0);
    std::memcpy(samples.data(), wav, length);
    SDL_FreeWAV(wav);
    convert.buf = reinterpret_cast<Uint8*>(samples.data());
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        samples.clear();
        return false;
    }
    const int converted = convert.needed ? convert.len_cvt : convert.len;
    samples.resize(static_cast<std::size_t>(converted) / sizeof(std::int16_t));
    samples.shrink_to_fit();
    return true;
}

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _samples(std::move(samples)) {}

}  // namespace engine
