#pragma once

#include "config/TableClass.h"
#include "config/tables/StudyItemConfig.h"

#include <string>

namespace zeph {

// The lookup shared by the shop and the technology table.
class StudyTableBase : public TableClass<StudyItemConfig> {
public:
    using TableClass<StudyItemConfig>::GetConfig;

    // The first record whose TechID, written as decimal text, equals `id` ("007" finds nothing).
    const StudyItemConfig* GetConfig(const std::string& id) const override;
};

}  // namespace zeph
