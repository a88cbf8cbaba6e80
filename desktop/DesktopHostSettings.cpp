#include "desktop/DesktopHostSettings.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <cmath>

namespace zeph {

HostBehaviour DesktopHostSettings::Behaviour() const {
    return ParseHostBehaviour(behaviour).value_or(HostBehaviour::Succeed);
}

std::optional<DesktopHostSettings> DesktopHostSettings::Parse(std::string_view text,
                                                              std::string& error) {
    std::optional<DesktopHostSettings> settings =
        engine::ParseRecord<DesktopHostSettings>(text, error);
    if (!settings) {
        return std::nullopt;
    }
    if (!ParseHostBehaviour(settings->behaviour)) {
        error = "behaviour \"" + settings->behaviour + "\" is not succeed, fail or never";
    } else if (!std::isfinite(settings->videoSeconds) || settings->videoSeconds < 0 ||
               settings->videoSeconds > kMaxVideoSeconds) {
        error = "videoSeconds must lie between 0 and 60";
    } else if (settings->receiver.empty()) {
        error = "receiver names no scene object";
    } else {
        return settings;
    }
    return std::nullopt;
}

DesktopHostSettings DesktopHostSettings::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Error("Desktop host: no " + std::string(kResource) + "; default answers");
        return {};
    }
    std::string error;
    if (std::optional<DesktopHostSettings> settings = Parse(*text, error)) {
        return *settings;
    }
    engine::Log::Error("Desktop host: " + std::string(kResource) + " is not usable (" + error +
                       "); default answers");
    return {};
}

}  // namespace zeph
