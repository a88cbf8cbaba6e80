#pragma once

#include "engine/json/Boxed.h"
#include "engine/json/Json.h"
#include "engine/json/JsonListCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Writes a record declared with ZEPH_RECORD straight to compact JSON text, without building the
// JSON tree first: the same text as RecordToText, several times faster for records with long
// lists (the player record is written after every change). Numbers, flags and plain ASCII texts
// are written directly, floating-point numbers with nlohmann's own shortest form; every other
// leaf (texts that need escaping or are not ASCII, any other type) by nlohmann's serializer. So
// the text is exactly that of a dump, and a text that is not UTF-8 throws the same JsonError.
// The text is written through a pointer into the buffer, which is sized ahead (to what it held
// before, so a rewrite of a similar record neither grows it nor writes anything twice), instead
// of appending piece by piece.
class JsonWriter {
public:
    // The compact JSON text of the record.
    template <class T>
    static std::string Write(const T& record) {
        std::string text;
        Write(record, text);
        return text;
    }

    // Writes the record's text into `text`, replacing its content but keeping its capacity, so a
    // caller that writes often reuses one buffer.
    template <class T>
    static void Write(const T& record, std::string& text) {
        WriteWith(record, text, nullptr);
    }

    // Writes the record's text into `text` as above, copying from `lists` the text of the leading
    // entries of its long lists that equal those the cache last saw, and leaving in the cache what
    // this write wrote (see JsonListCache).
    template <class T>
    static void Write(const T& record, std::string& text, JsonListCache& lists) {
        WriteWith(record, text, &lists);
    }

    // Receives the fields of a record from zeph_visit_fields: `key` is the quoted field name
    // and its colon (a C++ identifier, nothing to escape).
    template <std::size_t N, class TField>
    void operator()(const char (&key)[N], const TField& field) {
        // The comma and the key in one piece of a length known when compiling.
        char* room = Room(N);
        *room = ',';
        const std::size_t comma = _firstField ? 0 : 1;
        std::memcpy(room + comma, key, N - 1);
        _used += N - 1 + comma;
        _firstField = false;
        Value(field);
    }

private:
    using Serializer = nlohmann::detail::serializer<Json>;

    // The buffer's size before the first write, and the least it grows by.
    static constexpr std::size_t kFirstRoom = 256;
    // The most characters a number takes (digits, sign, point, exponent).
    static constexpr std::size_t kNumberRoom = 64;

    JsonWriter(std::string& text, JsonListCache* lists)
        : _text(text), _lists(lists), _leaves(nlohmann::detail::output_adapter<char>(_leaf), ' ') {}

    template <class T>
    static void WriteWith(const T& record, std::string& text, JsonListCache* lists) {
        text.resize(std::max(text.capacity(), kFirstRoom));
        JsonWriter writer(text, lists);
        writer.Value(record);
        text.resize(writer._used);
    }

    // A type with ZEPH_RECORD fields.
    template <class T>
    static constexpr bool IsRecord = requires(const T& record, JsonWriter& writer) {
        zeph_visit_fields(record, writer);
    };

    template <class T>
    void Value(const T& value) {
        if constexpr (IsRecord<T>) {
            Put('{');
            _firstField = true;
            zeph_visit_fields(value, *this);
            _firstField = false;
            Put('}');
        } else if constexpr (std::is_same_v<T, bool>) {
            Put(value ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::is_enum_v<T>) {
            Integer(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            Integer(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            Number(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Text(value);
        } else {
            Dump(Json(value));
        }
    }

    // Counters, ids and amounts below 1000 (most numbers of a record) are written digit by digit,
    // without the general conversion's length search.
    template <class T>
    void Integer(T value) {
        char* room = Room(kNumberRoom);
        bool small = value < 1000;
        if constexpr (std::is_signed_v<T>) {
            small = small && value >= 0;
        }
        if (small) {
            const auto digits = static_cast<unsigned>(value);
            const std::size_t count = digits < 10 ? 1 : digits < 100 ? 2 : 3;
            unsigned rest = digits;
            for (std::size_t i = count; i > 0; --i) {
                room[i - 1] = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
            _used += count;
            return;
        }
        _used +=
            static_cast<std::size_t>(std::to_chars(room, room + kNumberRoom, value).ptr - room);
    }

    // As nlohmann writes a double: its shortest round-trip form, "null" when not finite. The sign
    // first, as nlohmann does (so -0.0 keeps it); then a whole number below 1e15 (amounts of
    // money mostly are) as "<digits>.0", nlohmann's form for it, without the shortest-form search.
    void Number(double value) {
        if (!std::isfinite(value)) {
            Put("null");
            return;
        }
        if (std::signbit(value)) {
            Put('-');
            value = -value;
        }
        if (value < 1e15 && value == static_cast<double>(static_cast<std::uint64_t>(value))) {
            Integer(static_cast<std::uint64_t>(value));
            Put(".0");
            return;
        }
        char* room = Room(kNumberRoom);
        _used += static_cast<std::size_t>(
            nlohmann::detail::to_chars(room, room + kNumberRoom, value) - room);
    }

    // Room for `count` more characters at the end of the text, growing the buffer when needed.
    char* Room(std::size_t count) {
        if (_text.size() - _used < count) [[unlikely]] {
            Grow(count);
        }
        return _text.data() + _used;
    }
    [[gnu::noinline]] void Grow(std::size_t count) {
        _text.resize(std::max(_text.size() * 2, _used + count + kFirstRoom));
    }
    void Put(char c) {
        *Room(1) = c;
        ++_used;
    }
    void Put(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        _used += piece.size();
    }
    // Writes a leaf with nlohmann's serializer. It appends to a string of its own: appending to
    // the text would first cut the text to what is written, and the room cut off would have to
    // be filled again (a string grows only by writing every new character).
    void Dump(const Json& leaf) {
        _leaf.clear();
        _leaves.dump(leaf, false, false, 0);
        Put(_leaf);
    }

    // True when no byte of the eight in `word` needs escaping or is outside printable ASCII:
    // each test sets the high bit of a byte that fails it (a control character, a byte from
    // 0x7F up, a quote or a backslash).
    static bool PlainWord(std::uint64_t word) {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHigh = 0x8080808080808080;
        auto zeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
        const std::uint64_t bad = (word & kHigh) | ((word - 0x20 * kOnes) & ~word & kHigh) |
                                  zeroByte(word ^ (0x7F * kOnes)) | zeroByte(word ^ ('"' * kOnes)) |
                                  zeroByte(word ^ ('\\' * kOnes));
        return bad == 0;
    }
    static bool PlainChar(char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; }

    // A plain ASCII text is copied and checked eight bytes at a time; any other goes to
    // nlohmann (writing over the copy).
    void Text(std::string_view text) {
        const std::size_t size = text.size();
        char* room = Room(size + 2);
        room[0] = '"';
        std::memcpy(room + 1, text.data(), size);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, 8);
            if (!PlainWord(word)) {
                Dump(Json(text));
                return;
            }
        }
        for (; i < size; ++i) {
            if (!PlainChar(text[i])) {
                Dump(Json(text));
                return;
            }
        }
        room[size + 1] = '"';
        _used += size + 2;
    }

    // A boxed value is written as the value itself.
    template <class T>
    void Value(const Boxed<T>& box) {
        Value(*box);
    }

    // A list of records outside any other has a place in the record (its order among them); a
    // long one of comparable entries is written through the cache's slot for that place.
    template <class T>
    void Value(const std::vector<T>& list) {
        if constexpr (IsRecord<T>) {
            if (!_inList) {
                const std::size_t place = _listPlace++;
                _inList = true;
                if constexpr (std::equality_comparable<T>) {
                    if (_lists != nullptr && list.size() >= JsonListCache::kLeastEntries) {
                        CachedList(list, _lists->SlotFor<T>(place));
                        _inList = false;
                        return;
                    }
                }
                List(list);
                _inList = false;
                return;
            }
        }
        List(list);
    }

    // Writes every entry of the list.
    template <class T>
    void List(const std::vector<T>& list) {
        Put('[');
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                Put(',');
            }
            Value(static_cast<const T&>(list[i]));
        }
        Put(']');
    }

    // Copies the text of the leading entries equal to the slot's copies and writes the rest. The
    // slot is cut to the equal entries first and each entry written is added to it at once, so
    // it always holds entries with their text, even when writing one throws.
    template <class T>
    void CachedList(const std::vector<T>& list, JsonListCache::ListSlot<T>& slot) {
        const std::size_t limit = std::min(list.size(), slot.entries.size());
        std::size_t same = 0;
        while (same < limit && list[same] == slot.entries[same]) {
            ++same;
        }
        slot.entries.erase(slot.entries.begin() + static_cast<std::ptrdiff_t>(same),
                           slot.entries.end());
        slot.ends.resize(same);
        slot.text.resize(same == 0 ? 0 : slot.ends.back());
        Put('[');
        Put(slot.text);
        for (std::size_t i = same; i < list.size(); ++i) {
            const std::size_t from = _used;
            if (i > 0) {
                Put(',');
            }
            Value(list[i]);
            slot.text.append(_text.data() + from, _used - from);
            slot.ends.push_back(slot.text.size());
            slot.entries.push_back(list[i]);
        }
        Put(']');
    }

    std::string& _text;          // the buffer: the text so far, then room not yet written
    std::size_t _used = 0;       // characters of the text written so far
    JsonListCache* _lists;       // the text of long lists last written, when the caller keeps one
    std::size_t _listPlace = 0;  // lists of records written so far, outside any other list
    bool _inList = false;        // inside a list of records that has a place
    std::string _leaf;           // the last leaf written by nlohmann's serializer
    Serializer _leaves;          // writes into _leaf
    bool _firstField = false;
};

}  // namespace engine
