#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string_view>

namespace zeph_test {

// A temporary assets folder used as the resource root while alive; afterwards it is removed and
// the root it replaced is used again.
class TempAssets {
public:
    // Creates the folder and makes it the resource root.
    TempAssets();
    // Puts the replaced root back and removes the folder.
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file (and its missing parent folders) below the root, e.g.
    // Write("Config/Hero.json", "[]").
    void Write(std::string_view relative, std::string_view content) const;

private:
    std::filesystem::path _previous;  // the resource root before this one
    TempFolder _folder;               // the folder used as the root
};

}  // namespace zeph_test
