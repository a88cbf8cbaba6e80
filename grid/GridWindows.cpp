/*
 * Looks up the window manager on each call instead of keeping a pointer, so a manager that appears
 * later is used; opening without one only logs an error.
 */
#include "grid/GridWindows.h"

#include "engine/log/Log.h"
#include "ui/UIManager.h"

#include <string>
#include <utility>

namespace zeph {

void GridWindows::Show(std::string_view name, UIArgs args) {
    UIManager* manager = UIManager::Instance();
    if (!manager) {
        engine::Log::Error("Grid: no window manager to open " + std::string(name));
        return;
    }
    manager->ShowUI(name, std::move(args));
}

bool GridWindows::Showing() {
    const UIManager* manager = UIManager::Instance();
    return manager && manager->ShowingUI();
}

}  // namespace zeph
