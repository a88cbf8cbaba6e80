#include "ServicesProcess.h"

#include "tests/support/ExecProgram.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace services_test {

namespace {

// How long the program may take to print its addresses.
constexpr int kStartLimitMs = 30000;

// The first line a process writes on `fd`, "" when none came within the limit.
std::string FirstLine(int fd) {
    std::string line;
    char c = 0;
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    while (poll(&ready, 1, kStartLimitMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return c == '\n' ? line : "";
}

}  // namespace

ServicesProcess::ServicesProcess(const std::vector<std::string>& arguments) {
    int out[2] = {-1, -1};
    if (pipe(out) != 0) {
        return;
    }
    _pid = fork();
    if (_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        zeph_test::ExecProgram(arguments);
    }
    close(out[1]);
    // "zeph-services game server http://127.0.0.1:port/"
    const std::string line = _pid > 0 ? FirstLine(out[0]) : "";
    close(out[0]);
    if (const auto at = line.rfind(' '); line.starts_with("zeph-services game server")) {
        _url = line.substr(at + 1);
    }
}

ServicesProcess::~ServicesProcess() {
    Stop();
}

void ServicesProcess::Kill() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
}

int ServicesProcess::Stop() {
    if (_pid <= 0) {
        return -1;
    }
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace services_test
