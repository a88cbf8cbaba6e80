/*
 * Builds WAV files in memory: the silent and mono forms both end in Wav, which writes a 44-byte
 * header and then the samples.
 */
#include "tests/support/SilentWav.h"

namespace zeph_test {

std::string SilentWav(std::uint32_t samples) {
    return MonoWav(std::vector<std::int16_t>(samples, 0), 22050);
}

std::string MonoWav(const std::vector<std::int16_t>& samples, std::uint32_t rate) {
    return Wav(samples, 1, rate);
}

std::string Wav(const std::vector<std::int16_t>& samples, std::uint16_t channels,
                std::uint32_t rate) {
    std::string wav;
    // Appends the low `bytes` bytes of the value, lowest first whatever the host's byte order:
    // put(22050, 4) gives 22 56 00 00 in hex.
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    wav += "RIFF";
    // The RIFF size leaves out the 8 bytes of the tag and of itself: 44 - 8 = 36.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);                 // sample rate
    put(rate * 2 * channels, 4);  // bytes per second
    put(2 * channels, 2);         // bytes per frame
    put(16, 2);                   // bits per sample
    wav += "data";
    put(dataBytes, 4);
    for (std::int16_t sample : samples) {
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

}  // namespace zeph_test
