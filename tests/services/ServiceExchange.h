#pragma once

#include <string>

namespace services_test {

// One HTTP answer.
struct ServiceAnswer {
    int status = 0;    // 0 when none came
    std::string body;  // what followed the head
};

// The answer to a request with `head` lines (each ending in "\r\n") and `body`, sent to the
// service at `url` on a connection of its own.
ServiceAnswer Exchange(const std::string& url, const std::string& method, const std::string& target,
                       const std::string& head, const std::string& body);

}  // namespace services_test
