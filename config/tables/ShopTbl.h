#pragma once

#include "config/tables/StudyTableBase.h"

namespace zeph {

// The exchange items of the shop screen.
class ShopTbl : public StudyTableBase {
public:
    ZEPH_TABLE_NAMES(ShopTbl, ShopConfig)
};

}  // namespace zeph
