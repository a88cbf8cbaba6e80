#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>

namespace zeph {

struct WithDrawVideoConfig;

// Progress towards one video cash-out target. The operations change the record only; callers
// save.
struct WithDrawVideoData {
    // Highest progress of a target with no withdrawal left: its bar never shows full.
    static constexpr float kMaxProgressWhenSpent = 0.99f;

    std::int32_t Id = 0;          // target id
    float Progress = 0;           // 1 = full
    bool Finished = false;        // the target is done
    std::int32_t LeaveCount = 0;  // cash-outs left

    ZEPH_RECORD(WithDrawVideoData, Id, Progress, Finished, LeaveCount)

    // A new entry for a target: empty, not finished, every withdrawal left.
    static WithDrawVideoData Create(const WithDrawVideoConfig& target);
    // Adds one video's step: nothing once finished; with no withdrawal left the progress is
    // held between 0 and kMaxProgressWhenSpent.
    void AddProgress(float ratio);
    // True when the bar is full and a withdrawal is left.
    bool CanWithDraw() const;
    // The withdrawal id of the next withdrawal of `target` (see config/WithdrawId.h); nullopt
    // when none is left or the id cannot carry it.
    std::optional<std::int32_t> NextWithdrawId(const WithDrawVideoConfig& target) const;
    // Counts a paid withdrawal: one fewer left, the bar empty, finished when none is left.
    void OnWithDrawn();
};

}  // namespace zeph
