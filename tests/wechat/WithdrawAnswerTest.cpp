// How the withdrawal call reads the server's answers, from a stand-in server that answers what
// each case sets (before any connect, so without a cipher).
#include "WeChatFixture.h"

#include "net/NetWork.h"
#include "net/Request.h"
#include "services/HttpServer.h"
#include "wechat/WeChatUtil.h"

#include <mutex>
#include <string>
#include <vector>

namespace zeph {
namespace {

// Swaps the proxy and real services for a server under the test's control. A case sets the answer
// with AnswerMsg, runs the usual fixture helpers, and can inspect what was sent through Bodies.
class WithdrawAnswerTest : public WeChatFixture {
protected:
    void SetUp() override {
        // The base comes first because it creates `net`, whose address is then pointed at this
        // server.
        WeChatFixture::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        net->Url = server.BaseUrl();
    }
    void TearDown() override {
        // Stopped before the base tears down the game that talks to it.
        server.Stop();
        WeChatFixture::TearDown();
    }

    // The server answers `msg` as a success envelope from now on.
    void AnswerMsg(const std::string& msg) {
        const std::lock_guard lock(mutex);
        // The message is text inside the envelope, so a malformed `msg` still arrives in a
        // well-formed success answer. That lets the cases test the reading of the inner record
        // alone.
        answer = engine::RecordToText(zeph::Request::Response{.status = "success", .msg = msg});
    }
    // The bodies received so far.
    std::vector<std::string> Bodies() {
        const std::lock_guard lock(mutex);
        return bodies;
    }

    // Guards `answer` and `bodies`, shared by the test and the request handler. All three are
    // declared before the server, so they are destroyed after it and outlive its handler.
    std::mutex mutex;
    std::string answer;
    std::vector<std::string> bodies;
    services::HttpServer server{[this](const services::HttpServerRequest& request) {
        const std::lock_guard lock(mutex);
        bodies.push_back(request.body);
        return services::HttpServerResponse{.status = 200, .body = answer};
    }};
};

TEST_F(WithdrawAnswerTest, TheIdIsSentInDecimal) {
    AnswerMsg(R"({"success":true,"adCoin":1,"adCount":1})");
    ASSERT_EQ(Withdraw(15), "paid");
    // Comparing the whole list also proves that exactly one request was sent, with the id as a
    // string and not a number.
    EXPECT_EQ(Bodies(), std::vector<std::string>{R"({"withdrawId":"15"})"});
}

TEST_F(WithdrawAnswerTest, BalancesAreTakenOnlyFromAnAnswerThatCarriesBoth) {
    struct Case {
        const char* msg;
        const char* outcome;
        int adCoin;  // the record's ad coins afterwards, from 7
    };
    // Balances count when both are present and not negative, whether or not the payment succeeded:
    // the refusal in the second row still sets 0. A missing or negative one leaves 7 but does not
    // undo "paid". A `success` of the wrong type fails the whole answer, balances included.
    const Case cases[] = {
        {R"({"success":true,"adCoin":3,"adCount":9})", "paid", 3},
        {R"({"success":false,"adCoin":0,"adCount":9})", "failed", 0},
        {R"({"success":true})", "paid", 7},
        {R"({"success":true,"adCoin":3})", "paid", 7},
        {R"({"success":true,"adCoin":-4,"adCount":9})", "paid", 7},
        {R"({"success":"yes","adCoin":3,"adCount":9})", "failed", 7},
        {"not a record", "failed", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        // Reset for each row, as an earlier row may have replaced it.
        Player().AdCoin = 7;
        AnswerMsg(c.msg);
        EXPECT_EQ(Withdraw(101), c.outcome);
        EXPECT_EQ(Player().AdCoin, c.adCoin);
        EXPECT_EQ(Tip(), std::string(c.outcome) == "paid" ? "withdraw_success" : "withdraw_fail");
    }
}

TEST_F(WithdrawAnswerTest, ABindingAnswerOtherThanSuccessLeavesTheRecordUnbound) {
    Player().OpenId = "open-1";
    Player().UserId = "user-1";
    // One well-formed refusal and one text that is valid JSON but no record. The second round
    // sends the identifiers the first one had to leave in place.
    for (const char* msg : {R"({"success":false})", "[]"}) {
        SCOPED_TRACE(msg);
        AnswerMsg(msg);
        wechat->RealBindWeChat();
        RunUntil([&] { return !wechat->Binding(); });
        EXPECT_EQ(Tip(), "BindedWeChat_Fail");
        EXPECT_FALSE(Player().BindWeChat);
        EXPECT_EQ(Player().OpenId, "open-1");  // kept for the next attempt
    }
}

}  // namespace
}  // namespace zeph
