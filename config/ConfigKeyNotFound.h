#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zeph {

// Raised when a tuning key read without a default is not in the Config table.
class ConfigKeyNotFound : public std::runtime_error {
public:
    // The error for this key.
    explicit ConfigKeyNotFound(std::string_view key)
        : std::runtime_error("config key not found: " + std::string(key)), _key(key) {}
    // The missing key.
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace zeph
