/*
 * Finds a tuning record by running a case-sensitive key comparison through the condition lookup.
 */
#include "config/tables/ConfigTbl.h"

namespace zeph {

const ConfigConfig* ConfigTbl::GetConfig(const std::string& id) const {
    return GetConfig([&id](const ConfigConfig& record) { return record.key == id; });
}

}  // namespace zeph
