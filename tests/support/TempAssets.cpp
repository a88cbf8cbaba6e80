#include "tests/support/TempAssets.h"

#include "engine/resources/Resources.h"

namespace zeph_test {

TempAssets::TempAssets() : _previous(engine::Resources::Root()) {
    engine::Resources::SetRoot(_folder.Path());
}

TempAssets::~TempAssets() {
    engine::Resources::SetRoot(_previous);
}

void TempAssets::Write(std::string_view relative, std::string_view content) const {
    _folder.Write(relative, content);
}

}  // namespace zeph_test
