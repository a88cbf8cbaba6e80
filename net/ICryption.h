#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The cipher applied to game-server message bodies and answers.
class ICryption {
public:
    virtual ~ICryption() = default;

    // The cipher text of a plain text; nullopt when this cipher cannot encrypt (unusable key).
    virtual std::optional<std::string> ConductEncryption(std::string_view input) const = 0;
    // The plain text of a cipher text; nullopt when it is not a cipher text of this key.
    virtual std::optional<std::string> ConductDecrypt(std::string_view input) const = 0;
};

}  // namespace zeph
