/*
 * Hands the inherited predicate lookup a test that formats each tested TechID as text.
 */
#include "config/tables/StudyTableBase.h"

namespace zeph {

const StudyItemConfig* StudyTableBase::GetConfig(const std::string& id) const {
    return GetConfig(
        [&id](const StudyItemConfig& record) { return std::to_string(record.TechID) == id; });
}

}  // namespace zeph
