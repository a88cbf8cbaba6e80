/*
 * Forwards volume and playback requests to one mixer channel number held for the object's whole
 * life, fetching the current mixer anew on each call.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioChannel::AudioChannel() : _channel(Audio::AcquireChannel()) {}

AudioChannel::~AudioChannel() {
    Audio::ReleaseChannel(_channel);
}

void AudioChannel::SetVolume(float volume) {
    // std::clamp would let NaN through, so any volume that is not finite becomes 0, infinity
    // included.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (Mixer* mixer = Audio::Output()) {
        mixer->SetVolume(_channel, _volume);
    }
}

void AudioChannel::Play() {
    // Also clears a silent loop left by an earlier Play, which would otherwise keep IsPlaying
    // true.
    Stop();
    if (!_clip) {
        return;
    }
    Mixer* mixer = Audio::Output();
    if (!mixer || _clip->Frames() == 0) {
        _silentLooping = _loop;
        return;
    }
    mixer->Play(_channel, _clip, _volume, _loop);
}

void AudioChannel::Stop() {
    _silentLooping = false;
    if (Mixer* mixer = Audio::Output()) {
        mixer->Stop(_channel);
    }
}

bool AudioChannel::IsPlaying() const {
    if (_silentLooping) {
        return true;
    }
    const Mixer* mixer = Audio::Output();
    return mixer && mixer->Playing(_channel);
}

}  // namespace engine
