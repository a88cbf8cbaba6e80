#pragma once

#include <string>
#include <vector>

namespace services {

// The zeph-services program: reads its flags and the build settings (found as the game finds
// them), starts the services, prints their addresses and serves until SIGINT or SIGTERM. main
// runs it; tests run it as main does.
class ServicesProgram {
public:
    // Exit status when the settings cannot be read or the services cannot start.
    static constexpr int kExitError = 1;
    // Exit status of a command line that does not parse.
    static constexpr int kExitUsage = 2;

    // Runs with the arguments after the program name; returns the exit status.
    static int Main(const std::vector<std::string>& arguments);
};

}  // namespace services
