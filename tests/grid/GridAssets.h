#pragma once

#include <filesystem>
#include <string_view>

namespace zeph::test {

// A temporary assets folder used as the resource root while alive: every folder and layout of
// the real assets is linked, except the main scene, which is the real main.json with recording
// windows added under the names of the reward windows the grid opens (when asked for). The
// recording windows cover nothing, so the grid's own refusal of input while a window is shown is
// what stops the pointer.
class GridAssets {
public:
    // Names of the windows recorded in place of the reward windows.
    static constexpr std::string_view kRecordedWindows[] = {"ui_getmoney", "ui_getEnergy",
                                                            "ui_getFreeEnergy"};

    // Links the real assets; `recordWindows` adds the recording windows to the main scene.
    explicit GridAssets(bool recordWindows);
    ~GridAssets();
    GridAssets(const GridAssets&) = delete;
    GridAssets& operator=(const GridAssets&) = delete;

    // Writes an extra file below the root, e.g. a skeleton asset.
    void Write(std::string_view relativePath, std::string_view content) const;

private:
    std::filesystem::path _root;  // the temporary folder
};

}  // namespace zeph::test
