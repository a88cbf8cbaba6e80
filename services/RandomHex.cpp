/*
 * Draws random bytes into a fixed buffer and writes them as hexadecimal; a request above 64 bytes
 * is cut to 64, giving 128 characters.
 */
#include "services/RandomHex.h"

#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace services {

std::string RandomHex(std::size_t bytes) {
    std::array<std::uint8_t, 64> buffer{};
    const std::span<std::uint8_t> used(buffer.data(), std::min(bytes, buffer.size()));
    engine::Crypto::SecureRandomBytes(used);
    return engine::Crypto::ToHex(used);
}

}  // namespace services
