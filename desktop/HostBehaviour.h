#pragma once

#include <optional>
#include <string_view>

namespace zeph {

// How the desktop host answers rewarded videos, full-screen ads and the WeChat login.
enum class HostBehaviour {
    Succeed,  // plays the ad (or logs in) and answers with success
    Fail,     // answers at once with a failure
    Never,    // never answers (a host that hangs)
};

// The behaviour named "succeed", "fail" or "never"; nullopt for any other text.
inline std::optional<HostBehaviour> ParseHostBehaviour(std::string_view name) {
    if (name == "succeed") {
        return HostBehaviour::Succeed;
    }
    if (name == "fail") {
        return HostBehaviour::Fail;
    }
    if (name == "never") {
        return HostBehaviour::Never;
    }
    return std::nullopt;
}

}  // namespace zeph
