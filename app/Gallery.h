#pragma once

#include "engine/render/FontLocator.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class Game;
}

namespace zeph {

// The gallery (zeph --headless --gallery DIR [--audit]): the main screen as DIR/main.png, then
// every window registered with UIGallery opened over it with its sample and drawn, after its
// opening delays have run, as DIR/<window name>.png. The main scene is loaded afresh for every
// picture, so each window is drawn over the same main screen, as it is a few seconds after it
// opens: the battle and the screen's own pop-ups do not run on from one picture to the next.
// Each picture shows its window alone; where advertisements of the host stand-in are drawn over
// it (an interstitial it opens), they are left out of DIR/<name>.png and drawn in a second
// picture, DIR/<name>.ad.png. In audit mode the tables and the screens are those of audit mode.
// It fails (logged) on a window that cannot open, on a window of the scene that has no sample,
// and on a picture it cannot write.
class Gallery {
public:
    // Game seconds each window runs before it is drawn (its buttons come alive after 2.5 s).
    static constexpr double kSettleSeconds = 3;

    // Writes the pictures over the scene `scene` (loaded again for each), in audit mode when
    // `audit`; false when any of them failed.
    static bool Run(engine::Game& game, std::string_view scene, const std::filesystem::path& folder,
                    const std::optional<engine::FontFile>& font, bool audit);
};

}  // namespace zeph
