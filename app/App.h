#pragma once

#include "AppOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The zeph executable: sets up the player data folder, log and preference store, opens a window
// (or runs headless), loads the first scene and runs frames until told to stop.
class App {
public:
    // The scene started when --scene is not given: the start scene, whose start-up sequence
    // opens the main scene.
    static constexpr std::string_view kDefaultScene = "start";
    // The scene the gallery opens its windows over when no scene is named.
    static constexpr std::string_view kGalleryScene = "main";
    // Exit status when no display is available for the window.
    static constexpr int kExitNoDisplay = 2;

    // Runs with the command line's arguments; returns the exit status.
    static int Main(int argc, char** argv);
    // Runs with parsed options; returns the exit status.
    static int Run(const AppOptions& options);
    // The player data folder: `dataDir` when given, else $XDG_DATA_HOME/zeph (when absolute),
    // else $HOME/.local/share/zeph; nullopt when none can be found.
    static std::optional<std::filesystem::path> DataFolder(const std::filesystem::path& dataDir);
};

}  // namespace zeph
