#pragma once

#include "engine/json/Json.h"
#include "player/ItemType.h"

#include <cstdint>

namespace zeph {

// Content of one grid cell.
struct ItemData {
    std::int32_t Index = 0;                          // the cell index
    zeph::ItemType ItemType = zeph::ItemType::Cell;  // what the cell holds
    std::int32_t Level = 0;                          // hero level, 0 for other kinds
    std::int32_t SubType = 0;                        // kept and restored with the cell

    ZEPH_RECORD(ItemData, Index, ItemType, Level, SubType)
};

}  // namespace zeph
