/*
 * Builds a temporary asset folder for a grid test and makes it the resource root while the object
 * lives. The real assets are linked, not copied; only the main layout may be replaced by a
 * generated one with recording windows. Write adds or replaces single files under the temporary
 * root. The root is shared through static calls, so two of these objects should not overlap in
 * time.
 */
#include "GridAssets.h"

#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace zeph::test {

namespace {

namespace fs = std::filesystem;

// The main scene with a recording window per reward window, placed under the window manager.
std::string MainWithRecordingWindows(const fs::path& realMain) {
    std::ifstream in(realMain, std::ios::binary);
    engine::Json layout = engine::Json::parse(in);
    for (engine::Json& object : layout["objects"]) {
        if (object.value("name", "") != "UI") {
            continue;
        }
        for (std::string_view name : GridAssets::kRecordedWindows) {
            // Each window starts inactive and, with anchors from 0 to 1 and no extra size, fills
            // its parent.
            object["children"].push_back(
                {{"name", name},
                 {"active", false},
                 {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                 {"components", engine::Json::array({{{"type", "RecordingWindow"}}})}});
        }
        return layout.dump();
    }
    // Without a UI object there is nowhere to put the windows, so the set-up stops here and does
    // not run tests that could record nothing.
    throw std::runtime_error("the main scene has no UI object");
}

}  // namespace

GridAssets::GridAssets(bool recordWindows)
    : _root(fs::temp_directory_path() / ("zeph-grid-test-" + engine::Random::NewGuid())) {
    // The real root must be read before SetRoot replaces it at the end.
    const fs::path real = engine::Resources::Root();
    fs::create_directories(_root / "layouts");
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        // The layouts folder is made as a real directory with links inside, so that one layout can
        // differ without touching the real folder.
        if (entry.path().filename() != "layouts") {
            fs::create_symlink(entry.path(), _root / entry.path().filename());
        }
    }
    for (const fs::directory_entry& layout : fs::directory_iterator(real / "layouts")) {
        const fs::path name = layout.path().filename();
        if (name == "main.json" && recordWindows) {
            std::ofstream(_root / "layouts" / name, std::ios::binary)
                << MainWithRecordingWindows(layout.path());
        } else {
            fs::create_symlink(layout.path(), _root / "layouts" / name);
        }
    }
    engine::Resources::SetRoot(_root);
}

void GridAssets::Write(std::string_view relativePath, std::string_view content) const {
    const fs::path file = _root / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

GridAssets::~GridAssets() {
    // The root is reset first, so that it does not point at a deleted folder.
    engine::Resources::SetRoot({});
    std::error_code ignored;
    // remove_all deletes the links and not what they point to, and the error_code form keeps a
    // failed clean-up from throwing out of the destructor.
    fs::remove_all(_root, ignored);
}

}  // namespace zeph::test
