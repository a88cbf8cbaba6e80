/*
 * Reads whole-number settings and turns configuration exceptions into logged results. Required
 * gives nullopt for a missing or badly formed value, so its caller must handle that case.
 */
#include "player/Tuning.h"

#include "config/Config.h"
#include "engine/log/Log.h"

#include <string>

namespace zeph {

namespace {

void LogConfigError(const std::exception& error) {
    engine::Log::Error(std::string("configuration error: ") + error.what());
}

}  // namespace

std::optional<int> Tuning::Required(std::string_view key) {
    try {
        return Config::Get<int>(key);
    } catch (const ConfigKeyNotFound& error) {
        LogConfigError(error);
    } catch (const ConfigFormatError& error) {
        LogConfigError(error);
    }
    return std::nullopt;
}

int Tuning::Or(std::string_view key, int fallback) {
    try {
        // A badly formed value throws despite the fallback; it is logged and the same fallback
        // returned.
        return Config::Get<int>(key, fallback);
    } catch (const ConfigFormatError& error) {
        LogConfigError(error);
    }
    return fallback;
}

}  // namespace zeph
