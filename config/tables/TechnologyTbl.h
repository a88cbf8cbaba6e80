#pragma once

#include "config/tables/StudyTableBase.h"

namespace zeph {

// The timed study items of the study screen.
class TechnologyTbl : public StudyTableBase {
public:
    ZEPH_TABLE_NAMES(TechnologyTbl, TechnologyConfig)
};

}  // namespace zeph
