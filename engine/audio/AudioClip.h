#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded sound, named after its file: 16-bit frames at the mixer's rate, with the file's one
// channel (mono sounds, played alike on both sides, take half the memory) or two. Clips loaded
// while sound is silent (no device) keep the name only.
class AudioClip {
public:
    // Loads a clip from a resource path such as "Sounds/click.wav"; nullptr (and a logged error)
    // when the file is missing or cannot be decoded. The clip's name is the file name without
    // extension ("click").
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without extension.
    const std::string& Name() const { return _name; }
    // Samples a frame: 1 (mono) or 2 (left and right).
    int Channels() const { return _channels; }
    // The samples, those of each frame in turn (left, then right); empty for a silent clip.
    std::span<const std::int16_t> Samples() const { return {_samples.get(), _count}; }
    // Number of frames; 0 for a silent clip.
    std::size_t Frames() const { return _count / static_cast<std::size_t>(_channels); }

private:
    // Frees samples SDL allocated.
    struct SdlFree {
        void operator()(std::int16_t* samples) const;
    };
    using SampleBuffer = std::unique_ptr<std::int16_t[], SdlFree>;

    AudioClip(std::string name, int channels, SampleBuffer samples, std::size_t count);
    // Converts a WAV file's samples to 16-bit frames at `rate` into `samples` (`count` of
    // them), keeping one channel for a mono file and making two of any other; false when the
    // bytes are no WAV file SDL reads. The file's bytes are freed as soon as SDL has read them.
    static bool Decode(std::vector<std::uint8_t> bytes, int rate, int& channels,
                       SampleBuffer& samples, std::size_t& count);

    std::string _name;       // file name without extension
    int _channels = 1;       // samples a frame
    SampleBuffer _samples;   // the frames, null when silent
    std::size_t _count = 0;  // samples in `_samples`
};

}  // namespace engine
