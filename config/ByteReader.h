#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph {

// Reads a block of UTF-8 bytes line by line and parses the key-value text of the localised texts
// ("key = value" per line, "//" comments). The bytes are shared with the caller, never copied.
class ByteReader {
public:
    // Shared, immutable bytes: the reader keeps them alive as long as it reads them.
    using Buffer = std::shared_ptr<const std::vector<std::uint8_t>>;

    // A reader without bytes: nothing to read.
    ByteReader() = default;
    // Reads the bytes of a text (held in a new shared buffer).
    explicit ByteReader(std::string_view text);
    // Reads the given bytes; a null buffer gives a reader with nothing to read.
    explicit ByteReader(Buffer bytes);
    // Reads the bytes of a built-in resource such as "Config/zhhans.txt"; a missing resource
    // gives a reader with nothing to read (and a logged warning).
    static ByteReader FromResource(std::string_view path);

    // True while bytes remain to be read.
    bool CanRead() const;
    // The next non-empty line (control bytes before it skipped), or nullopt at the end.
    std::optional<std::string> ReadLine();
    // `count` bytes of `buffer` from `start` as UTF-8 text (clamped to the buffer; invalid
    // sequences become U+FFFD).
    static std::string ReadLine(std::span<const std::uint8_t> buffer, std::size_t start,
                                std::size_t count);
    // The key-value pairs of the remaining lines; a later line with the same key wins.
    std::unordered_map<std::string, std::string> ReadDictionary();

private:
    Buffer mBuffer;           // the bytes being read, shared with the caller
    std::size_t mOffset = 0;  // read position (past a leading byte-order mark at first)
};

}  // namespace zeph
