/*
 * Tracks one video cash-out target from Create through AddProgress and CanWithDraw to OnWithDrawn,
 * which empties the bar for the next withdrawal.
 */
#include "player/WithDrawVideoData.h"

#include "config/WithdrawId.h"
#include "config/tables/WithDrawVideoTbl.h"

#include <algorithm>
#include <cmath>

namespace zeph {

WithDrawVideoData WithDrawVideoData::Create(const WithDrawVideoConfig& target) {
    return WithDrawVideoData{
        .Id = target.id, .Progress = 0, .Finished = false, .LeaveCount = target.number};
}

void WithDrawVideoData::AddProgress(float ratio) {
    // A NaN added once would stay in Progress for good, so non-finite steps are dropped.
    if (Finished || !std::isfinite(ratio)) {
        return;
    }
    Progress += ratio;
    if (LeaveCount < 1) {
        Progress = std::clamp(Progress, 0.0f, kMaxProgressWhenSpent);
    }
}

bool WithDrawVideoData::CanWithDraw() const {
    return LeaveCount > 0 && !Finished && Progress >= 1;
}

std::optional<std::int32_t> WithDrawVideoData::NextWithdrawId(
    const WithDrawVideoConfig& target) const {
    if (LeaveCount < 1) {
        return std::nullopt;
    }
    // Ordinals count up from 1 as LeaveCount falls: with number 3, LeaveCount 3 gives 1 and
    // LeaveCount 1 gives 3.
    return WithdrawId{.table = WithdrawTable::DailyBenefit,
                      .rowId = target.id,
                      .ordinal = target.number - LeaveCount + 1}
        .Number();
}

// Lowering LeaveCount changes the ordinal, so NextWithdrawId must be read before this call to name
// the withdrawal being paid.
void WithDrawVideoData::OnWithDrawn() {
    LeaveCount -= 1;
    Progress = 0;
    if (LeaveCount <= 0) {
        Finished = true;
    }
}

}  // namespace zeph
