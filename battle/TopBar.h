#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace zeph {

// An enemy's life bar: the width of `LifeBar` goes from `Min` at no health to `Max` at full.
class TopBar : public engine::Component {
public:
    engine::RectTransform* LifeBar = nullptr;  // the filled part
    float Max = 0;                             // its width at full health
    float Min = 0;                             // its width at no health

    // Shows a share of health (clamped to 0..1); the height stays as it is.
    void SetLife(float life);
};

}  // namespace zeph
