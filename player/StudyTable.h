#pragma once

#include <cstdint>

namespace zeph {

// The table an item record belongs to. Both tables number their rows from 1, so a record is
// found by table and number; records written before the table was stored read as Technology.
enum class StudyTable : std::int32_t {
    Technology = 0,  // a timed study of the study window
    Shop = 1,        // an exchange of the exchange window
};

}  // namespace zeph
