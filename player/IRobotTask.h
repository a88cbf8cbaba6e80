#pragma once

namespace zeph {

// The dividend simulation, started at the end of each load of the public record. The robot
// schedule implements it and installs itself in ServiceSlot<IRobotTask>; a start while it already
// runs must change nothing that the first one did.
class IRobotTask {
public:
    virtual ~IRobotTask() = default;
    // Takes the loaded records and runs the launch check of the simulation.
    virtual void Init() = 0;
};

}  // namespace zeph
