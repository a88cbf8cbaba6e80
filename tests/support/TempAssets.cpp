/*
 * Swaps the global resource root for a temporary folder and fills it with symbolic links, so tests
 * see the real assets without copying them. Folders to be changed are made first as real
 * directories; the final pass over the root then skips their names.
 */
#include "tests/support/TempAssets.h"

#include "engine/resources/Resources.h"

#include <stdexcept>
#include <string>

namespace zeph_test {

namespace fs = std::filesystem;

TempAssets::TempAssets() : _previous(engine::Resources::Root()) {
    engine::Resources::SetRoot(_folder.Path());
}

TempAssets::TempAssets(std::initializer_list<std::string_view> ownFolders) : TempAssets() {
    for (std::string_view folder : ownFolders) {
        LinkReal(folder);
    }
    LinkReal({});
}

TempAssets::~TempAssets() {
    engine::Resources::SetRoot(_previous);
}

void TempAssets::Write(std::string_view relative, std::string_view content) const {
    const fs::path file = _folder.Path() / relative;
    for (fs::path folder = file.parent_path();
         folder != _folder.Path() && folder.has_relative_path(); folder = folder.parent_path()) {
        // Each parent up to the root is checked, because a link at any depth would lead the write
        // outside.
        if (fs::is_symlink(folder)) {
            throw std::runtime_error("cannot write into the linked folder " + folder.string());
        }
    }
    // Removes the link itself, not its target; opening it for writing would overwrite the real
    // file.
    fs::remove(file);
    _folder.Write(relative, content);
}

void TempAssets::LinkReal(const fs::path& relative) const {
    const fs::path real = _previous / relative;
    const fs::path here = _folder.Path() / relative;
    fs::create_directories(here);
    if (!fs::is_directory(real)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        const fs::path link = here / entry.path().filename();
        // symlink_status looks at the name without following it, so even a dangling link counts as
        // present.
        if (!fs::exists(fs::symlink_status(link))) {
            fs::create_symlink(entry.path(), link);
        }
    }
}

}  // namespace zeph_test
