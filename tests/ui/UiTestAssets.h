#pragma once

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zeph::test {

// A temporary assets folder used as the resource root while alive: it links every folder of the
// real assets (sprites, sounds, texts, tables) and every real layout, and takes extra test
// layouts and texts beside them. Removed afterwards, and the default root is used again.
class UiTestAssets {
public:
    UiTestAssets()
        : _real(engine::Resources::Root()),
          _root(std::filesystem::temp_directory_path() /
                ("zeph-ui-test-" + engine::Random::NewGuid())) {
        namespace fs = std::filesystem;
        fs::create_directories(_root / "layouts");
        for (const fs::directory_entry& entry : fs::directory_iterator(_real)) {
            const fs::path name = entry.path().filename();
            if (name == "layouts") {
                for (const fs::directory_entry& layout : fs::directory_iterator(entry.path())) {
                    fs::create_symlink(layout.path(), _root / "layouts" / layout.path().filename());
                }
            } else if (name != "Config") {
                fs::create_symlink(entry.path(), _root / name);
            }
        }
        // Config is a real folder so tests can add texts; its files link to the real ones.
        fs::create_directories(_root / "Config");
        if (fs::exists(_real / "Config")) {
            for (const fs::directory_entry& file : fs::directory_iterator(_real / "Config")) {
                fs::create_symlink(file.path(), _root / "Config" / file.path().filename());
            }
        }
        engine::Resources::SetRoot(_root);
    }
    ~UiTestAssets() {
        engine::Resources::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    UiTestAssets(const UiTestAssets&) = delete;
    UiTestAssets& operator=(const UiTestAssets&) = delete;

    // Writes a file below the root (replacing a linked one), e.g. Write("layouts/t.json", "{}").
    void Write(std::string_view relativePath, std::string_view content) const {
        const std::filesystem::path file = _root / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << content;
    }
    // The real assets folder.
    const std::filesystem::path& Real() const { return _real; }

private:
    std::filesystem::path _real;
    std::filesystem::path _root;
};

}  // namespace zeph::test
