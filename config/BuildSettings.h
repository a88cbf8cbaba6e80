#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The settings a build ships with: service addresses and secrets, read from a JSON file so that
// no key lives in the source. The committed assets/settings.json holds development values for
// the local services; a release build passes its own file. Secret values are never logged.
struct BuildSettings {
    // Number of ASCII digits of the save key.
    static constexpr std::size_t kSaveKeyLength = 32;
    // Environment variable naming a settings file when none is given on the command line.
    static constexpr const char* kEnvironmentVariable = "ZEPH_SETTINGS";
    // The settings file inside the assets folder used when no other is named.
    static constexpr std::string_view kDefaultResource = "settings.json";

    std::string saveKey;            // key of the stored player records: 32 ASCII digits
    std::string messageKey;         // built-in key of the game server's message cipher
    std::string realNameAppId;      // application id at the real-name service
    std::string realNameAppSecret;  // application secret of the real-name service
    std::string gameServerUrl;      // base address of the game server
    std::string realNameUrl;        // base address of the real-name service
    std::string versionUrl;         // address of the version document
    std::string ipLookupUrl;        // address of the IP-geolocation service

    ZEPH_RECORD(BuildSettings, saveKey, messageKey, realNameAppId, realNameAppSecret, gameServerUrl,
                realNameUrl, versionUrl, ipLookupUrl)

    // True when the text is exactly 32 ASCII decimal digits.
    static bool IsValidSaveKey(std::string_view key);
    // True when saveKey is valid; without it the game neither reads nor overwrites saves.
    bool HasValidSaveKey() const { return IsValidSaveKey(saveKey); }

    // Settings from a JSON text; nullopt and the reason when it is not a JSON object of texts.
    // An invalid save key is not a parse error: it is logged (without its value) here.
    static std::optional<BuildSettings> Parse(std::string_view text, std::string& error);
    // Settings from the file given (the --settings flag), else from the file named by
    // ZEPH_SETTINGS, else from assets/settings.json; nullopt (logged) when it cannot be read.
    static std::optional<BuildSettings> Load(const std::optional<std::filesystem::path>& file);

    // The settings the game uses: those installed, else those Load(nullopt) finds, else empty
    // settings (no valid save key).
    static const BuildSettings& Current();
    // Installs the settings the game uses from now on.
    static void SetCurrent(BuildSettings settings);
};

}  // namespace zeph
