#pragma once

#include <memory>

namespace engine {

class AudioClip;

// One sound channel: a clip, a volume and a loop flag, playing or not. Silent when there is no
// sound device: then a looped clip counts as playing until stopped and a one-shot clip ends at
// once, so code that looks for a free channel behaves the same.
class AudioChannel {
public:
    // Takes a mixer channel of its own.
    AudioChannel();
    // Stops the sound and gives the mixer channel back.
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // The clip played by Play (may be none).
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Sets the clip; a playing sound goes on until stopped or played again.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    // Volume from 0 to 1.
    float Volume() const { return _volume; }
    // Sets the volume, clamped to 0..1; a playing sound ramps to it within a few milliseconds.
    void SetVolume(float volume);
    // True when Play repeats the clip until stopped.
    bool Loop() const { return _loop; }
    // Sets whether Play repeats the clip.
    void SetLoop(bool loop) { _loop = loop; }

    // Starts the clip from its beginning (what was playing fades out); nothing without a clip.
    void Play();
    // Stops the sound: it fades out within a few milliseconds and the channel is free at once.
    void Stop();
    // True while a sound plays on this channel.
    bool IsPlaying() const;

private:
    int _channel = -1;                 // the mixer channel number
    std::shared_ptr<AudioClip> _clip;  // what Play plays
    float _volume = 1.0f;              // 0 to 1
    bool _loop = false;                // Play repeats the clip
    bool _silentLooping = false;       // a looped clip "plays" without a device
};

}  // namespace engine
