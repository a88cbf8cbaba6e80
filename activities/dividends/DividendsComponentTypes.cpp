#include "activities/dividends/DividendsComponentTypes.h"

#include "activities/dividends/BonusRobotTask.h"
#include "activities/dividends/RobotTask.h"
#include "engine/layout/ComponentRegistry.h"

namespace zeph {

void DividendsComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<RobotTask>("RobotTask");
    registry.Register<BonusRobotTask>("BonusRobotTask");
}

}  // namespace zeph
