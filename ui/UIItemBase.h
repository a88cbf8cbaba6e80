#pragma once

#include "engine/scene/Component.h"

namespace zeph {

// Base of the list items inside windows: when an item is created (also as a copy of a
// template), every button in its hierarchy reports its clicks to the host under the item's
// object name (see UIManager::AddEventButton).
class UIItemBase : public engine::Component {
protected:
    // Registers the button reports before the item's own Awake.
    void BeforeAwake() final;
};

}  // namespace zeph
