#pragma once

namespace zeph {

// Whether the game runs in store-review (audit) mode, as the host bridge decided at start-up.
class AuditMode {
public:
    // The bridge's audit flag; false (logged) when the scene has no bridge.
    static bool IsOn();
};

}  // namespace zeph
