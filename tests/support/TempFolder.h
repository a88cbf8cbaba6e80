#pragma once

#include <filesystem>
#include <string_view>

namespace zeph_test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempFolder {
public:
    // Creates the folder.
    TempFolder();
    // Removes the folder and its content.
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder.
    const std::filesystem::path& Path() const { return _path; }
    // Writes a file (and its missing parent folders) below the folder; returns its path.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace zeph_test
