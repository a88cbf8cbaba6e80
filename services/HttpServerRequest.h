#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// One HTTP request as the server received it.
struct HttpServerRequest {
    std::string method;                                        // "GET", "POST" ...
    std::string target;                                        // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names and values as received
    std::string body;                                          // raw body bytes
    std::string remoteAddress;                                 // the peer's IP address

    // The target without its query ("?..."), as sent.
    std::string_view Path() const { return std::string_view(target).substr(0, target.find('?')); }

    // The value of the first header of this name (case-insensitive), or nullopt.
    std::optional<std::string> Header(std::string_view name) const {
        for (const auto& [key, value] : headers) {
            if (std::ranges::equal(key, name, [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                return value;
            }
        }
        return std::nullopt;
    }
};

}  // namespace services
