#pragma once

#include "core/SingletonBehaviour.h"

namespace engine {
class Image;
}

namespace zeph {

// Blocks all input with a full-screen image while shown (around a rewarded video).
class Mask : public SingletonBehaviour<Mask> {
public:
    engine::Image* MaskImage = nullptr;  // the full-screen image; a raycast target on top

    // Shows the blocking image.
    void ShowMask();
    // Hides the blocking image.
    void HideMask();
    // True while the blocking image is shown.
    bool Shown() const;

private:
    // Shows or hides the blocking image.
    void SetShown(bool shown);
};

}  // namespace zeph
