// The plain GET routine: a non-empty status-200 text succeeds; any other status, an empty body
// and an unreachable address fail, and each calls exactly one handler.
#include "NetFixture.h"
#include "tests/support/CaseName.h"

namespace zeph {
namespace {

// One answer of the server and whether the routine is expected to take it as a success.
struct GetCase {
    const char* name;
    int status;
    std::string body;
    bool succeeds;
};

class NetRequestRoutineTest : public NetFixture, public testing::WithParamInterface<GetCase> {};

TEST_P(NetRequestRoutineTest, CallsOneHandler) {
    Answer({.status = GetParam().status, .body = GetParam().body});
    std::vector<std::string> texts;
    int errors = 0;
    // The handlers capture locals by reference, so the test has to wait for the outcome before it
    // returns.
    net->StartRoutine(NetWork::Request(
        net->Url + "version.json", [&](const std::string& text) { texts.push_back(text); },
        [&] { ++errors; }));
    RunUntil([&] { return !texts.empty() || errors > 0; });
    // A few more frames give a wrong second handler call time to show up in the checks below.
    game.RunFixed(3);
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/version.json");
    if (GetParam().succeeds) {
        // Comparing the whole vector catches a repeated call as well as a wrong text.
        EXPECT_EQ(texts, std::vector<std::string>{GetParam().body});
        EXPECT_EQ(errors, 0);
    } else {
        EXPECT_TRUE(texts.empty());
        EXPECT_EQ(errors, 1);
        // The status is logged even when it is not the cause: the empty 200 answer expects
        // "responseCode:200" as an error.
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                  "responseCode:" + std::to_string(GetParam().status)));
    }
}

// NotFound has a body, so only its status can fail it; EmptyOk has status 200, so only its empty
// body can.
INSTANTIATE_TEST_SUITE_P(Answers, NetRequestRoutineTest,
                         testing::Values(GetCase{"Ok", 200, R"({"Version":3})", true},
                                         GetCase{"NotFound", 404, "missing", false},
                                         GetCase{"Redirected", 204, "", false},
                                         GetCase{"EmptyOk", 200, "", false}),
                         test::CaseName{});

TEST_F(NetFixture, TheGetRoutineFailsOnAnUnreachableAddress) {
    const std::string url = net->Url;
    // Stopping the server leaves the address with no listener. TearDown calls Stop again, so it
    // runs twice in this test.
    server.Stop();
    int successes = 0, errors = 0;
    net->StartRoutine(NetWork::Request(
        url, [&](const std::string&) { ++successes; }, [&] { ++errors; }));
    RunUntil([&] { return errors > 0; });
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "isNetworkError:True"));
}

}  // namespace
}  // namespace zeph
