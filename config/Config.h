#pragma once

#include "config/ConfigFormatError.h"
#include "config/ConfigKeyNotFound.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph {

// Tuning values by key from the key-value table ConfigTbl, read as int, std::int64_t, float or
// std::string. Numbers are decimal text with a point, read the same under every locale; the
// whole text (white space around it aside) must convert.
class Config {
public:
    // The value of the first record with this key; a missing key is logged and raises
    // ConfigKeyNotFound, a value that does not convert raises ConfigFormatError.
    template <class T>
    static T Get(std::string_view key) {
        const std::string* text = FindValue(key);
        if (!text) {
            LogMissingKey(key);
            throw ConfigKeyNotFound(key);
        }
        T value{};
        Convert(key, *text, value);
        return value;
    }

    // The same, but a missing key gives `defaultValue` without a log.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        const std::string* text = FindValue(key);
        if (!text) {
            return defaultValue;
        }
        T value{};
        Convert(key, *text, value);
        return value;
    }

private:
    // The value text of the first record with this key, or nullptr.
    static const std::string* FindValue(std::string_view key);
    // Logs a key read without default that is not in the table.
    static void LogMissingKey(std::string_view key);
    // Converts a value text to the type of `value`; throws ConfigFormatError when it does not.
    static void Convert(std::string_view key, const std::string& text, int& value);
    static void Convert(std::string_view key, const std::string& text, std::int64_t& value);
    static void Convert(std::string_view key, const std::string& text, float& value);
    static void Convert(std::string_view key, const std::string& text, std::string& value);
};

}  // namespace zeph
