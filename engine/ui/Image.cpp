/*
 * Sizes an image to its sprite, limits its fill and maps fill methods to and from JSON.
 */
#include "engine/ui/Image.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EnumJson.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Image::SetNativeSize() {
    if (sprite.empty()) {
        return false;
    }
    const Sprite* found = SpriteLibrary::Current().Find(sprite);
    if (!found) {
        return false;
    }
    // SetSize changes only sizeDelta, so the anchors stay and the size holds for the parent's
    // present size.
    Transform().SetSize({static_cast<float>(found->w), static_cast<float>(found->h)});
    return true;
}

float Image::ClampedFill() const {
    return std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
}

namespace {
// Indexed by enumerator value, so the order must match FillMethod.
constexpr std::array<std::string_view, 3> kFillNames = {"Horizontal", "Vertical", "Radial360"};
}  // namespace

void from_json(const Json& j, FillMethod& method) {
    ReadEnum(j, method, kFillNames);
}

void to_json(Json& j, const FillMethod& method) {
    WriteEnum(j, method, kFillNames);
}

}  // namespace engine
