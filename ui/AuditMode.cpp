#include "ui/AuditMode.h"

#include "engine/log/Log.h"
#include "host/SDKManager.h"

namespace zeph {

bool AuditMode::IsOn() {
    if (const SDKManager* sdk = SDKManager::Instance()) {
        return sdk->InAudit();
    }
    engine::Log::Error("audit mode asked without an SDKManager in the scene");
    return false;
}

}  // namespace zeph
