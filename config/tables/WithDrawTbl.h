#pragma once

#include "config/TableClass.h"
#include "config/tables/WithDrawConfig.h"

namespace zeph {

// The options of the cash-out window.
class WithDrawTbl : public TableClass<WithDrawConfig> {
public:
    ZEPH_TABLE_NAMES(WithDrawTbl, WithDrawConfig)

    // The maxCount of the first option with that id, 0 when there is none.
    int32_t GetMaxCountById(int id) const;
    // The first option with that id, or nullptr.
    const WithDrawConfig* GetDrawItemById(int id) const;
    // An option at a uniformly drawn list position, or nullptr for an empty table.
    const WithDrawConfig* GetRandomConfig() const;
};

}  // namespace zeph
