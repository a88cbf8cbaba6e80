#pragma once

#include "desktop/HostBehaviour.h"
#include "desktop/HostSwitches.h"
#include "desktop/WeChatIdentity.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// What the desktop stand-in of the host application answers, read from assets/host.json.
struct DesktopHostSettings {
    // The settings file inside the assets folder.
    static constexpr std::string_view kResource = "host.json";
    // Longest rewarded or full-screen video the settings may ask for, in seconds.
    static constexpr float kMaxVideoSeconds = 60;

    std::string deviceId = "desktop";       // the device's unique identifier
    std::int32_t appVersion = 1;            // answer of "getVersion"
    std::string channel = "desktop";        // distribution channel, put in impression records
    std::string gameId = "zeph";            // answer of "getGameId"
    std::int32_t appId = 0;                 // answer of "getAppID"
    std::int32_t subAppId = 0;              // answer of "getSubAppID"
    std::string versionUrl;                 // answer of "getVersionURL"
    HostSwitches switches;                  // answers of "checkAudit", "checkUpdate", "checkID"
    std::string auditTime = "2000-01-01";   // answer of "auditTime"
    WeChatIdentity wechat;                  // WeChat account of "wLogin" (none: login fails)
    std::string as;                         // answer of "getAs" (cipher text)
    float videoSeconds = 5;                 // length of a video, 0: answered at once
    std::string behaviour = "succeed";      // "succeed", "fail" or "never"
    std::string receiver = "GameServices";  // scene object that receives the callbacks

    ZEPH_RECORD(DesktopHostSettings, deviceId, appVersion, channel, gameId, appId, subAppId,
                versionUrl, switches, auditTime, wechat, as, videoSeconds, behaviour, receiver)

    // The behaviour named by `behaviour` (valid after Parse).
    HostBehaviour Behaviour() const;

    // Settings from a JSON text; nullopt and the reason in `error` when it is not a settings
    // object, names an unknown behaviour, a video length outside 0 to 60 seconds or no receiver.
    static std::optional<DesktopHostSettings> Parse(std::string_view text, std::string& error);
    // The settings of assets/host.json; the defaults (logged) when it is missing or wrong.
    static DesktopHostSettings Load();
};

}  // namespace zeph
