#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;

// Sums the sounds of the numbered channels into 16-bit stereo frames. Every change of a sound's
// volume is a short ramp rather than a jump, and a sound that is stopped, or cut short by a new
// one on its channel, fades out over the same ramp instead of ending mid-wave: a step in the
// output is heard as a click. Called from the sound device's thread and the game's, so every
// member locks.
class Mixer {
public:
    // Output channels per frame (stereo).
    static constexpr int kOutputChannels = 2;
    // Seconds a volume change (a fade-out included) takes from full volume to silence.
    static constexpr float kRampSeconds = 0.02f;

    // A mixer producing `rate` frames a second.
    explicit Mixer(int rate);

    // Frames a second.
    int Rate() const { return _rate; }
    // Starts a clip on a channel at a volume (0..1), from its first frame; a sound still on the
    // channel fades out meanwhile. A clip without samples plays nothing.
    void Play(int channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    // Ramps the volume of the channel's sound to a new value.
    void SetVolume(int channel, float volume);
    // Fades the channel's sound out; the channel is free at once.
    void Stop(int channel);
    // True while the channel's sound plays (a one-shot clip until its last frame).
    bool Playing(int channel) const;
    // Sounds heard at the moment: those of the channels and those fading out.
    int Voices() const;
    // Mixes the next `frames` frames into `out` (kOutputChannels samples a frame) and moves every
    // sound on by as many frames.
    void Render(std::int16_t* out, int frames);

private:
    // One sound: a clip at a frame, with its volume ramping towards a target.
    struct Voice {
        int channel = -1;                       // its channel; -1 while it fades out
        std::shared_ptr<const AudioClip> clip;  // what it plays
        std::size_t frame = 0;                  // next frame of the clip
        float volume = 0;                       // the volume reached
        float target = 0;                       // the volume it ramps to
        bool loop = false;                      // starts again after the last frame
        bool ended = false;                     // silent for good, removed on the next change
    };

    // The channel's sound, nullptr when it has none (the caller holds the lock).
    Voice* Find(int channel);
    // Lets go of the channel's sound (it fades out) and forgets the ended sounds (the caller
    // holds the lock).
    void Release(int channel);
    // Adds one voice's next frames to the sums.
    void Add(Voice& voice, float* sums, int frames) const;

    const int _rate;             // frames a second
    const float _rampStep;       // volume change per frame
    mutable std::mutex _lock;    // guards the voices and the sums
    std::vector<Voice> _voices;  // the sounds; ended ones are removed off the device's thread
    std::vector<float> _sums;    // scratch: the sums of one call of Render
};

}  // namespace engine
