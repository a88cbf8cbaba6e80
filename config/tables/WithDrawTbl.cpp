/*
 * Looks up cash-out options by id or picks one by random position.
 */
#include "config/tables/WithDrawTbl.h"

#include "engine/random/Random.h"

namespace zeph {

int32_t WithDrawTbl::GetMaxCountById(int id) const {
    const WithDrawConfig* option = GetDrawItemById(id);
    // A missing option reads the same as a disabled one, whose maxCount is also 0.
    return option ? option->maxCount : 0;
}

const WithDrawConfig* WithDrawTbl::GetDrawItemById(int id) const {
    return GetConfig([id](const WithDrawConfig& record) { return record.id == id; });
}

const WithDrawConfig* WithDrawTbl::GetRandomConfig() const {
    if (list.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive, so with 9 options the positions are 0 to 8.
    const int position = engine::Random::RangeExclusive(0, static_cast<int>(list.size()));
    return &list[static_cast<std::size_t>(position)];
}

}  // namespace zeph
