/*
 * Finds a hero record by matching Level through the condition lookup.
 */
#include "config/tables/HeroTbl.h"

namespace zeph {

const HeroConfig* HeroTbl::GetConfig(int id) const {
    return GetConfig([id](const HeroConfig& record) { return record.Level == id; });
}

}  // namespace zeph
