#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace zeph_test {

// A temporary assets folder used as the resource root while alive; afterwards it is removed and
// the root it replaced is used again.
class TempAssets {
public:
    // Creates an empty folder and makes it the resource root.
    TempAssets();
    // Creates the folder linking every entry of the root it replaces (the real assets), and makes
    // it the resource root. Each named folder, e.g. "layouts", is made here as a folder of its own
    // holding links to the real files, so a test can add or replace files in it.
    explicit TempAssets(std::initializer_list<std::string_view> ownFolders);
    // Puts the replaced root back and removes the folder.
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file (and its missing parent folders) below the root, e.g.
    // Write("Config/Hero.json", "[]"). A linked file is replaced, never written through; a file
    // inside a linked folder throws, since it would land in the real assets.
    void Write(std::string_view relative, std::string_view content) const;

private:
    // Links every entry of the replaced root's folder `relative` into the same folder here,
    // except the names already present.
    void LinkReal(const std::filesystem::path& relative) const;

    std::filesystem::path _previous;  // the resource root before this one
    TempFolder _folder;               // the folder used as the root
};

}  // namespace zeph_test
