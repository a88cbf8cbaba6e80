#pragma once

#include "config/TableItem.h"
#include "engine/json/Json.h"

#include <vector>

namespace zeph {

// The downloaded table document: the tables that replace the built-in ones.
struct TableJson {
    std::vector<TableItem> TableList;  // the tables, in the order to apply them

    ZEPH_RECORD(TableJson, TableList)
};

}  // namespace zeph
