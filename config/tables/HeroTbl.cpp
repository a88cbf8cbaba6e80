#include "config/tables/HeroTbl.h"

namespace zeph {

const HeroConfig* HeroTbl::GetConfig(int id) const {
    return _byLevel.Find(list, id);
}

void HeroTbl::ListRead() {
    _byLevel.Build(list);
}

}  // namespace zeph
