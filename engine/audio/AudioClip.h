#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// A decoded sound, named after its file. Silent (no device) clips keep the name only.
class AudioClip {
public:
    // Loads a clip from a resource path such as "Sounds/click.wav"; nullptr (and a logged error)
    // when the file is missing or cannot be decoded. The clip's name is the file name without
    // extension ("click").
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without extension.
    const std::string& Name() const { return _name; }
    // The decoded samples; nullptr for a silent clip.
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    // Takes ownership of the decoded samples (may be nullptr).
    AudioClip(std::string name, Mix_Chunk* chunk);
    // Shrinks a decoded chunk's sample buffer to the samples.
    static void FitSamples(Mix_Chunk& chunk);
    std::string _name;            // file name without extension
    Mix_Chunk* _chunk = nullptr;  // decoded samples, nullptr when silent
};

}  // namespace engine
