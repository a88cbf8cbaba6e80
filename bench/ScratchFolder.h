#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zeph_bench {

// A fresh folder for one benchmark run, removed with its content afterwards.
class ScratchFolder {
public:
    // Creates the folder; the path stays empty when it cannot be made.
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zeph-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    // Removes the folder.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace zeph_bench
