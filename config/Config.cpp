#include "config/Config.h"

#include "config/TableManager.h"
#include "config/tables/ConfigTbl.h"
#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zeph {

namespace {

// The text without ASCII white space at either end and without one leading '+'.
std::string_view NumberText(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) {
        return {};
    }
    text = text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

// Reads the whole text as a number; false when any of it is left over or it is out of range.
template <class TNumber, class... TFormat>
bool ParseWhole(std::string_view text, TNumber& value, TFormat... format) {
    const std::string_view number = NumberText(text);
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value, format...);
    return !number.empty() && result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

const std::string* Config::FindValue(std::string_view key) {
    const ConfigTbl* table = TableManager::GetTable<ConfigTbl>();
    if (!table) {
        return nullptr;
    }
    const ConfigConfig* record = table->GetConfig(std::string(key));
    return record ? &record->value : nullptr;
}

void Config::LogMissingKey(std::string_view key) {
    engine::Log::Error("不存在的配置,key:" + std::string(key));
}

void Config::Convert(std::string_view key, const std::string& text, int& value) {
    if (!ParseWhole(text, value)) {
        throw ConfigFormatError(key, text, "an int");
    }
}

void Config::Convert(std::string_view key, const std::string& text, std::int64_t& value) {
    if (!ParseWhole(text, value)) {
        throw ConfigFormatError(key, text, "a long");
    }
}

void Config::Convert(std::string_view key, const std::string& text, float& value) {
    if (!ParseWhole(text, value, std::chars_format::general) || !std::isfinite(value)) {
        throw ConfigFormatError(key, text, "a float");
    }
}

void Config::Convert(std::string_view, const std::string& text, std::string& value) {
    value = text;
}

}  // namespace zeph
