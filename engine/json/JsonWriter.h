#pragma once

#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
        text.clear();
        JsonWriter writer(text);
        writer.Value(record);
    }

    // Receives the fields of a record from zeph_visit_fields.
    template <class TField>
    void operator()(const char* name, const TField& field) {
        if (!_firstField) {
            _text += ',';
        }
        _firstField = false;
        _text += '"';
        _text += name;  // a field name: a C++ identifier, nothing to escape
        _text += "\":";
        Value(field);
    }

private:
    using Serializer = nlohmann::detail::serializer<Json>;

    explicit JsonWriter(std::string& text)
        : _text(text), _leaves(nlohmann::detail::output_adapter<char>(text), ' ') {}

    // A type with ZEPH_RECORD fields.
    template <class T>
    static constexpr bool IsRecord = requires(const T& record, JsonWriter& writer) {
        zeph_visit_fields(record, writer);
    };

    template <class T>
    void Value(const T& value) {
        if constexpr (IsRecord<T>) {
            _text += '{';
            _firstField = true;
            zeph_visit_fields(value, *this);
            _firstField = false;
            _text += '}';
        } else if constexpr (std::is_same_v<T, bool>) {
            _text += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            Integer(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            Integer(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            Number(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Text(value);
        } else {
            _leaves.dump(Json(value), false, false, 0);
        }
    }

    template <class T>
    void Integer(T value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Append(digits, end);
    }

    // As nlohmann writes a double: its shortest round-trip form, "null" when not finite. The sign
    // first, as nlohmann does (so -0.0 keeps it); then a whole number below 1e15 (amounts of
    // money mostly are) as "<digits>.0", nlohmann's form for it, without the shortest-form search.
    void Number(double value) {
        if (!std::isfinite(value)) {
            _text += "null";
            return;
        }
        if (std::signbit(value)) {
            _text += '-';
            value = -value;
        }
        if (value < 1e15 && value == std::trunc(value)) {
            Integer(static_cast<std::uint64_t>(value));
            _text += ".0";
            return;
        }
        char digits[64];
        Append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
    }

    // Appends the characters from `first` to `end` by length (the iterator form of append goes
    // through a general replace, several times slower for these short pieces).
    void Append(const char* first, const char* end) {
        _text.append(first, static_cast<std::size_t>(end - first));
    }

    void Text(std::string_view text) {
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
        });
        if (!plain) {
            _leaves.dump(Json(text), false, false, 0);
            return;
        }
        _text += '"';
        _text += text;
        _text += '"';
    }

    template <class T>
    void Value(const std::vector<T>& list) {
        _text += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                _text += ',';
            }
            Value(static_cast<const T&>(list[i]));
        }
        _text += ']';
    }

    std::string& _text;
    Serializer _leaves;
    bool _firstField = false;
};

}  // namespace engine
