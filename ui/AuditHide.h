#pragma once

#include "engine/scene/Component.h"

namespace zeph {

// On its first frame shows its object outside audit mode and hides it in audit mode.
class AuditHide : public engine::Component {
protected:
    void Start() override;
};

}  // namespace zeph
