#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// One table of a downloaded table document.
struct TableItem {
    std::string TableName;   // table name, e.g. "Hero"
    std::string TableValue;  // the table's JSON array, as text

    ZEPH_RECORD(TableItem, TableName, TableValue)
};

}  // namespace zeph
