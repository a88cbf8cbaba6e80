#pragma once

#include "engine/host/HostValue.h"

#include <filesystem>
#include <string_view>

namespace zeph {

// The desktop host's analytics: one JSON line per reported event (local time, event name and
// arguments) appended to a file.
class AnalyticsLog {
public:
    // Appends to `file`; an empty path keeps no log.
    explicit AnalyticsLog(std::filesystem::path file);

    // Appends one event; a file that cannot be written is logged once and the event dropped.
    void Write(std::string_view event, const engine::HostArgs& args);
    // The file written to.
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;  // where events go
    bool _failed = false;         // a write failed already (logged)
};

}  // namespace zeph
