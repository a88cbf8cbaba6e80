#pragma once

#include "engine/json/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Thrown when a JSON text does not parse or does not fit the record it is read into.
using JsonError = nlohmann::json::exception;

// True when a JSON number fits the integer type T without wrapping or an undefined conversion
// (a fraction is dropped as usual).
template <class T>
bool JsonNumberFits(const Json& value) {
    if (value.is_number_unsigned()) {
        return std::in_range<T>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        return std::in_range<T>(value.get<std::int64_t>());
    }
    const double number = value.get<double>();
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return std::isfinite(number) && number < limit &&
           (std::is_signed_v<T> ? number >= -limit : number > -1.0);
}

// True for the container types whose elements ReadJsonValue reads one by one.
template <class T>
struct IsJsonList : std::false_type {};
template <class E, class A>
struct IsJsonList<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsJsonMap : std::false_type {};
template <class V, class C, class A>
struct IsJsonMap<std::map<std::string, V, C, A>> : std::true_type {};

// True for an enumeration read through a from_json of its own (by name, for instance) rather
// than as its number.
template <class T>
concept HasOwnJsonReader = requires(const Json& value, T& out) {
    from_json(value, out);
};

// Reads a JSON value into `out`. Every integer, also inside lists and maps, and every
// enumeration without a reader of its own (read as its number) is range-checked: a number that
// does not fit is an error instead of a silently different value or an undefined conversion.
template <class T>
void ReadJsonValue(const Json& value, T& out) {
    if constexpr (IsJsonList<T>::value) {
        if (!value.is_array()) {
            throw nlohmann::json::type_error::create(302, "a list must be a JSON array", &value);
        }
        T items;
        items.reserve(value.size());
        for (const Json& element : value) {
            typename T::value_type item{};
            ReadJsonValue(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsJsonMap<T>::value) {
        if (!value.is_object()) {
            throw nlohmann::json::type_error::create(302, "a map must be a JSON object", &value);
        }
        T items;
        for (const auto& [key, element] : value.items()) {
            ReadJsonValue(element, items[key]);
        }
        out = std::move(items);
    } else if constexpr (std::is_enum_v<T> && !HasOwnJsonReader<T>) {
        std::underlying_type_t<T> number{};
        ReadJsonValue(value, number);
        out = static_cast<T>(number);
    } else {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (value.is_number() && !JsonNumberFits<T>(value)) {
                throw nlohmann::json::out_of_range::create(406, "number does not fit the field",
                                                           &value);
            }
        }
        value.get_to(out);
    }
}

// Parses a text into a record declared with ZEPH_RECORD; nullopt and the reason in `error` when
// the text is not JSON or a member has the wrong type.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string& error) {
    try {
        T record{};
        from_json(Json::parse(text), record);
        return record;
    } catch (const JsonError& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Parses a text into a record declared with ZEPH_RECORD; nullopt when the text is not JSON or a
// member has the wrong type (for callers that do not report why).
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
    std::string ignored;
    return ParseRecord<T>(text, ignored);
}

// The compact JSON text of a record declared with ZEPH_RECORD.
template <class T>
std::string RecordToText(const T& record) {
    Json j;
    to_json(j, record);
    return j.dump();
}

}  // namespace engine

// Writes one field of a record under its own name.
#define ZEPH_JSON_WRITE_FIELD(field) zeph_json_out[#field] = zeph_json_record.field;
// Hands one field of a record to a visitor with its member key: the name quoted, then a colon.
#define ZEPH_JSON_VISIT_FIELD(field) zeph_json_visitor("\"" #field "\":", zeph_json_record.field);
// Reads one field when present and not null; a member of the wrong type throws.
#define ZEPH_JSON_READ_FIELD(field)                                       \
    if (auto zeph_json_it = zeph_json_in.find(#field);                    \
        zeph_json_it != zeph_json_in.end() && !zeph_json_it->is_null()) { \
        ::engine::ReadJsonValue(*zeph_json_it, zeph_json_record.field);   \
    }

// Declares a record's serialised fields once, inside the record: they are written in this order,
// unknown members are ignored when reading, missing members keep the field's value (zero), and a
// member of the wrong type, or a number out of the range of an integer field or of an integer in
// a list or map field, is an error (see ReadJsonValue). Up to 64 fields.
// to_json and from_json are templates over the JSON type, so they are compiled only where a
// record is read or written: a record may then hold engine::Boxed members of types its header
// only declares, as long as the sources that read or write it include their definitions.
// zeph_visit_fields(record, visitor) calls visitor(key, field) for each field in order, `key`
// being a string literal of the member's key as JSON writes it ("name":), so its length is known
// when compiling (JsonWriter writes records with it).
#define ZEPH_RECORD(Type, ...)                                                        \
    template <std::same_as<::engine::Json> ZephJson>                                  \
    friend void to_json(ZephJson& zeph_json_out, const Type& zeph_json_record) {      \
        zeph_json_out = ZephJson::object();                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEPH_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                 \
    template <std::same_as<::engine::Json> ZephJson>                                  \
    friend void from_json(const ZephJson& zeph_json_in, Type& zeph_json_record) {     \
        if (!zeph_json_in.is_object()) {                                              \
            throw ZephJson::type_error::create(302, #Type " must be a JSON object",   \
                                               &zeph_json_in);                        \
        }                                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEPH_JSON_READ_FIELD, __VA_ARGS__))  \
    }                                                                                 \
    template <class ZephJsonVisitor>                                                  \
    friend void zeph_visit_fields(const Type& zeph_json_record,                       \
                                  ZephJsonVisitor& zeph_json_visitor) {               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEPH_JSON_VISIT_FIELD, __VA_ARGS__)) \
    }
