/*
 * Finds grid cells by zero-based list position and decides from their Level whether they are open.
 */
#include "config/tables/CellTbl.h"

#include <string>

namespace zeph {

const CellConfig* CellTbl::GetCell(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(id)];
}

bool CellTbl::GetCanUse(int id, int topGameLevel) const {
    const CellConfig* cell = GetCell(id);
    if (!cell) {
        engine::Log::Error("cell " + std::to_string(id) + " is not in the cell table (" +
                           std::to_string(list.size()) + " cells); it stays locked");
        return false;
    }
    // Strictly below: a cell of Level 5 stays locked at level 5 and opens at 6.
    return cell->Level < topGameLevel;
}

}  // namespace zeph
