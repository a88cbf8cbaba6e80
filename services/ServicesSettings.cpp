/*
 * Reads a JSON settings file whole and takes the message key from it, checking its type and length
 * before returning it.
 */
#include "services/ServicesSettings.h"

#include "engine/json/Json.h"

#include <fstream>
#include <sstream>

namespace services {

std::optional<ServicesSettings> ServicesSettings::Load(const std::filesystem::path& file,
                                                       std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The false argument turns exceptions off: malformed text gives a value that is no object and
    // ends in the error below.
    const engine::Json json = engine::Json::parse(text.str(), nullptr, false);
    const auto key = json.is_object() ? json.find("messageKey") : json.end();
    if (!json.is_object() || key == json.end() || !key->is_string()) {
        error = file.string() + " holds no text \"messageKey\"";
        return std::nullopt;
    }
    ServicesSettings settings{.messageKey = key->get<std::string>()};
    // The length counts bytes, so a non-ASCII character counts more than once.
    const std::size_t length = settings.messageKey.size();
    if (length != 16 && length != 24 && length != 32) {
        error = file.string() + ": \"messageKey\" must have 16, 24 or 32 characters";
        return std::nullopt;
    }
    return settings;
}

}  // namespace services
