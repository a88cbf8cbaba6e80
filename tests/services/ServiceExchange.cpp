/*
 * Sends one hand-built HTTP/1.1 request over a new loopback connection and splits the raw answer
 * into status and body; target and headers go out as given, even bytes that are not valid text.
 */
#include "ServiceExchange.h"

#include "tests/support/LoopbackSocket.h"

#include <gtest/gtest.h>

namespace services_test {

using zeph_test::LoopbackSocket;

ServiceAnswer Exchange(const std::string& url, const std::string& method, const std::string& target,
                       const std::string& head, const std::string& body) {
    LoopbackSocket socket(LoopbackSocket::PortOf(url));
    // "Connection: close" asks the server to hang up after answering, which ReadUntilClosed waits
    // for.
    EXPECT_TRUE(socket.Send(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + head +
                            "Content-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body));
    const std::string text = socket.ReadUntilClosed().value_or("");
    const auto end = text.find("\r\n\r\n");
    return {LoopbackSocket::StatusOf(text),
            end == std::string::npos ? std::string() : text.substr(end + 4)};
}

}  // namespace services_test
