// Stored dates: the texts "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd", and a stored tick value (the
// input's first eight bytes). A text that parses must format back to itself, and the date
// arithmetic of any tick value must stay defined.
#include "fuzz/support/FuzzEnvironment.h"

#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "engine/time/Clock.h"

#include <cstdlib>
#include <cstring>

namespace {

void Arithmetic(engine::Ticks ticks) {
    engine::Clock::Midnight(ticks);
    engine::Clock::FormatDateTime(ticks);
    zeph::TimeUtils::IsDailyFirst(ticks);
    zeph::Utils::DateDiffSecond(engine::Clock::Now(), ticks);
    zeph::Utils::DateDiffSecond(ticks, engine::Clock::Now());
    zeph::Utils::DateDiffDay(engine::Clock::Now(), ticks);
    zeph::Utils::GetTimeStamp(ticks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    const std::string_view text = zeph::FuzzEnvironment::Text(data, size);
    if (const auto moment = engine::Clock::ParseDateTime(text)) {
        if (engine::Clock::FormatDateTime(*moment) != text) {
            std::abort();
        }
        Arithmetic(*moment);
    }
    if (const auto day = engine::Clock::ParseDate(text)) {
        if (engine::Clock::FormatDate(*day) != text) {
            std::abort();
        }
    }
    if (size >= sizeof(engine::Ticks)) {
        engine::Ticks ticks = 0;
        std::memcpy(&ticks, data, sizeof ticks);
        Arithmetic(ticks);
    }
    return 0;
}
