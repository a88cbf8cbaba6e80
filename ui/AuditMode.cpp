/*
 * Asks the installed host at each call and caches nothing, so the answer follows the host's
 * current flag.
 */
#include "ui/AuditMode.h"

#include "core/ServiceSlot.h"
#include "engine/log/Log.h"
#include "ui/IUIHost.h"

namespace zeph {

bool AuditMode::IsOn() {
    if (const IUIHost* host = ServiceSlot<IUIHost>::Get()) {
        return host->InAudit();
    }
    engine::Log::Error("audit mode asked without a host bridge in the scene");
    return false;
}

}  // namespace zeph
