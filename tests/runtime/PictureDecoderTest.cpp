#include "engine/render/PictureDecoder.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(PictureDecoderTest, APngDecodesToItsSizeWithinTheSideLimit) {
    const auto bytes = Resources::LoadBytes("sprites/icons.png");  // 982 x 1276
    ASSERT_TRUE(bytes);
    std::string error;
    const auto picture = PictureDecoder::Decode(*bytes, 2048, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 982);
    EXPECT_EQ(picture->height, 1276);
    EXPECT_EQ(picture->rgba.size(), 982u * 1276u * 4u);

    EXPECT_FALSE(PictureDecoder::Decode(*bytes, 1024, error));
    EXPECT_NE(error.find("982x1276"), std::string::npos) << error;
}

TEST(PictureDecoderTest, WhatIsNoPictureOrClaimsAHugeOneIsRefusedBeforeDecoding) {
    // A JPEG start and a frame header of 5000 x 4000, with nothing after it.
    const std::vector<std::uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04,
                                                0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11,
                                                0x08, 0x0F, 0xA0, 0x13, 0x88, 0x03};
    const auto png = Resources::LoadBytes("sprites/icons.png");
    ASSERT_TRUE(png);
    const std::vector<std::uint8_t> truncatedPng(png->begin(), png->begin() + 40);
    // A JPEG frame header of 514 x 514 followed by a vector picture's text: only the JPEG
    // decoder may read it (the vector one, which guessing the format would pick, leaks on it).
    std::vector<std::uint8_t> jpegWithSvg = {0xFF, 0xD8, 0xFF, 0xC0};
    jpegWithSvg.insert(jpegWithSvg.end(), 60, 0x02);
    for (const char c : std::string("<svg>")) {
        jpegWithSvg.push_back(static_cast<std::uint8_t>(c));
    }
    jpegWithSvg.insert(jpegWithSvg.end(), 30, 0x02);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"text", {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG"},
        {"empty", {}, "not a PNG or JPEG"},
        {"huge JPEG", hugeJpeg, "5000x4000"},
        {"truncated PNG", truncatedPng, "does not decode"},
        {"JPEG header with a vector picture", jpegWithSvg, "does not decode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(PictureDecoder::Decode(c.bytes, 2048, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
