#include "engine/random/Random.h"

#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <array>

namespace engine {

std::mt19937& Random::Shared() {
    // Seeded from the cryptographic source so that separate runs differ unless a test seeds it.
    static std::mt19937 generator(SecureUInt32());
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Shared().seed(seed);
}

int Random::RangeInclusive(int from, int to) {
    if (to <= from) {
        return from;
    }
    return std::uniform_int_distribution<int>(from, to)(Shared());
}

int Random::RangeExclusive(int from, int to) {
    if (to <= from) {
        return from;
    }
    return std::uniform_int_distribution<int>(from, to - 1)(Shared());
}

float Random::RangeFloat(float from, float to) {
    if (to < from) {
        std::swap(from, to);
    }
    // One 32-bit draw scaled so that both 0 and 1 can come out: both ends are reachable.
    const double unit = static_cast<double>(Shared()()) / static_cast<double>(std::mt19937::max());
    const auto value = static_cast<float>(from + (static_cast<double>(to) - from) * unit);
    return std::clamp(value, from, to);
}

std::uint32_t Random::SecureUInt32() {
    std::array<std::uint8_t, 4> bytes{};
    Crypto::SecureRandomBytes(bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

namespace {

// The identifier of 16 random bytes, marked as a random (version 4, RFC 4122 variant) GUID.
std::string GuidOf(std::array<std::uint8_t, 16> bytes) {
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Crypto::ToHex(bytes);
}

}  // namespace

std::string Random::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    Crypto::SecureRandomBytes(bytes);
    return GuidOf(bytes);
}

std::string Random::NewGuid(std::mt19937& generator) {
    std::array<std::uint8_t, 16> bytes{};
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::uint8_t& value : bytes) {
        value = static_cast<std::uint8_t>(byte(generator));
    }
    return GuidOf(bytes);
}

}  // namespace engine
