/*
 * Holds one table of texts by key and answers plain and formatted lookups from it. Awake fills the
 * table through Init, from a stored text if there is one and otherwise from the resource.
 * RefreshDic and SwitchAudit each replace the whole table, so the last load wins and nothing is
 * merged. A missing key is logged and shown as itself, so the caller still gets something to
 * display.
 */
#include "ui/LocalizationManager.h"

#include "config/ByteReader.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace zeph {

namespace {

// The first placeholder "{n}" of the pattern whose index has no argument, if any.
std::optional<std::size_t> FirstUnfilledPlaceholder(std::string_view pattern,
                                                    std::size_t argCount) {
    // Moves on by one character, not past the closing brace, so in "{{3}" the failed try at the
    // first brace is followed by a match of {3}.
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        std::size_t index = 0;
        const char* first = pattern.data() + open + 1;
        const char* last = pattern.data() + close;
        const auto result = std::from_chars(first, last, index);
        // Counts only braces holding a plain decimal number: "{}", "{a}" and "{0:x}" are skipped,
        // as is a number too large for the index. With two arguments, {1} is filled but {2} is
        // reported, since 2 >= 2.
        if (close > open + 1 && result.ec == std::errc{} && result.ptr == last &&
            index >= argCount) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

void LocalizationManager::Awake() {
    Init();
}

void LocalizationManager::Init() {
    // The preference key is the resource's file name without folder or extension, so a path like
    // "a/b.txt" looks up "b". An empty stored text counts as none.
    const std::optional<std::string> stored = engine::Prefs::Current().GetString(TextName());
    if (stored && !stored->empty()) {
        RefreshDic(*stored);
    } else {
        LoadResource(Text);
    }
}

std::string LocalizationManager::TextName() const {
    return std::filesystem::path(Text).stem().string();
}

void LocalizationManager::RefreshDic(std::string_view text) {
    _dic = ByteReader(text).ReadDictionary();
}

// Calling Init or RefreshDic after this replaces the audit texts again.
void LocalizationManager::SwitchAudit() {
    LoadResource(Text_Audit);
}

void LocalizationManager::LoadResource(std::string_view path) {
    _dic = ByteReader::FromResource(path).ReadDictionary();
}

std::string LocalizationManager::GetString(std::string_view key) const {
    const auto found = _dic.find(std::string(key));
    if (found == _dic.end()) {
        LogMissing(key);
        return std::string(key);
    }
    // An empty text is returned as it is here, while GetStringFormat treats it as missing and
    // returns the key.
    return found->second;
}

std::string LocalizationManager::GetStringFormat(std::string_view key,
                                                 const std::vector<FormatArg>& args) const {
    const auto found = _dic.find(std::string(key));
    if (found == _dic.end() || found->second.empty()) {
        LogMissing(key);
        return std::string(key);
    }
    const std::string& pattern = found->second;
    // This only warns; the text is formatted with the arguments given all the same.
    if (const std::optional<std::size_t> unfilled =
            FirstUnfilledPlaceholder(pattern, args.size())) {
        engine::Log::Warning("format text of key " + std::string(key) + " has placeholder {" +
                             std::to_string(*unfilled) + "} but only " +
                             std::to_string(args.size()) + " argument(s)");
    }
    return Utils::Format(pattern, FormatArg::Texts(args));
}

void LocalizationManager::LogMissing(std::string_view key) {
    engine::Log::Error("can not find key in zhhans.txt, key : " + std::string(key));
}

std::string LocalizationManager::TextOf(std::string_view key) {
    // Lets callers ask before the manager exists or after it is gone: they get the key back, with
    // no error logged.
    const LocalizationManager* lang = Instance();
    return lang ? lang->GetString(key) : std::string(key);
}

std::string LocalizationManager::FormatOf(std::string_view key,
                                          const std::vector<FormatArg>& args) {
    const LocalizationManager* lang = Instance();
    return lang ? lang->GetStringFormat(key, args) : std::string(key);
}

}  // namespace zeph
