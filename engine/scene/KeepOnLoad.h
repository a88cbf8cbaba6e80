#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks its (root) object to survive scene loads, as DontDestroyOnLoad does, from a layout.
class KeepOnLoad : public Component {
protected:
    // Keeps the object.
    void Awake() override;
};

}  // namespace engine
