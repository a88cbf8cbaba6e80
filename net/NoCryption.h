#pragma once

#include "net/ICryption.h"

namespace zeph {

// The identity cipher: messages sent before any key is known travel as plain text.
class NoCryption : public ICryption {
public:
    // The input unchanged.
    std::optional<std::string> ConductEncryption(std::string_view input) const override {
        return std::string(input);
    }
    // The input unchanged.
    std::optional<std::string> ConductDecrypt(std::string_view input) const override {
        return std::string(input);
    }
};

}  // namespace zeph
