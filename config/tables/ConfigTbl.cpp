#include "config/tables/ConfigTbl.h"

namespace zeph {

const ConfigConfig* ConfigTbl::GetConfig(const std::string& id) const {
    return _byKey.Find(list, id);
}

void ConfigTbl::ListRead() {
    _byKey.Build(list);
}

}  // namespace zeph
