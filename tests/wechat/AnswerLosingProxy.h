#pragma once

#include "services/HttpServer.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace zeph {

// A loopback proxy in front of a server: each request is passed on and its answer passed back.
// While losing, the answer of a request that reached the server is held back until Release (or
// a few seconds), as a network that drops answers: the server has acted, the client times out.
class AnswerLosingProxy {
public:
    // A proxy in front of the server on `port` of 127.0.0.1.
    explicit AnswerLosingProxy(std::uint16_t port);
    // Releases held answers and stops.
    ~AnswerLosingProxy();
    AnswerLosingProxy(const AnswerLosingProxy&) = delete;
    AnswerLosingProxy& operator=(const AnswerLosingProxy&) = delete;

    // "http://127.0.0.1:<port>/" of the proxy.
    std::string Url() const { return _http.BaseUrl(); }
    // Starts or stops holding answers back.
    void SetLosing(bool losing);
    // Lets every held answer go (to a client that has stopped waiting for it).
    void Release();
    // Requests the server has answered so far.
    int Forwarded() const;

private:
    // Passes one request on and hands back (or holds back) the server's answer.
    services::HttpServerResponse Forward(const services::HttpServerRequest& request);

    std::uint16_t _target;              // the server's port
    mutable std::mutex _mutex;          // guards the fields below
    std::condition_variable _released;  // wakes held answers
    bool _losing = false;               // answers are held back
    int _generation = 0;                // counts releases
    int _forwarded = 0;                 // requests answered by the server
    services::HttpServer _http{
        [this](const services::HttpServerRequest& request) { return Forward(request); }};
};

}  // namespace zeph
