#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// A scrolling notice of the turntable.
struct WinPhoneNoticeConfigConfig {
    int32_t id{};        // notice id
    std::string desc{};  // notice text
    int32_t prob{};      // chance weight of the notice

    ZEPH_RECORD(WinPhoneNoticeConfigConfig, id, desc, prob)
};

// The turntable notices (loaded with the other tables; no screen shows them).
class WinPhoneNoticeConfigTbl : public TableClass<WinPhoneNoticeConfigConfig> {
public:
    ZEPH_TABLE_NAMES(WinPhoneNoticeConfigTbl, WinPhoneNoticeConfigConfig)
};

}  // namespace zeph
