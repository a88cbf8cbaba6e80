#pragma once

#include "engine/resources/Resources.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A throw-away assets folder installed as the resource root for the life of a test.
class TempAssets {
public:
    TempAssets() : _previous(engine::Resources::Root()) {
        _root = std::filesystem::temp_directory_path() /
                ("zeph-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        std::filesystem::create_directories(_root);
        engine::Resources::SetRoot(_root);
    }
    ~TempAssets() {
        engine::Resources::SetRoot(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file under the root (folders are created).
    void Write(std::string_view relative, std::string_view content) const {
        const auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    std::filesystem::path _previous;
    std::filesystem::path _root;
};
