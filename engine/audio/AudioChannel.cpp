/*
 * Plays one clip on a mixer channel held for the object's lifetime. Each method that touches the
 * mixer first asks Audio::IsSilent; without a device, _silentLooping stands in for the mixer's
 * playing state.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The mixer's volume (0..MIX_MAX_VOLUME) of a volume from 0 to 1.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

AudioChannel::AudioChannel() : _channel(Audio::AcquireChannel()) {}

AudioChannel::~AudioChannel() {
    Audio::ReleaseChannel(_channel);
}

void AudioChannel::SetVolume(float volume) {
    // NaN would pass through the clamp, so a value that is not finite becomes 0.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (!Audio::IsSilent()) {
        Mix_Volume(_channel, MixerVolume(_volume));
    }
}

void AudioChannel::Play() {
    Stop();
    if (!_clip) {
        return;
    }
    if (Audio::IsSilent() || !_clip->Chunk()) {
        _silentLooping = _loop;
        return;
    }
    // SetVolume skips the mixer while silent, so the volume is applied again here.
    Mix_Volume(_channel, MixerVolume(_volume));
    Mix_PlayChannel(_channel, _clip->Chunk(), _loop ? -1 : 0);
}

void AudioChannel::Stop() {
    _silentLooping = false;
    if (!Audio::IsSilent()) {
        Mix_HaltChannel(_channel);
    }
}

bool AudioChannel::IsPlaying() const {
    if (_silentLooping) {
        return true;
    }
    return !Audio::IsSilent() && Mix_Playing(_channel) != 0;
}

}  // namespace engine
