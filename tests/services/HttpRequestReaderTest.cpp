// The services' request reader: what it reads and refuses, the same whether the bytes come at
// once, one by one or in pieces of a few bytes; requests sent back to back are read in order.
#include "services/HttpRequestReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace services {
namespace {

using Progress = HttpRequestReader::Progress;

// Kept small so that short literals can reach them. The cases below depend on these exact numbers,
// so changing one means changing the lengths used there.
constexpr HttpRequestReader::Limits kLimits{
    .maxHeadBytes = 256, .maxTargetBytes = 32, .maxBodyBytes = 64};

// What the reader made of a connection's bytes: each request ("POST /a [abc] keep"), a refusal
// ("refused 400"), then the state it was left in.
std::vector<std::string> Read(std::string_view bytes, std::size_t piece) {
    // One reader takes all the pieces, as it would for one connection, so whatever it keeps
    // between calls is part of what is tested.
    HttpRequestReader reader(kLimits);
    std::vector<std::string> read;
    while (!bytes.empty()) {
        const std::size_t size = std::min(piece, bytes.size());
        Progress progress = reader.Feed(bytes.substr(0, size));
        bytes.remove_prefix(size);
        // One piece can finish several requests, so Next is called until it reports something
        // other than Complete. Each request must be read before that call, which moves the reader
        // on to the following one.
        for (; progress == Progress::Complete; progress = reader.Next()) {
            const auto& request = reader.Request();
            read.push_back(request.method + " " + request.target + " [" + request.body + "] " +
                           (reader.KeepAlive() ? "keep" : "close") +
                           (reader.ExpectsContinue() ? " continue" : "") +
                           (request.Header("x-tag") ? " " + *request.Header("x-tag") : ""));
        }
        // A refusal ends the connection's reading: pieces not yet fed are dropped, and a valid
        // request after the refused one never appears in the result.
        if (progress == Progress::Refused) {
            read.push_back("refused " + std::to_string(reader.RefusalStatus()));
            break;
        }
    }
    // Indexed by the numeric value of the reader's state, so the names must stand in the order of
    // that enum. A state added in the middle would shift the names after it.
    const char* states[] = {"idle", "head", "body", "complete", "refused"};
    read.emplace_back(states[static_cast<int>(reader.State())]);
    return read;
}

// The expected list is exactly what Read returns, so it always ends with the name of the state the
// reader was left in, even when no request was completed.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> read;
};

class HttpRequestReaderTest : public testing::TestWithParam<Case> {};

TEST_P(HttpRequestReaderTest, ReadsTheSameWhateverPiecesTheBytesComeIn) {
    const Case& c = GetParam();
    // The full size feeds everything in one call. Single bytes put a break at every possible
    // place, including inside a line end, and threes mix the end of one element with the start of
    // the next.
    for (const std::size_t piece : {c.bytes.size(), std::size_t{1}, std::size_t{3}}) {
        EXPECT_EQ(Read(c.bytes, piece), c.read) << "in pieces of " << piece << " bytes";
    }
}

const std::string kGet = "GET /a HTTP/1.1\r\nHost: x\r\n\r\n";

// The cap cases sit right at the limits: a 64-byte body is read and 65 is refused, and a slash
// with 32 letters makes a 33-byte target against 32. Two cases overrun the 256-byte head and
// differ in where: with the request line still unfinished the status is 414, with the line
// complete and a header too long it is 431. Without a Connection header, HTTP/1.1 keeps the
// connection and HTTP/1.0 closes it.
INSTANTIATE_TEST_SUITE_P(
    Requests, HttpRequestReaderTest,
    testing::Values(
        Case{"Get", kGet, {"GET /a [] keep", "idle"}},
        Case{"PostWithABody",
             "POST /b?q=1 HTTP/1.1\r\nContent-Length: 3\r\nX-Tag: t\r\n\r\nabc",
             {"POST /b?q=1 [abc] keep t", "idle"}},
        Case{"BackToBackWithTheNextHalfSent",
             kGet + "POST /c HTTP/1.1\r\nContent-Length: 2\r\n\r\nxy" + "GET /d HT",
             {"GET /a [] keep", "POST /c [xy] keep", "head"}},
        Case{"HalfABody", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", {"body"}},
        Case{"AskingToClose",
             "GET / HTTP/1.1\r\nConnection: close\r\n\r\n",
             {"GET / [] close", "idle"}},
        Case{"OldVersionWithoutKeepAlive", "GET / HTTP/1.0\r\n\r\n", {"GET / [] close", "idle"}},
        Case{"OldVersionWithKeepAlive",
             "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
             {"GET / [] keep", "idle"}},
        Case{"WaitingForContinue",
             "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\nz",
             {"POST / [z] keep continue", "idle"}},
        Case{"NotAPath",
             "POST )/che:ckaudit HTTP/1.1\r\nContent-Length: 1\r\n\r\na",
             {"refused 400", "refused"}},
        Case{"AbsoluteAddress", "GET http://x/a HTTP/1.1\r\n\r\n", {"refused 400", "refused"}},
        Case{"AsteriskTarget", "OPTIONS * HTTP/1.1\r\n\r\n", {"refused 400", "refused"}},
        Case{"NotHttp", "HELLO\r\n\r\n", {"refused 400", "refused"}},
        Case{"UnknownVersion", "GET / HTTP/2.0\r\n\r\n", {"refused 400", "refused"}},
        Case{"BadContentLength",
             "POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n",
             {"refused 400", "refused"}},
        Case{"MethodNotServed", "DELETE / HTTP/1.1\r\n\r\n", {"refused 405", "refused"}},
        Case{"Chunked",
             "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n\r\n",
             {"refused 411", "refused"}},
        Case{"Compressed",
             "POST / HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 1\r\n\r\na",
             {"refused 415", "refused"}},
        Case{"BodyOverTheCap",
             "POST / HTTP/1.1\r\nContent-Length: 65\r\n\r\n" + std::string(65, 'b'),
             {"refused 413", "refused"}},
        Case{"BodyAtTheCap",
             "POST / HTTP/1.1\r\nContent-Length: 64\r\n\r\n" + std::string(64, 'b'),
             {"POST / [" + std::string(64, 'b') + "] keep", "idle"}},
        Case{"TargetOverTheCap",
             "GET /" + std::string(32, 't') + " HTTP/1.1\r\n\r\n",
             {"refused 414", "refused"}},
        Case{"RequestLineFillingTheHead",
             "GET /" + std::string(300, 't'),
             {"refused 414", "refused"}},
        Case{"HeadOverTheCap",
             "GET / HTTP/1.1\r\nX-Tag: " + std::string(300, 'h') + "\r\n\r\n",
             {"refused 431", "refused"}},
        Case{"RefusalAfterAServedRequest",
             kGet + "GET nowhere HTTP/1.1\r\n\r\n" + kGet,
             {"GET /a [] keep", "refused 400", "refused"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HttpRequestReader, BytesFedWhileARequestIsCompleteWaitForTheNext) {
    HttpRequestReader reader(kLimits);
    ASSERT_EQ(reader.Feed(kGet), Progress::Complete);
    // Complete here still speaks of the first request. The new bytes are only stored, and the
    // request being held must not change under a caller that is still using it.
    EXPECT_EQ(reader.Feed("GET /e HTTP/1.1\r\n\r\n"), Progress::Complete);
    EXPECT_EQ(reader.Request().target, "/a");
    // The second request is read from the stored bytes alone, with no further Feed. A caller that
    // waited for new data before calling Next would leave it unanswered.
    ASSERT_EQ(reader.Next(), Progress::Complete);
    EXPECT_EQ(reader.Request().target, "/e");
    // Nothing is left over, so the reader is between requests and not in the middle of a head.
    EXPECT_EQ(reader.Next(), Progress::Idle);
}

}  // namespace
}  // namespace services
