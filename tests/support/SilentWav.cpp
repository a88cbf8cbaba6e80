#include "tests/support/SilentWav.h"

namespace zeph_test {

std::string SilentWav(std::uint32_t samples) {
    std::string wav;
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    const std::uint32_t dataBytes = samples * 2;
    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(22050, 4);      // sample rate
    put(22050 * 2, 4);  // bytes per second
    put(2, 2);          // bytes per frame
    put(16, 2);         // bits per sample
    wav += "data";
    put(dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

}  // namespace zeph_test
