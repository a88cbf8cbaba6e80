#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zeph {

// Raised when a tuning value does not convert to the type it is read as.
class ConfigFormatError : public std::runtime_error {
public:
    // The error for this key, its value text and the wanted type.
    ConfigFormatError(std::string_view key, std::string_view value, std::string_view type)
        : std::runtime_error("config value of " + std::string(key) + " is not " +
                             std::string(type) + ": \"" + std::string(value) + "\""),
          _key(key) {}
    // The key whose value did not convert.
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace zeph
