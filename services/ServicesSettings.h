#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services {

// The part of the game's settings file the services need: the game server's built-in key.
struct ServicesSettings {
    std::string messageKey;  // built-in key of the message cipher; never logged

    // The settings of a JSON settings file; nullopt and the reason when it cannot be read or
    // its "messageKey" is not a text of 16, 24 or 32 characters.
    static std::optional<ServicesSettings> Load(const std::filesystem::path& file,
                                                std::string& error);
};

}  // namespace services
