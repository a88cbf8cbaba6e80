/*
 * Loads the text resources of one of two folders through a shared helper.
 */
#include "config/ResManager.h"

#include "engine/log/Log.h"

namespace zeph {

std::vector<engine::TextResource> ResManager::LoadAllJson() {
    return LoadFolder(kJsonPath);
}

std::vector<engine::TextResource> ResManager::LoadAllJson_Audit() {
    return LoadFolder(kJsonPathAudit);
}

std::vector<engine::TextResource> ResManager::LoadFolder(std::string_view folder) {
    std::vector<engine::TextResource> resources = engine::Resources::LoadTextFolder(folder);
    // The empty list is still returned, so TableManager::Init then finishes with no tables instead
    // of failing.
    if (resources.empty()) {
        engine::Log::Error("加载资源出错 请检查路径或者名字是否正确 :ResManager");
    }
    return resources;
}

}  // namespace zeph
