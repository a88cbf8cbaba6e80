#pragma once

#include "config/TableJson.h"

#include <string_view>

namespace zeph {

// Applies a downloaded table document all or nothing: every table must parse as its table type
// and the localisation text as key-value text before anything is stored; then each text is
// stored under its table's name, the tables and the localisation are rebuilt from them and the
// configuration version is raised. It works on the texts and the records of the scene, which
// its caller (StartPage) names among its scene needs.
class TableRefresh {
public:
    // True when every item of `tables` can be taken; the first that cannot is logged.
    static bool Check(const TableJson& tables, std::string_view localisationName);
    // Checks, stores and applies `tables`, then stores `version`; false (logged) when the
    // document was refused or could not be stored, and the version then stays.
    static bool Apply(const TableJson& tables, int version);
};

}  // namespace zeph
