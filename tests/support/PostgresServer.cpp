#include "tests/support/PostgresServer.h"

#include "tests/support/ExecProgram.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace zeph_test {

namespace {

// How long the server may take to accept connections.
constexpr auto kStartLimit = std::chrono::seconds(30);

// A TCP port free on loopback now.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

// The unprivileged user the cluster belongs to when the tests run as root, or null.
const passwd* Owner() {
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

// In a forked child: becomes the cluster's owner when `owner`, dies with the parent, sends its
// output to `log` and runs the program; never returns.
[[noreturn]] void Exec(const std::vector<std::string>& arguments, bool owner,
                       const std::string& log) {
    if (const passwd* user = owner ? Owner() : nullptr) {
        if (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) {
            _exit(126);
        }
    }
    // After the change of user, which clears it.
    prctl(PR_SET_PDEATHSIG, SIGQUIT);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        close(out);
    }
    zeph_test::ExecProgram(arguments);
}

}  // namespace

PostgresServer::PostgresServer() : _port(FreePort()) {
    const std::string root = _folder.Path().string();
    if (const passwd* user = Owner()) {
        if (chown(root.c_str(), user->pw_uid, user->pw_gid) != 0) {
            _error = "cannot give the cluster's folder to nobody";
            return;
        }
    }
    const std::string bin = kBinaries;
    if (Run({bin + "/initdb", "-D", root + "/data", "-U", kUser, "-A", "trust", "-E", "UTF8",
             "--locale=C", "--no-sync", "--no-instructions"},
            true) != 0) {
        _error = "initdb failed (see " + root + "/server.log)";
        return;
    }
    // The tests' data is thrown away: no waiting for the disk.
    _pid = Spawn({bin + "/postgres", "-D", root + "/data", "-p", std::to_string(_port), "-k", root,
                  "-c", "listen_addresses=", "-c", "fsync=off", "-c", "synchronous_commit=off",
                  "-c", "full_page_writes=off", "-c", "max_connections=200"});
    if (_pid <= 0 || !WaitReady()) {
        if (_pid > 0) {
            kill(_pid, SIGQUIT);
            waitpid(_pid, nullptr, 0);
        }
        _pid = -1;
        std::ifstream log(root + "/server.log");
        _error = "the server did not start: " +
                 std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }
}

PostgresServer::~PostgresServer() {
    if (_pid > 0) {
        // Fast shutdown: ends the sessions, then the server.
        kill(_pid, SIGINT);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
}

bool PostgresServer::CreateDatabase(const std::string& name) const {
    return Run({std::string(kBinaries) + "/createdb", "-h", _folder.Path().string(), "-p",
                std::to_string(_port), "-U", kUser, name},
               false) == 0;
}

std::string PostgresServer::Url(const std::string& name) const {
    return "postgresql:///" + name + "?host=" + _folder.Path().string() +
           "&port=" + std::to_string(_port) + "&user=" + kUser;
}

int PostgresServer::Run(const std::vector<std::string>& arguments, bool owner) const {
    const pid_t pid = fork();
    if (pid == 0) {
        Exec(arguments, owner, (_folder.Path() / "server.log").string());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

pid_t PostgresServer::Spawn(const std::vector<std::string>& arguments) const {
    const pid_t pid = fork();
    if (pid == 0) {
        Exec(arguments, true, (_folder.Path() / "server.log").string());
    }
    return pid;
}

bool PostgresServer::WaitReady() const {
    const auto limit = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < limit) {
        if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
            return false;  // it ended
        }
        // The postmaster writes "ready" as the status line of its pid file once it accepts
        // connections.
        std::ifstream pidFile(_folder.Path() / "data" / "postmaster.pid");
        std::string line;
        for (int i = 0; i < 8 && std::getline(pidFile, line); ++i) {
        }
        if (line.starts_with("ready")) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace zeph_test
