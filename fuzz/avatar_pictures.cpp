// A downloaded avatar picture: its header read for the size, then decoded within the avatars'
// limit. A picture that decodes has exactly the pixels its size names.
#include "engine/log/Log.h"
#include "engine/render/PictureDecoder.h"
#include "wechat/HeadIcon.h"

#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    std::string error;
    const auto picture =
        engine::PictureDecoder::Decode(std::span(data, size), zeph::HeadIcon::kMaxSide, error);
    if (picture && picture->rgba.size() != static_cast<std::size_t>(picture->width) *
                                               static_cast<std::size_t>(picture->height) * 4) {
        std::abort();
    }
    return 0;
}
