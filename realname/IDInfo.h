#pragma once

#include "engine/json/Json.h"
#include "realname/idsInfo.h"

#include <cstdint>
#include <string>

namespace zeph {

// A real-name verification result. Only `pi`, `age` and `status` are kept by the game: the
// name, the number and its digest arrive in answers but are never stored.
struct IDInfo {
    std::string real_name;    // legal name (not kept)
    std::string id_card;      // ID-card number (not kept)
    std::int32_t age = 0;     // age in years
    std::int32_t status = 0;  // 0: not verified; 2: asked about again at each launch
    idsInfo ids;              // digests (not kept)
    std::string pi;           // the service's identifier of the person, sent in login reports

    ZEPH_RECORD(IDInfo, real_name, id_card, age, status, ids, pi)

    // The same result with only what the game keeps: pi, age and status.
    IDInfo Kept() const {
        IDInfo kept;
        kept.age = age;
        kept.status = status;
        kept.pi = pi;
        return kept;
    }
};

}  // namespace zeph
