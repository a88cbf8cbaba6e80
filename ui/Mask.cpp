/*
 * Toggles the image's object and reads its active flag back instead of keeping a copy, so a mask
 * without an image counts as hidden.
 */
#include "ui/Mask.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace zeph {

void Mask::ShowMask() {
    SetShown(true);
}

void Mask::HideMask() {
    SetShown(false);
}

bool Mask::Shown() const {
    return MaskImage && MaskImage->Object().ActiveSelf();
}

void Mask::SetShown(bool shown) {
    if (!MaskImage) {
        engine::Log::Error("Mask has no image");
        return;
    }
    MaskImage->Object().SetActive(shown);
}

}  // namespace zeph
