#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// One grid cell and the battle level after which it opens.
struct CellConfig {
    int32_t ID{};     // cell number
    int32_t Level{};  // the cell opens once the highest battle level reached is above this

    ZEPH_RECORD(CellConfig, ID, Level)
};

// The grid cells, one record per cell in cell order.
class CellTbl : public TableClass<CellConfig> {
public:
    ZEPH_TABLE_NAMES(CellTbl, CellConfig)

    // The record at list position `id` (not the ID field), or nullptr when there is none.
    const CellConfig* GetCell(int id) const;
    // True when the cell at list position `id` is usable: its Level is below `topGameLevel`. A
    // position outside the table is logged and counts as locked.
    bool GetCanUse(int id, int topGameLevel) const;
};

}  // namespace zeph
