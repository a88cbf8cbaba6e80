// zeph-services: the local services of the game, on loopback ports unless told otherwise.
// See ServicesCommandLine::Usage() (zeph-services --help) for the flags.
#include "services/ServicesProgram.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return services::ServicesProgram::Main(std::vector<std::string>(argv + 1, argv + argc));
}
