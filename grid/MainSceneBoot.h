#pragma once

#include "engine/scene/Component.h"

namespace zeph {

// Lets the main scene run when it is opened directly (tests, zeph --scene main) instead of
// through the start scene: on creation it loads what start-up would have loaded by then (the
// configuration tables and the player record), and does nothing when start-up already did.
class MainSceneBoot : public engine::Component {
protected:
    // Loads the tables and the player record when nobody has yet.
    void Awake() override;
};

}  // namespace zeph
