#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    // Number of frames; 0 for a silent clip.
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }

private:
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
    // Converts a WAV file's samples to 16-bit frames at `rate` into `samples`, keeping one
    // channel for a mono file and making two of any other; false when the bytes are no WAV file
    // SDL reads.
    static bool Decode(const std::vector<std::uint8_t>& bytes, int rate, int& channels,
                       std::vector<std::int16_t>& samples);

    std::string _name;                   // file name without extension
    int _channels = 1;                   // samples a frame
    std::vector<std::int16_t> _samples;  // the frames, empty when silent
};

}  // namespace engine
