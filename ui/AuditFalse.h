#pragma once

#include "engine/scene/Component.h"

namespace zeph {

// Hides its object when it is created in audit mode.
class AuditFalse : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace zeph
