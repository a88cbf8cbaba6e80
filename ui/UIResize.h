#pragma once

#include "engine/scene/Component.h"

namespace zeph {

// Keeps its rectangle's height at half its parent's height plus ExtraHeight, every frame; the
// width is left alone.
class UIResize : public engine::Component {
public:
    float ExtraHeight = 0;  // units added to half the parent's height

protected:
    void Update(float deltaTime) override;
};

}  // namespace zeph
