#pragma once

#include "config/ResManager.h"
#include "core/SingletonBehaviour.h"

#include <string_view>
#include <vector>

namespace zeph {

// The scene's configuration resource loader (layout type name "ResManager"): the table folders
// of the normal and the audit-mode set, loaded through ResManager of config/, which the table
// registry also uses before any scene exists.
class ResManagerComponent : public SingletonBehaviour<ResManagerComponent> {
public:
    // Resource folder of the normal tables.
    static constexpr std::string_view jsonPath = ResManager::kJsonPath;
    // Resource folder of the audit-mode tables.
    static constexpr std::string_view jsonPath_Audit = ResManager::kJsonPathAudit;

    // Every text resource of the normal folder; empty (logged) when there is none.
    std::vector<engine::TextResource> LoadAllJson() const { return ResManager::LoadAllJson(); }
    // Every text resource of the audit-mode folder; empty (logged) when there is none.
    std::vector<engine::TextResource> LoadAllJson_Audit() const {
        return ResManager::LoadAllJson_Audit();
    }
};

}  // namespace zeph
