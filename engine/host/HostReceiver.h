#pragma once

#include <string>
#include <string_view>

namespace engine {

// A component that takes callbacks of the host application by name (see HostBridge).
class HostReceiver {
public:
    virtual ~HostReceiver() = default;

    // Runs the callback `method` with its text; false when this receiver has no callback of that
    // name.
    virtual bool OnHostMessage(std::string_view method, const std::string& payload) = 0;
};

}  // namespace engine
