#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zeph_test {

// The bytes of a playable WAV file: 16-bit mono PCM at 22050 Hz (the game's sounds' format)
// holding `samples` samples of silence.
std::string SilentWav(std::uint32_t samples);
// The bytes of a WAV file: 16-bit mono PCM at `rate` frames a second holding these samples.
std::string MonoWav(const std::vector<std::int16_t>& samples, std::uint32_t rate);
// The bytes of a WAV file: 16-bit PCM of `channels` channels at `rate` frames a second holding
// these samples (those of each frame in turn).
std::string Wav(const std::vector<std::int16_t>& samples, std::uint16_t channels,
                std::uint32_t rate);

}  // namespace zeph_test
