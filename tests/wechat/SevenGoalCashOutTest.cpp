// The seven-day cash milestone against the local services: paid only when the server confirms,
// left to ask again after a refusal or a time-out, never sent twice while under way.
#include "WeChatFixture.h"

#include "activities/tasks/SevenGoalCashOut.h"
#include "config/TableManager.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "net/NetWork.h"
#include "player/SevenGoalData.h"
#include "wechat/WeChatUtil.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Outcome = SevenGoalCashOut::Outcome;

// A player who reached the shipped milestone (100 points).
class SevenGoalCashOutTest : public WeChatFixture {
protected:
    // The base SetUp comes first because it loads the tables and the player record that the lines
    // after it read.
    void SetUp() override {
        WeChatFixture::SetUp();
        const auto* table = TableManager::GetTable<SevenGoalWithDrawItemTbl>();
        ASSERT_TRUE(table && !table->list.empty());
        // A copy of the row is kept, so tests can pass it around without holding on to the table.
        milestone = table->list.front();
        Player().SevenGoalDatas->CurrentProgress = milestone.maxProgress;
    }
    // Asks for the milestone with the live score shown; counts the answers.
    Outcome Ask() {
        // The live progress is passed as the shown score, so both agree. The callback runs after a
        // refusal or a time-out as well as after a payment, so a test reads the outcome from the
        // tip and the stored status.
        return SevenGoalCashOut::Request(milestone, Player().SevenGoalDatas->CurrentProgress,
                                         Player(), [this] { ++answers; });
    }
    // The milestone's entry state in the stored record.
    int StoredStatus() const {
        // Reading the stored record rather than the live one shows that the result was saved. The
        // value -1 means no entry at all, apart from the 0 (still to ask) and 2 (paid) the tests
        // expect.
        PlayerData stored = Stored();
        const WithDrawInfo* entry = stored.SevenGoalDatas->GetWithDrawInfo(milestone.id);
        return entry ? entry->Status : -1;
    }

    SevenGoalWithDrawItemConfig milestone;
    int answers = 0;
};

TEST_F(SevenGoalCashOutTest, TheMilestoneIsPaidUnderItsOwnIdOnceTheServerConfirms) {
    // With id 1, for example, the withdrawal id is 200000 + 100 + 1 = 200101.
    EXPECT_EQ(SevenGoalCashOut::WithdrawIdOf(milestone), 200000 + milestone.id * 100 + 1);
    ASSERT_TRUE(ConnectBound());
    ASSERT_NO_FATAL_FAILURE(EarnSevenDayEvidence());
    // Counted after connecting and reporting videos, which also pass the proxy, so that the
    // difference below is the cash-out request alone.
    const int forwarded = proxy->Forwarded();
    EXPECT_EQ(Ask(), Outcome::Requested);
    // No frame has run since the request, so its answer cannot have been handled yet.
    EXPECT_TRUE(wechat->Withdrawing(SevenGoalCashOut::WithdrawIdOf(milestone)));
    EXPECT_FALSE(SevenGoalCashOut::Paid(milestone, Player())) << "not before the answer";
    EXPECT_EQ(Ask(), Outcome::NotSent) << "a second press while the request is under way";
    RunUntil([&] { return answers == 1; });
    EXPECT_EQ(proxy->Forwarded(), forwarded + 1);
    EXPECT_EQ(Tip(), "withdraw_success");
    EXPECT_EQ(StoredStatus(), 2);
    EXPECT_EQ(Ask(), Outcome::Taken);
    EXPECT_EQ(Tip(), "withdraw_haveDone");
    EXPECT_EQ(proxy->Forwarded(), forwarded + 1);
}

TEST_F(SevenGoalCashOutTest, ARefusalLeavesTheMilestoneToAskAgain) {
    ASSERT_TRUE(Connect());  // the server pays no unbound account
    // Set on the client only: the request gets past the local binding check and it is the server
    // that refuses.
    Player().BindWeChat = true;
    EXPECT_EQ(Ask(), Outcome::Requested);
    RunUntil([&] { return answers == 1; });
    EXPECT_EQ(Tip(), "withdraw_fail");
    EXPECT_FALSE(SevenGoalCashOut::Paid(milestone, Player()));
    EXPECT_EQ(StoredStatus(), 0);

    // Cleared because ConnectBound reports this flag; left true, it would hide a binding that
    // failed.
    Player().BindWeChat = false;
    ASSERT_TRUE(ConnectBound());
    ASSERT_NO_FATAL_FAILURE(EarnSevenDayEvidence());
    EXPECT_EQ(Ask(), Outcome::Requested);
    RunUntil([&] { return answers == 2; });
    EXPECT_EQ(StoredStatus(), 2);
}

TEST_F(SevenGoalCashOutTest, AnAnswerLostToATimeOutLeavesItToAskAgainAndTheRetryIsPaid) {
    ASSERT_TRUE(ConnectBound());
    ASSERT_NO_FATAL_FAILURE(EarnSevenDayEvidence());
    const int forwarded = proxy->Forwarded();
    net->Timeout = 1;
    proxy->SetLosing(true);
    EXPECT_EQ(Ask(), Outcome::Requested);
    // This wait comes before any frame runs. It passes no game time, so the one-second time-out
    // cannot expire until the server has acted.
    WaitUntilForwarded(forwarded + 1);  // the server has paid it
    RunUntil([&] { return answers == 1; });
    EXPECT_EQ(Tip(), "withdraw_fail");
    EXPECT_EQ(StoredStatus(), 0) << "no confirmation: still to ask";
    // Losing is switched off before the release so that the retry's answer passes straight
    // through, and the long time-out is put back so that the fast frames do not outrun it.
    proxy->SetLosing(false);
    proxy->Release();
    net->Timeout = 600;

    EXPECT_EQ(Ask(), Outcome::Requested);
    RunUntil([&] { return answers == 2; });
    EXPECT_EQ(Tip(), "withdraw_success") << "the server answers the paid id as paid";
    EXPECT_EQ(StoredStatus(), 2);
}

TEST_F(SevenGoalCashOutTest, NothingIsSentBelowTheMilestoneOrWithoutWeChat) {
    ASSERT_TRUE(Connect());
    // One point short in the shown score, e.g. 99 of 100, is refused before the stored progress
    // matters. The next request turns this round: 100 shown, 99 stored.
    EXPECT_EQ(SevenGoalCashOut::Request(milestone, milestone.maxProgress - 1, Player(), {}),
              Outcome::ScoreShort);
    EXPECT_EQ(Tip(), "qrmb_8");
    Player().SevenGoalDatas->CurrentProgress = milestone.maxProgress - 1;
    EXPECT_EQ(SevenGoalCashOut::Request(milestone, milestone.maxProgress, Player(), {}),
              Outcome::ProgressShort)
        << "the window showed an old score";
    EXPECT_EQ(Tip(), "withdraw_processNotEnough");
    Player().SevenGoalDatas->CurrentProgress = milestone.maxProgress;
    EXPECT_EQ(Ask(), Outcome::NotBound);
    // The unbound request starts the binding by itself. Once bound, the milestone is still
    // unasked, so the player has to press again.
    RunUntil([&] { return !wechat->Binding() && Player().BindWeChat; });
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(StoredStatus(), 0);
    EXPECT_FALSE(wechat->Withdrawing(SevenGoalCashOut::WithdrawIdOf(milestone)));
}

}  // namespace
}  // namespace zeph
