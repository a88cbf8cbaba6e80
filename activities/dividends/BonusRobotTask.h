#pragma once

#include "core/SingletonBehaviour.h"
#include "player/RobotData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zeph {

// Robots joining the dividend pool at their scheduled times. Its object survives the change of
// scene, so joins counted down during start-up still happen in the main scene. A robot joins
// once: a join of a robot that is no longer pending (it joined through another pass, or a
// second countdown reached it) changes nothing.
class BonusRobotTask : public SingletonBehaviour<BonusRobotTask> {
public:
    // Joins the pending robots, from the last to the first: at once when their time has come or
    // `isDelay` is false, otherwise when their time comes (a countdown each).
    void Generate(bool isDelay);
    // A pending robot joins: marked joined in the pool, a building and a listed holder more
    // (while the allowance lasts), no longer pending; the record is saved. Nothing happens when
    // `pending` no longer holds this robot with this schedule.
    void ChangeBonusData(const RobotData& robot, std::vector<RobotData>& pending);
    // Runs `action` once after `seconds` of real time, unless this component goes first.
    void DelayRun(std::int64_t seconds, std::function<void()> action);

protected:
    void Awake() override;
};

}  // namespace zeph
