/*
 * Mixes a list of voices into 16-bit frames. Play appends a voice; stopping or replacing one cuts
 * its tie to the channel and lets it fade while the list still holds it. Render moves the live
 * voices on by the same number of frames and marks the finished ones, which stay listed until the
 * next Play or Stop erases them. One lock covers each of these calls from start to end.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {

// At 44100 frames a second the ramp spans 0.02 * 44100 = 882 frames, so a frame moves the volume
// by 1/882 and a fade from 0.5 takes about 441 frames.
Mixer::Mixer(int rate) : _rate(rate), _rampStep(1.0f / (kRampSeconds * static_cast<float>(rate))) {}

Mixer::Voice* Mixer::Find(int channel) {
    const auto found = std::find_if(_voices.begin(), _voices.end(), [channel](const Voice& voice) {
        return voice.channel == channel && !voice.ended;
    });
    return found == _voices.end() ? nullptr : &*found;
}

void Mixer::Release(int channel) {
    // Ended sounds are forgotten here, on the game's thread, so that no clip is freed on the
    // device's.
    std::erase_if(_voices, [](const Voice& voice) { return voice.ended; });
    // Looked up only after the erase, which shifts voices and would invalidate an earlier pointer.
    // With channel -1 the voice is no longer found by its number, so a new sound can take the
    // channel during the fade.
    if (Voice* voice = Find(channel)) {
        voice->channel = -1;
        voice->target = 0;
    }
}

void Mixer::Play(int channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const std::lock_guard hold(_lock);
    Release(channel);
    if (!clip || clip->Frames() == 0) {
        return;
    }
    // Volume and target start equal, so a new sound begins at its given level without a ramp.
    _voices.push_back({.channel = channel,
                       .clip = std::move(clip),
                       .frame = 0,
                       .volume = volume,
                       .target = volume,
                       .loop = loop,
                       .ended = false});
}

void Mixer::SetVolume(int channel, float volume) {
    const std::lock_guard hold(_lock);
    if (Voice* voice = Find(channel)) {
        voice->target = volume;
    }
}

void Mixer::Stop(int channel) {
    const std::lock_guard hold(_lock);
    Release(channel);
}

bool Mixer::Playing(int channel) const {
    const std::lock_guard hold(_lock);
    return std::any_of(_voices.begin(), _voices.end(), [channel](const Voice& voice) {
        return voice.channel == channel && !voice.ended;
    });
}

int Mixer::Voices() const {
    const std::lock_guard hold(_lock);
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.ended; }));
}

void Mixer::Add(Voice& voice, float* sums, int frames) const {
    const std::span<const std::int16_t> samples = voice.clip->Samples();
    const std::size_t length = voice.clip->Frames();
    const int channels = voice.clip->Channels();
    for (int i = 0; i < frames; ++i) {
        // Tested before a frame is mixed: a one-shot clip of 100 frames still counts as playing
        // after exactly 100 were rendered, and ends on the next call.
        if (voice.frame >= length) {
            if (!voice.loop) {
                voice.ended = true;
                return;
            }
            voice.frame = 0;
        }
        voice.volume = voice.volume < voice.target
                           ? std::min(voice.target, voice.volume + _rampStep)
                           : std::max(voice.target, voice.volume - _rampStep);
        // A voice still tied to a channel goes on at volume 0, moving through its clip, so
        // SetVolume can make it heard again.
        if (voice.channel < 0 && voice.volume <= 0) {
            voice.ended = true;
            return;
        }
        // A mono clip's one sample is heard on every side.
        const std::size_t at = voice.frame * static_cast<std::size_t>(channels);
        for (int c = 0; c < kOutputChannels; ++c) {
            const std::int16_t sample = samples[at + static_cast<std::size_t>(c % channels)];
            sums[i * kOutputChannels + c] += static_cast<float>(sample) * voice.volume;
        }
        ++voice.frame;
    }
}

void Mixer::Render(std::int16_t* out, int frames) {
    const std::lock_guard hold(_lock);
    const auto count = static_cast<std::size_t>(std::max(frames, 0)) * kOutputChannels;
    if (_sums.size() < count) {
        _sums.resize(count);
    }
    std::fill_n(_sums.begin(), count, 0.0f);
    for (Voice& voice : _voices) {
        if (!voice.ended) {
            Add(voice, _sums.data(), frames);
        }
    }
    // A sum beyond the 16-bit range is clipped: the levels of the sounds are set so that this
    // does not happen.
    constexpr float kLow = std::numeric_limits<std::int16_t>::min();
    constexpr float kHigh = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(_sums[i], kLow, kHigh)));
    }
}

}  // namespace engine
