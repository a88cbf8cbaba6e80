/*
 * Walks a shared byte buffer with a single offset, hands out cleaned text lines and builds a
 * dictionary from key-value lines. The constructors that take bytes end in the buffer constructor,
 * which sets the offset behind any byte-order mark. ReadLine moves the offset forward and
 * ReadDictionary calls it until nothing is left, so the dictionary covers only lines not read
 * before and the reader is used up afterwards.
 */
#include "config/ByteReader.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace zeph {

namespace {

constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kFirstPrintable = 32;

// Offset of the first byte after a leading byte-order mark (0 when there is none).
std::size_t StartAfterBom(const ByteReader::Buffer& buffer) {
    if (!buffer) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(buffer->data()), buffer->size());
    // The length lost by skipping the mark is the offset: 3 for a UTF-8 mark, 0 without one.
    return text.size() - engine::Utf8::SkipBom(text).size();
}

// Every backslash followed by "n" replaced by a line feed.
std::string ExpandLineBreaks(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has no follower and is kept. Two backslashes before an "n"
        // give one backslash and a line feed, as there is no escape for the backslash itself.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

}  // namespace

ByteReader::ByteReader(std::string_view text)
    : ByteReader(std::make_shared<std::vector<std::uint8_t>>(text.begin(), text.end())) {}

// The offset is computed from mBuffer, since the parameter has been moved from by then; this needs
// mBuffer declared before mOffset.
ByteReader::ByteReader(Buffer bytes) : mBuffer(std::move(bytes)), mOffset(StartAfterBom(mBuffer)) {}

ByteReader ByteReader::FromResource(std::string_view path) {
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) {
        engine::Log::Warning("ByteReader: no resource " + std::string(path));
        return ByteReader();
    }
    return ByteReader(std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes)));
}

bool ByteReader::CanRead() const {
    return mBuffer && mOffset < mBuffer->size();
}

std::optional<std::string> ByteReader::ReadLine() {
    if (!mBuffer) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& bytes = *mBuffer;
    // Drops blank lines and leading tabs, but a space (32) stops the loop, so a line of spaces is
    // returned.
    while (mOffset < bytes.size() && bytes[mOffset] < kFirstPrintable) {
        ++mOffset;
    }
    if (mOffset >= bytes.size()) {
        return std::nullopt;
    }
    const auto lineEnd = std::find_if(
        bytes.begin() + static_cast<std::ptrdiff_t>(mOffset), bytes.end(),
        [](std::uint8_t byte) { return byte == kLineFeed || byte == kCarriageReturn; });
    const auto end = static_cast<std::size_t>(lineEnd - bytes.begin());
    std::string line = ReadLine(bytes, mOffset, end - mOffset);
    // Steps over one line-end byte. In "ab\r\ncd" the first call leaves the offset at 3, on the
    // line feed, which the next call skips; that call ends with offset 7 for 6 bytes, so bounds
    // are tested with < and >=, not equality.
    mOffset = end + 1;
    return line;
}

std::string ByteReader::ReadLine(std::span<const std::uint8_t> buffer, std::size_t start,
                                 std::size_t count) {
    // Start is clamped first so that the subtraction below cannot wrap. With 10 bytes, start 8 and
    // count 5, 2 bytes are read.
    start = std::min(start, buffer.size());
    count = std::min(count, buffer.size() - start);
    const auto bytes = buffer.subspan(start, count);
    return engine::Utf8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dictionary;
    while (CanRead()) {
        const std::optional<std::string> line = ReadLine();
        // CanRead is also true when only control bytes remain, and then no line follows.
        if (!line) {
            break;
        }
        if (line->starts_with("//")) {
            continue;
        }
        const std::size_t equals = line->find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string_view keyPart = std::string_view(*line).substr(0, equals);
        // The whole run of '=' separates key and value: "a==b" gives "b", while "a=b=c" gives
        // "b=c".
        const std::size_t valueStart = line->find_first_not_of('=', equals);
        const std::string_view valuePart = valueStart == std::string::npos
                                               ? std::string_view()
                                               : std::string_view(*line).substr(valueStart);
        if (keyPart.empty() || valuePart.empty()) {
            continue;
        }
        // Trimming comes before expansion, so a line break written at the end of a value is kept.
        dictionary[std::string(engine::Utf8::Trim(keyPart))] =
            ExpandLineBreaks(engine::Utf8::Trim(valuePart));
    }
    return dictionary;
}

}  // namespace zeph
