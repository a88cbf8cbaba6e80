#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace services_test {

// zeph-services run as a process of its own, for the tests of several processes on one database.
// It dies with the test process (parent-death signal) and is stopped when the object goes away.
class ServicesProcess {
public:
    // Starts the program with `arguments` and waits until it prints where its game server
    // answers; Url() is "" when it did not start.
    explicit ServicesProcess(const std::vector<std::string>& arguments);
    // Ends the process (SIGTERM) unless killed already, and waits for it.
    ~ServicesProcess();
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;

    // The game server's address ("http://127.0.0.1:port/"), "" when it did not start.
    const std::string& Url() const { return _url; }
    // Kills the process at once (SIGKILL), as a crash or an operator would, and waits for it.
    void Kill();
    // The exit status of a process stopped by the destructor's SIGTERM: stops it now and
    // returns it (-1 when it did not exit by itself).
    int Stop();

private:
    pid_t _pid = -1;   // the process, -1 once ended
    std::string _url;  // where its game server answers
};

}  // namespace services_test
