/*
 * Sets the active state in both modes, whereas AuditFalse only ever deactivates.
 */
#include "ui/AuditHide.h"

#include "engine/scene/GameObject.h"
#include "ui/AuditMode.h"

namespace zeph {

void AuditHide::Start() {
    Object().SetActive(!AuditMode::IsOn());
}

}  // namespace zeph
