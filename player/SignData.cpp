#include "player/SignData.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace zeph {

bool SignData::Signed() const {
    const std::string today = engine::Clock::FormatDate(engine::Clock::Now());
    return std::find(SignTimeList.begin(), SignTimeList.end(), today) != SignTimeList.end();
}

}  // namespace zeph
