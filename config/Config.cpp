/*
 * Looks up a tuning value as text in ConfigTbl and converts it to the type asked for. The Get
 * templates call FindValue first, then the Convert overload that matches the type; the numeric
 * overloads parse through NumberText and throw when that fails.
 */
#include "config/Config.h"

#include "config/NumberText.h"
#include "config/TableManager.h"
#include "config/tables/ConfigTbl.h"
#include "engine/log/Log.h"

#include <cmath>

namespace zeph {

const std::string* Config::FindValue(std::string_view key) {
    const ConfigTbl* table = TableManager::GetTable<ConfigTbl>();
    // A table that is not loaded looks like a missing key, so Get with a default returns the
    // default.
    if (!table) {
        return nullptr;
    }
    const ConfigConfig* record = table->GetConfig(std::string(key));
    // Points into the table's own record, so it must not outlive that table.
    return record ? &record->value : nullptr;
}

void Config::LogMissingKey(std::string_view key) {
    engine::Log::Error("不存在的配置,key:" + std::string(key));
}

void Config::Convert(std::string_view key, const std::string& text, int& value) {
    if (!NumberText::Parse(text, value)) {
        throw ConfigFormatError(key, text, "an int");
    }
}

void Config::Convert(std::string_view key, const std::string& text, std::int64_t& value) {
    if (!NumberText::Parse(text, value)) {
        throw ConfigFormatError(key, text, "a long");
    }
}

void Config::Convert(std::string_view key, const std::string& text, float& value) {
    // std::from_chars also accepts "inf" and "nan", which the finite check rejects.
    if (!NumberText::Parse(text, value, std::chars_format::general) || !std::isfinite(value)) {
        throw ConfigFormatError(key, text, "a float");
    }
}

void Config::Convert(std::string_view, const std::string& text, std::string& value) {
    value = text;
}

}  // namespace zeph
