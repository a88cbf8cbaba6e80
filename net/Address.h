#pragma once

#include <string_view>

namespace zeph {

// Checks on the addresses the game is given from outside (settings, documents) before it
// sends anything there or opens them.
class Address {
public:
    // True for an "https://" address with a host.
    static bool IsHttps(std::string_view url);
    // True for an "http://" or "https://" address whose host is this machine (localhost,
    // 127.x.x.x or [::1]).
    static bool IsLoopback(std::string_view url);
    // True when secrets and personal data may go to this address: https, or this machine.
    static bool IsPrivate(std::string_view url) { return IsHttps(url) || IsLoopback(url); }
};

}  // namespace zeph
