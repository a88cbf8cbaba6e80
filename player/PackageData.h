#pragma once

#include "engine/json/Json.h"
#include "player/ItemData.h"

#include <cstdint>

namespace zeph {

// One entry of the grid record.
struct PackageData {
    std::int32_t index = 0;  // the cell index
    ItemData itemData;       // the cell's content

    ZEPH_RECORD(PackageData, index, itemData)
};

}  // namespace zeph
