#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace zeph {

class Cryption;

// What every fuzz target sets up before its first input, the same way each time so that a found
// input replays alike: the source tree's assets, the normal tables, the development build
// settings, a frozen clock and a seeded random generator.
class FuzzEnvironment {
public:
    // The moment the frozen clock shows: 2026-03-10 12:00:00 local time.
    static constexpr std::int64_t kNow = 639'087'408'000'000'000;

    // Sets everything up; later calls do nothing.
    static void Init();
    // Reloads the built-in tables every few hundred calls: the registry keeps every replaced
    // table alive, so a target that replaces tables would otherwise grow without end.
    static void KeepTablesBounded();
    // The input as text.
    static std::string_view Text(const std::uint8_t* data, std::size_t size);
    // The cipher of the game server's messages, with the development message key.
    static const Cryption& MessageCipher();
    // Reads a text as it stands and, when it decrypts with the message key, as its plain text:
    // answers come encrypted, and random bytes seldom decrypt.
    static void ReadAsSent(std::string_view text,
                           const std::function<void(std::string_view)>& read);
    // The first line of a text (without its line break) and the rest after it; a text without a
    // line break is all first line.
    static std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view text);
};

}  // namespace zeph
