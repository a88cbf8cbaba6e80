#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph {

// In audit mode, on its first frame, replaces the image on its object (a cash picture) by
// `sprite` (a harmless flower unless the layout names another picture, such as a coin), sized
// by `type`: 0 the sprite's own size, 1 a square of 60, 2 a square of 100, any other value keeps
// the size.
class AuditImage : public engine::Component {
public:
    // The sprite shown in audit mode when the layout names none.
    static constexpr std::string_view kSprite = "ui_icon_hua_1";

    std::int32_t type = 0;        // how the image is sized
    std::string sprite{kSprite};  // the sprite shown in audit mode

protected:
    void Start() override;
};

}  // namespace zeph
