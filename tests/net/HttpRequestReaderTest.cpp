// The local services' request reader: whole and split requests, the interim continue answer,
// and the refusals of malformed, chunked, unsized and oversized requests.
#include "services/HttpRequestReader.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using State = HttpRequestReader::State;

// Feeds one byte at a time, so the request is split at every possible place, also inside line ends
// and header names.
TEST(HttpRequestReader, ReadsARequestThatArrivesInPieces) {
    HttpRequestReader reader(1024);
    const std::string text =
        "POST /connect HTTP/1.1\r\nHost: x\r\ntoken: \r\nContent-Length: 5\r\n\r\nhello";
    // Stops one byte short of the end: until the fifth byte of the body is in, the length of 5 is
    // not met.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        ASSERT_EQ(reader.Feed(text.substr(i, 1)), State::NeedMore) << i;
    }
    ASSERT_EQ(reader.Feed(text.substr(text.size() - 1)), State::Complete);
    const HttpServerRequest& request = reader.Request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/connect");
    // The header was sent as Content-Length, so the lookup must ignore case.
    EXPECT_EQ(request.Header("content-length"), "5");
    EXPECT_EQ(request.Header("token"), "");
    EXPECT_EQ(request.body, "hello");
}

TEST(HttpRequestReader, AsksForTheInterimAnswerOnceWhenTheBodyIsAwaited) {
    HttpRequestReader reader(1024);
    ASSERT_EQ(reader.Feed("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n"),
              State::NeedMore);
    EXPECT_TRUE(reader.WantsContinue());
    // The reader cannot know when the interim answer has gone out, so the caller has to report it.
    // Otherwise the request for it would stand.
    reader.ContinueSent();
    EXPECT_FALSE(reader.WantsContinue());
    EXPECT_EQ(reader.Feed("ok"), State::Complete);
}

// A request with the status it must be refused with. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct BadRequest {
    const char* name;
    std::string text;
    int status;
};

class HttpRequestReaderBadTest : public testing::TestWithParam<BadRequest> {};

TEST_P(HttpRequestReaderBadTest, IsRefusedWithItsStatus) {
    HttpRequestReader reader(256);
    EXPECT_EQ(reader.Feed(GetParam().text), State::Bad);
    EXPECT_EQ(reader.BadStatus(), GetParam().status);
    // A refusal is final: further bytes do not bring the reader back.
    EXPECT_EQ(reader.Feed("more"), State::Bad);
}

// The cap is 256 bytes. The announced length of 999 is refused from the head alone, with no body
// sent, and the head with 300 letters is refused although its closing blank line never comes.
INSTANTIATE_TEST_SUITE_P(
    Requests, HttpRequestReaderBadTest,
    testing::Values(
        BadRequest{"NoVersion", "GET /\r\n\r\n", 400},
        BadRequest{"OtherProtocol", "GET / SPDY/3\r\n\r\n", 400},
        BadRequest{"RelativeTarget", "GET x HTTP/1.1\r\n\r\n", 400},
        BadRequest{"HeaderWithoutColon", "GET / HTTP/1.1\r\nbroken\r\n\r\n", 400},
        BadRequest{"SignedLength", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        BadRequest{"BytesAfterTheBody", "POST / HTTP/1.1\r\nContent-Length: 1\r\n\r\nab", 400},
        BadRequest{"Chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        BadRequest{"PostWithoutLength", "POST / HTTP/1.1\r\n\r\n", 411},
        BadRequest{"LargerThanTheCap", "POST / HTTP/1.1\r\nContent-Length: 999\r\n\r\n", 413},
        BadRequest{"EndlessHead", "GET / HTTP/1.1\r\nX: " + std::string(300, 'a'), 413}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace services
