/*
 * Finds a settings file, reads it whole, turns its JSON into a BuildSettings and keeps one
 * process-wide copy. Load picks the source and hands the text to Parse. Current calls Load only
 * while nothing is installed, and SetCurrent fills the same slot directly, so an install made
 * before the first Current call avoids that file read.
 */
#include "config/BuildSettings.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zeph {

namespace {

// The text of a settings file, or nullopt.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The installed settings, loaded on first use when none were installed.
std::optional<BuildSettings>& Installed() {
    static std::optional<BuildSettings> settings;
    return settings;
}

}  // namespace

bool BuildSettings::IsValidSaveKey(std::string_view key) {
    return key.size() == kSaveKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<BuildSettings> BuildSettings::Parse(std::string_view text, std::string& error) {
    std::optional<BuildSettings> settings = engine::ParseRecord<BuildSettings>(text, error);
    // A bad key does not reject the settings: with a 31-digit key the error is logged and the
    // other fields still reach the caller.
    if (settings && !settings->HasValidSaveKey()) {
        engine::Log::Error(
            "build settings: \"saveKey\" must be exactly 32 ASCII digits; the game will neither "
            "read nor overwrite stored records");
    }
    return settings;
}

std::optional<BuildSettings> BuildSettings::Load(const std::optional<std::filesystem::path>& file) {
    std::optional<std::string> text;
    std::string where;
    const char* fromEnvironment = std::getenv(kEnvironmentVariable);
    // A variable set to the empty text counts as unset, so the default resource is read.
    if (file || (fromEnvironment && *fromEnvironment)) {
        const std::filesystem::path path = file ? *file : std::filesystem::path(fromEnvironment);
        where = path.string();
        // A named file that cannot be read does not fall back to the default resource; the result
        // is nullopt.
        text = ReadFile(path);
    } else {
        where = "assets/" + std::string(kDefaultResource);
        text = engine::Resources::LoadText(kDefaultResource);
    }
    if (!text) {
        engine::Log::Error("build settings: cannot read " + where);
        return std::nullopt;
    }
    std::string error;
    std::optional<BuildSettings> settings = Parse(*text, error);
    if (!settings) {
        engine::Log::Error("build settings: " + where + " is not a settings object: " + error);
    }
    return settings;
}

const BuildSettings& BuildSettings::Current() {
    std::optional<BuildSettings>& installed = Installed();
    if (!installed) {
        // A failed load installs empty settings, so later calls neither read nor log again.
        installed = Load(std::nullopt).value_or(BuildSettings{});
    }
    return *installed;
}

void BuildSettings::SetCurrent(BuildSettings settings) {
    // References from Current stay valid and show the new values; views into the old strings must
    // not be kept.
    Installed() = std::move(settings);
}

}  // namespace zeph
