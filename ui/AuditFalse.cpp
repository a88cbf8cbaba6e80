/*
 * Deactivates its object on Awake in audit mode; otherwise leaves it untouched.
 */
#include "ui/AuditFalse.h"

#include "engine/scene/GameObject.h"
#include "ui/AuditMode.h"

namespace zeph {

void AuditFalse::Awake() {
    if (AuditMode::IsOn()) {
        Object().SetActive(false);
    }
}

}  // namespace zeph
