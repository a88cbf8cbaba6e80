#pragma once

#include "engine/json/Json.h"

namespace zeph {

// The start-up switches the desktop host answers.
struct HostSwitches {
    bool checkAudit = true;   // answer of "checkAudit": run the audit-date check
    bool checkUpdate = true;  // answer of "checkUpdate": fetch the version document
    bool checkID = true;      // answer of "checkID": run the real-name check

    ZEPH_RECORD(HostSwitches, checkAudit, checkUpdate, checkID)
};

}  // namespace zeph
