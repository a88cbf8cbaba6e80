#include "config/tables/RouletteTbl.h"

namespace zeph {

const RouletteConfig* RouletteTbl::Random() const {
    if (!_rbw) {
        _rbw.emplace(list);
    }
    return _rbw->Random();
}

}  // namespace zeph
