#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

// The game's shared uniform random generator, and a cryptographic source for seeds and identifiers.
class Random {
public:
    // The shared generator behind every uniform draw of the game.
    static std::mt19937& Shared();
    // Reseeds the shared generator (tests use a fixed seed).
    static void Seed(std::uint32_t seed);
    // A uniform integer from `from` to `to`, both included; `from` when `to` < `from`.
    static int RangeInclusive(int from, int to);
    // A uniform integer from `from` included to `to` excluded; `from` when the range is empty.
    static int RangeExclusive(int from, int to);
    // A uniform float from `from` to `to`, both included.
    static float RangeFloat(float from, float to);
    // Four bytes from the system's cryptographic random source, read little-endian.
    static std::uint32_t SecureUInt32();
    // A new random GUID written as 32 lower-case hexadecimal digits without separators.
    static std::string NewGuid();
    // The same, its bytes drawn from `generator` (a seeded one repeats its identifiers).
    static std::string NewGuid(std::mt19937& generator);
};

}  // namespace engine
