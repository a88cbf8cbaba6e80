#pragma once

#include <string>

namespace services {

// What the server answers to one request.
struct HttpServerResponse {
    int status = 200;                        // HTTP status code
    std::string contentType = "text/plain";  // value of the Content-Type header
    std::string body;                        // raw body bytes
};

}  // namespace services
