#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The JSON value type of the game: members keep their insertion order.
using Json = nlohmann::ordered_json;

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

// Reads one member into a record field; a number that does not fit an integer or enumeration
// field is an error instead of a silently different value.
template <class T>
void ReadJsonField(const Json& value, T& field) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJsonField(value, number);
        field = static_cast<T>(number);
    } else {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (value.is_number() && !JsonNumberFits<T>(value)) {
                throw nlohmann::json::out_of_range::create(406, "number does not fit the field",
                                                           &value);
            }
        }
        value.get_to(field);
    }
}

// Parses a text into a record declared with ZEPH_RECORD; nullopt and the reason in `error` when
// the text is not JSON or a member has the wrong type.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
    try {
        T record{};
        from_json(Json::parse(text), record);
        return record;
    } catch (const JsonError& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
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
        ::engine::ReadJsonField(*zeph_json_it, zeph_json_record.field);   \
    }

// Declares a record's serialised fields once, inside the record: they are written in this order,
// unknown members are ignored when reading, missing members keep the field's value (zero), and a
// member of the wrong type, or a number out of an integer field's range, is an error. Up to 64
// fields. zeph_visit_fields(record, visitor) calls visitor(key, field) for each field in order,
// `key` being a string literal of the member's key as JSON writes it ("name":), so its length is
// known when compiling (JsonWriter writes records with it).
#define ZEPH_RECORD(Type, ...)                                                              \
    friend void to_json(::engine::Json& zeph_json_out, const Type& zeph_json_record) {      \
        zeph_json_out = ::engine::Json::object();                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEPH_JSON_WRITE_FIELD, __VA_ARGS__))       \
    }                                                                                       \
    friend void from_json(const ::engine::Json& zeph_json_in, Type& zeph_json_record) {     \
        if (!zeph_json_in.is_object()) {                                                    \
            throw ::nlohmann::json::type_error::create(302, #Type " must be a JSON object", \
                                                       &zeph_json_in);                      \
        }                                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEPH_JSON_READ_FIELD, __VA_ARGS__))        \
    }                                                                                       \
    template <class ZephJsonVisitor>                                                        \
    friend void zeph_visit_fields(const Type& zeph_json_record,                             \
                                  ZephJsonVisitor& zeph_json_visitor) {                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEPH_JSON_VISIT_FIELD, __VA_ARGS__))       \
    }
