#include "config/TableRegistry.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/HeroTbl.h"

namespace zeph {

void RegisterTableTypes(TableRegistry& registry) {
    registry.Add<ConfigTbl>();
    registry.Add<HeroTbl>();
}

}  // namespace zeph
