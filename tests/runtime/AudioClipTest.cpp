// Decoding of clips: mono files stay one channel at the mix's rate, and every clip plays exactly
// the samples of a whole conversion of its file to stereo at that rate.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/SilentWav.h"
#include "tests/support/TempAssets.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

using engine::Audio;
using engine::AudioClip;

namespace {

// The file converted whole by SDL to 16-bit stereo at the mix's rate.
std::vector<std::int16_t> StereoAtMixRate(const std::string& file) {
    // The stream reads the string's own memory without copying it, so the file must outlive the
    // load.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_AudioSpec format{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, on failure as well, so no path here closes it.
    if (!SDL_LoadWAV_RW(stream, 1, &format, &wav, &length)) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    SDL_AudioCVT convert{};
    EXPECT_GE(SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                2, Audio::kRate),
              0);
    // SDL converts in place, and the data may grow up to len_mult times on the way, so the buffer
    // is sized for that rather than for the source alone.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(convert.len_mult, 1));
    std::memcpy(buffer.data(), wav, length);
    SDL_FreeWAV(wav);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed) {
        EXPECT_EQ(SDL_ConvertAudio(&convert), 0);
    }
    // SDL_ConvertAudio is what sets len_cvt, so without a conversion the source length counts.
    // Both are in bytes, two to a sample.
    std::vector<std::int16_t> stereo((convert.needed ? convert.len_cvt : convert.len) / 2);
    std::memcpy(stereo.data(), buffer.data(), stereo.size() * 2);
    return stereo;
}

// Samples of a tone with overtones and a seeded hiss, so that resampling changes every value.
std::vector<std::int16_t> Tone(std::size_t samples, int channels) {
    std::vector<std::int16_t> tone(samples);
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < samples; ++i) {
        // Unsigned overflow wraps, so the sequence is the same on every run.
        seed = seed * 1664525u + 1013904223u;
        // Samples are interleaved: in stereo, sample 5 is frame 2, side 1. The side changes the
        // pitch below, 0.05 against 0.07 a frame, so swapped or merged sides would be noticed.
        const double t = static_cast<double>(i / static_cast<std::size_t>(channels));
        const double side = static_cast<double>(i % static_cast<std::size_t>(channels));
        // The top ten bits of the seed give a hiss of -512 to 511. With the two sines the peak
        // stays within 13512, which fits 16 bits.
        tone[i] = static_cast<std::int16_t>(9000 * std::sin(t * (0.05 + 0.02 * side)) +
                                            4000 * std::sin(t * 0.31) +
                                            static_cast<int>(seed >> 22) - 512);
    }
    return tone;
}

TEST(AudioClipTest, ClipsKeepTheirChannelsAndPlayTheSamplesOfAWholeStereoConversion) {
    const struct {
        const char* name;
        std::uint16_t channels;
        std::uint32_t rate;
        int kept;  // channels the clip keeps
    } cases[] = {{"mono_resampled", 1, 22050, 1},
                 {"mono_at_rate", 1, static_cast<std::uint32_t>(Audio::kRate), 1},
                 {"stereo_resampled", 2, 22050, 2}};
    // Must come before the loads, since clips made without an output carry no frames.
    Audio::OpenOffline();
    zeph_test::TempAssets assets;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file =
            zeph_test::Wav(Tone(4000u * c.channels, c.channels), c.channels, c.rate);
        assets.Write(std::string("Sounds/") + c.name + ".wav", file);
        const std::shared_ptr<AudioClip> clip =
            AudioClip::Load(std::string("Sounds/") + c.name + ".wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.kept);
        const std::vector<std::int16_t> stereo = StereoAtMixRate(file);
        ASSERT_EQ(clip->Frames(), stereo.size() / 2);
        // Equal lengths would also hold for two empty conversions, so the length is checked
        // against the source too, with 8 frames of slack for the resampler.
        EXPECT_GE(clip->Frames(), 4000u * Audio::kRate / c.rate - 8);
        const std::span<const std::int16_t> samples = clip->Samples();
        // Differences are counted so that a bad conversion reports one number instead of a failure
        // for each sample.
        int differing = 0;
        for (std::size_t frame = 0; frame < clip->Frames(); ++frame) {
            for (std::size_t side = 0; side < 2; ++side) {
                // A mono clip gives both sides the same sample, as side % 1 is 0. In a stereo
                // clip, frame 3, side 1 is at index 7.
                const std::size_t at = frame * static_cast<std::size_t>(c.kept) + side % c.kept;
                differing += samples[at] != stereo[frame * 2 + side] ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    Audio::Close();
}

}  // namespace
