#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/SpriteLibrary.h"

#include <string>
#include <thread>
#include <vector>

namespace engine {

// The pixels of the sprite library's atlases, decoded once on worker threads (one per atlas, all
// started at construction), so decoding runs while the caller opens the window and builds the
// scene. Each atlas is read from its packed pixels next to the image (PackedPixels), which decode
// at memory speed, or from its PNG image when those are missing or do not decode, and
// premultiplied in place (ArgbImage). Asking for an atlas waits only for that atlas. An image that
// cannot be read is logged once and has no pixels.
class AtlasDecoder {
public:
    // Reads the image files of `library`'s atlases and starts decoding them.
    explicit AtlasDecoder(const SpriteLibrary& library);
    // Waits for the workers and frees the pixels.
    ~AtlasDecoder();
    AtlasDecoder(const AtlasDecoder&) = delete;
    AtlasDecoder& operator=(const AtlasDecoder&) = delete;

    // The pixels of an atlas, waiting until it is decoded; nullptr for an atlas that does not
    // exist or cannot be read.
    const ArgbImage* Pixels(int atlas);

private:
    // One atlas being decoded.
    struct Slot {
        std::string path;                  // resource path of the image
        std::vector<unsigned char> bytes;  // the packed pixels or else the PNG file, read on the
                                           // constructing thread
        bool packed = false;               // `bytes` holds the packed pixels
        std::thread worker;                // decodes `bytes` into `pixels`
        ArgbImage pixels;                  // the result; empty on failure
        std::string error;                 // why decoding failed (logged by Pixels)
    };
    // Decodes a slot's bytes into premultiplied pixels, the PNG when the packed pixels do not
    // decode (runs on its worker).
    static void Decode(Slot& slot);

    std::vector<Slot> _slots;  // by atlas index
};

}  // namespace engine
