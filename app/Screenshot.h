#pragma once

#include "engine/render/FontLocator.h"

#include <filesystem>
#include <optional>

namespace engine {
class Game;
}

namespace zeph {

// Pictures of the game without a display.
class Screenshot {
public:
    // Draws one more frame into an off-screen 720x1280 image with the software renderer and
    // saves it as a PNG; false (said on stderr) when it cannot.
    static bool Take(engine::Game& game, const std::filesystem::path& file,
                     const std::optional<engine::FontFile>& font);
};

}  // namespace zeph
