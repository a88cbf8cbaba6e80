/*
 * Forwards the grid's window calls to the scene's UIManager, looked up afresh each time, so no
 * pointer is kept.
 */
#include "grid/GridWindows.h"

#include "core/SceneContext.h"
#include "ui/UIManager.h"

#include <string>
#include <utility>

namespace zeph {

void GridWindows::Show(std::string_view name, UIArgs args) {
    SceneContext::Get<UIManager>().ShowUI(name, std::move(args));
}

bool GridWindows::Showing() {
    return SceneContext::Get<UIManager>().ShowingUI();
}

}  // namespace zeph
