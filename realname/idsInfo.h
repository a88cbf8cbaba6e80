#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// Digests of a verified person's numbers, as the real-name service returns them.
struct idsInfo {
    std::string md5_id_card;  // MD5 of the ID-card number

    ZEPH_RECORD(idsInfo, md5_id_card)
};

}  // namespace zeph
