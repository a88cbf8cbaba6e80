#pragma once

#include "engine/resources/Resources.h"

#include <string_view>
#include <vector>

namespace zeph {

// Loads the built-in table texts: the normal set from "Config", the audit-mode set from
// "Config_Audit". The normal folder also holds the two localisation texts.
class ResManager {
public:
    // Resource folder of the normal tables.
    static constexpr std::string_view kJsonPath = "Config";
    // Resource folder of the tables used in audit mode.
    static constexpr std::string_view kJsonPathAudit = "Config_Audit";
    // Name of the localisation text resource ("Config/zhhans.txt"); not a table.
    static constexpr std::string_view kLocalizationText = "zhhans";
    // Name of the audit-mode localisation text resource; not a table.
    static constexpr std::string_view kLocalizationTextAudit = "zhhans_audit";

    // Every text resource of the normal folder, sorted by name; empty (and a logged error) when
    // there is none.
    static std::vector<engine::TextResource> LoadAllJson();
    // Every text resource of the audit-mode folder, sorted by name; empty (and a logged error)
    // when there is none.
    static std::vector<engine::TextResource> LoadAllJson_Audit();

private:
    // Every text resource of a folder; logs when there is none.
    static std::vector<engine::TextResource> LoadFolder(std::string_view folder);
};

}  // namespace zeph
