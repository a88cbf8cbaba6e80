#pragma once

#include "engine/render/FontLocator.h"

#include <filesystem>
#include <optional>

namespace engine {
class Game;
}

namespace zeph {

// The gallery (zeph --headless --gallery DIR): the main screen as DIR/main.png, then every
// window registered with UIGallery opened in turn over it with its sample and drawn, after its
// opening delays have run, as DIR/<window name>.png. It fails (logged) on a window that cannot
// open, on a window of the scene that has no sample, and on a picture it cannot write.
class Gallery {
public:
    // Game seconds each window runs before it is drawn (its buttons come alive after 2.5 s).
    static constexpr double kSettleSeconds = 3;

    // Writes the pictures of the loaded main scene; false when any of them failed.
    static bool Run(engine::Game& game, const std::filesystem::path& folder,
                    const std::optional<engine::FontFile>& font);
};

}  // namespace zeph
