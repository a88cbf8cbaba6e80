#pragma once

#include <cstdint>
#include <string>

namespace zeph_test {

// The bytes of a playable WAV file: 16-bit mono PCM at 22050 Hz (the game's sounds' format)
// holding `samples` samples of silence.
std::string SilentWav(std::uint32_t samples);

}  // namespace zeph_test
