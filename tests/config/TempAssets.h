#pragma once

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zeph::test {

// A temporary assets folder used as the resource root while alive; removed afterwards, and the
// default root is used again.
class TempAssets {
public:
    TempAssets()
        : _root(std::filesystem::temp_directory_path() /
                ("zeph-config-test-" + engine::Random::NewGuid())) {
        std::filesystem::create_directories(_root);
        engine::Resources::SetRoot(_root);
    }
    ~TempAssets() {
        engine::Resources::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file below the root, e.g. Write("Config/Hero.json", "[]").
    void Write(std::string_view relativePath, std::string_view content) const {
        const std::filesystem::path file = _root / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    std::filesystem::path _root;
};

}  // namespace zeph::test
