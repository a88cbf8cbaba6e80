#pragma once

#include "tests/support/TempFolder.h"

#include <sys/types.h>
#include <string>
#include <vector>

namespace zeph_test {

// A throwaway PostgreSQL server for one test run: a cluster made by initdb in a temporary folder,
// served by a postgres process on a free port that listens on a unix socket in that folder only.
// Run as root, the cluster belongs to the unprivileged user "nobody", as PostgreSQL demands. The
// server dies with the test process (parent-death signal) and is stopped, its folder removed,
// when the object goes away, so that nothing is left running even when a test fails or crashes.
class PostgresServer {
public:
    // Where the server's programs are.
    static constexpr const char* kBinaries = "/usr/lib/postgresql/15/bin";
    // The superuser the tests connect as (trusted on the socket).
    static constexpr const char* kUser = "zeph";

    // Makes the cluster and starts the server; Error() says why when it did not start.
    PostgresServer();
    // Stops the server and removes the cluster.
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // True while the server runs.
    bool Running() const { return _pid > 0; }
    // Why the server did not start ("" when it did).
    const std::string& Error() const { return _error; }
    // Creates the database `name`; false when it could not.
    bool CreateDatabase(const std::string& name) const;
    // The libpq connection address of the database `name`.
    std::string Url(const std::string& name) const;

private:
    // Runs a program to its end (as the cluster's owner when `owner`); its exit status, -1 when
    // it could not run.
    int Run(const std::vector<std::string>& arguments, bool owner) const;
    // Starts a program in the background as the cluster's owner, ending with the test process.
    pid_t Spawn(const std::vector<std::string>& arguments) const;
    // Waits until the server accepts connections or ends; true when it accepts them.
    bool WaitReady() const;

    TempFolder _folder;  // the cluster, its socket and its log
    int _port = 0;       // names the socket
    pid_t _pid = -1;     // the postmaster, -1 when not running
    std::string _error;  // why it did not start
};

}  // namespace zeph_test
