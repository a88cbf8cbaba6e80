// The host bridge's calls by name, its other callbacks, the feed ad and the audit check.
#include "HostFixture.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

#include <functional>

namespace zeph {
namespace {

using engine::HostArgs;
using engine::LogLevel;

class SDKManagerTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        LoadScene(host);
        // LoadScene builds the scene and runs a frame; host calls made during that time must not
        // count towards OnlyCall.
        host.calls.clear();
    }
    void TearDown() override {
        // The audit test pins the clock, which is shared by the process; without this, later tests
        // would run at that fixed time.
        engine::Clock::UseSystemClock();
        HostFixture::TearDown();
    }

    // The only call made, or a failure.
    std::pair<std::string, HostArgs> OnlyCall() const {
        // A non-fatal check is needed here, since gtest's ASSERT macros work only in functions
        // returning void. The test therefore goes on after a failure, and the next line must guard
        // against calling back() on an empty list.
        EXPECT_EQ(host.calls.size(), 1u);
        return host.calls.empty() ? std::pair<std::string, HostArgs>{} : host.calls.back();
    }

    RecordingHost host;
};

TEST_F(SDKManagerTest, EveryReportAndAdGoesToItsHostMethodWithItsArguments) {
    struct Case {
        std::function<void(SDKManager&)> call;
        std::string method;
        HostArgs args;
    };
    // Each case pairs a bridge call with the host method name and the exact typed arguments
    // expected. PlayFullScreenAd and WLogin take an empty handler and still expect no arguments:
    // the handler stays with the bridge and is not passed to the host.
    const std::vector<Case> cases = {
        {[](SDKManager& s) { s.ClickLogin(); }, "clickLogin", {}},
        {[](SDKManager& s) { s.SDKLogin("guid-1"); }, "SDKLogin", {std::string("guid-1")}},
        {[](SDKManager& s) { s.SDKRegister("guid-2"); }, "SDKRegister", {std::string("guid-2")}},
        {[](SDKManager& s) { s.GameEntrance(); }, "gameEntrance", {}},
        {[](SDKManager& s) { s.LevelUp(12); }, "levelUp", {std::int32_t{12}}},
        {[](SDKManager& s) { s.GetRedPocket(350.0f); }, "getRedPocket", {350.0f}},
        {[](SDKManager& s) { s.Guide(3); }, "guide", {std::int32_t{3}}},
        {[](SDKManager& s) { s.UIEvent("ui_sign", "SureBtn"); },
         "uiEvent",
         {std::string("ui_sign"), std::string("SureBtn")}},
        {[](SDKManager& s) { s.PlayBannerAd(); }, "showBannerAd", {}},
        {[](SDKManager& s) { s.CloseBannerAd(); }, "closeBannerAd", {}},
        {[](SDKManager& s) { s.PlayInteractionAd(); }, "showInteractionAd", {}},
        {[](SDKManager& s) { s.ShowRecommendationList(); }, "showRecommendationList", {}},
        {[](SDKManager& s) { s.PlayFullScreenAd({}); }, "playFullScreen", {}},
        {[](SDKManager& s) { s.WLogin({}); }, "wLogin", {}},
    };
    for (const Case& c : cases) {
        // OnlyCall demands exactly one recorded call, so the list is emptied for each case.
        host.calls.clear();
        c.call(*sdk);
        const auto [method, args] = OnlyCall();
        EXPECT_EQ(method, c.method);
        EXPECT_EQ(args, c.args) << c.method;
    }
}

TEST_F(SDKManagerTest, QueriesGiveTheHostsTypedAnswersOrANeutralValue) {
    // Each answer has the kind its getter expects: bool, text or 32-bit integer. That is why the
    // error count is still zero after the first group of checks.
    host.answers = {{"checkAudit", true},
                    {"checkUpdate", true},
                    {"checkID", true},
                    {"auditTime", std::string("2031-05-06")},
                    {"getVersionURL", std::string("http://v/")},
                    {"getVersion", std::int32_t{9}},
                    {"getGameId", std::string("game-9")},
                    {"getAppID", std::int32_t{1001}},
                    {"getSubAppID", std::int32_t{2}},
                    {"isWAppInstalled", true}};
    EXPECT_TRUE(sdk->BeCheckAudit());
    EXPECT_TRUE(sdk->BeCheckUpdate());
    EXPECT_TRUE(sdk->GetCheckId());
    EXPECT_EQ(sdk->GetAuditTime(), "2031-05-06");
    EXPECT_EQ(sdk->GetVersionURL(), "http://v/");
    EXPECT_EQ(sdk->GetVersion(), 9);
    EXPECT_EQ(sdk->GetGameId(), "game-9");
    EXPECT_EQ(sdk->GetAppID(), 1001);
    EXPECT_EQ(sdk->GetSubAppID(), 2);
    EXPECT_TRUE(sdk->isWAppInstalled());
    EXPECT_EQ(sdk->DeviceUniqueIdentifier(), "device-1");
    EXPECT_EQ(log->Count(LogLevel::Error), 0);

    // Answers of the wrong kind are logged and give the neutral value.
    host.answers = {{"getVersion", std::string("9")}, {"checkAudit", std::int32_t{1}}};
    // The text "9" is not converted to the number 9, just as the integer 1 below is not taken as
    // true.
    EXPECT_EQ(sdk->GetVersion(), 0);
    EXPECT_FALSE(sdk->BeCheckAudit());
    // The new table has no getGameId entry, so the host gives a default value, which is not text
    // either.
    EXPECT_EQ(sdk->GetGameId(), "");
    // One error for each of the three getters above; the count was zero before them.
    EXPECT_EQ(log->Count(LogLevel::Error), 3);
}

TEST_F(SDKManagerTest, GetAsGoesThroughTheInstalledDecryptor) {
    host.answers["getAs"] = std::string("cipher-text");
    // No decryptor is installed yet, so even a valid text answer gives an empty result and an
    // error.
    EXPECT_EQ(sdk->GetAs(), "");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no game-server cipher"));

    std::string seen;
    // Accepts a single text and refuses others with nullopt. Keeping its input in `seen` shows
    // that the host's answer arrives unchanged.
    sdk->SetTextDecryptor([&seen](std::string_view text) -> std::optional<std::string> {
        seen = std::string(text);
        return text == "cipher-text" ? std::optional<std::string>("as-value") : std::nullopt;
    });
    EXPECT_EQ(sdk->GetAs(), "as-value");
    EXPECT_EQ(seen, "cipher-text");
    host.answers["getAs"] = std::string("other");
    log->Clear();
    // A refusal by the decryptor becomes an empty string for the caller, with an error in the log.
    EXPECT_EQ(sdk->GetAs(), "");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "does not decrypt"));
}

TEST_F(SDKManagerTest, FullScreenAndLoginAnswersReachTheLatestHandlerOnce) {
    std::vector<std::string> answers;
    sdk->PlayFullScreenAd([&](bool skip) { answers.push_back(skip ? "first skip" : "first"); });
    // Replaces the handler above before any answer arrives, so neither "first" nor "first skip"
    // may appear in the results.
    sdk->PlayFullScreenAd([&](bool skip) { answers.push_back(skip ? "skip" : "watched"); });
    Answer("PlayFullScreenCallBack", "true");
    Answer("PlayFullScreenCallBack", "true");  // no handler waits any more
    sdk->PlayFullScreenAd([&](bool skip) { answers.push_back(skip ? "skip" : "watched"); });
    // The match is case-sensitive: "true" reports a skip, while "TRUE" passes false to the handler
    // and is recorded as "watched".
    Answer("PlayFullScreenCallBack", "TRUE");
    sdk->WLogin([&](const std::string& text) { answers.push_back("first login " + text); });
    sdk->WLogin([&](const std::string& text) { answers.push_back("login " + text); });
    Answer("WLoginCallBack", "open:user");
    // The login handler was used up by the answer before, so this one adds nothing to the list.
    Answer("WLoginCallBack", "late");
    const std::vector<std::string> expected = {"skip", "watched", "login open:user"};
    EXPECT_EQ(answers, expected);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "full screen callback"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "wlogin"));
}

TEST_F(SDKManagerTest, AFeedAdRunsBeforeAtOnceAndAfterWhenItsDelayHasPassed) {
    // Runs once with the setting absent, expecting the built-in delay of 2.5 seconds, and once
    // with it set to 1 second.
    for (const auto& [tuning, delay] :
         std::vector<std::pair<std::map<std::string, std::string>, float>>{
             {{}, 2.5f}, {{{"FeedAdDelaySeconds", "1"}}, 1.0f}}) {
        // Replaces the whole Config table, so the empty map really removes the delay setting.
        SetHostTuning(tuning);
        std::vector<std::string> steps;
        sdk->PlayFeedAd([&] { steps.push_back("before"); }, [&] { steps.push_back("after"); });
        EXPECT_EQ(steps, std::vector<std::string>{"before"});
        EXPECT_TRUE(sdk->ShowingFeedAd());
        // Stops two frames short of the delay at 60 frames a second: 2.5 s is 150 frames, so 148
        // run here and the four below reach 152. For 1 s the totals are 58 and 62. The margin
        // avoids depending on the exact frame.
        game.RunFixed(static_cast<int>(delay * 60) - 2);
        EXPECT_EQ(steps.size(), 1u) << delay;
        game.RunFixed(4);
        EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"})) << delay;
        sdk->CloseFeedAd();
    }
    host.calls.clear();
    sdk->PlayFeedAd();
    sdk->CloseFeedAd();
    // A second close with no ad showing must not reach the host, hence the count of one below.
    sdk->CloseFeedAd();
    EXPECT_EQ(host.Count("showFeedAd"), 1);
    EXPECT_EQ(host.Count("closeFeedAd"), 1);
    EXPECT_FALSE(sdk->ShowingFeedAd());
}

TEST_F(SDKManagerTest, TheAuditCheckPrefersTheStoredDecisionThenTheHostsDate) {
    // Noon on 10 March 2026 is the "today" the cases are written against: midnight of the 10th is
    // already past, midnight of the 11th is still ahead.
    engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 3, 10, 12, 0, 0}));
    struct Case {
        std::optional<std::int64_t> stored;  // "InAudit_Zeph", when stored
        const char* auditTime;               // the host's answer
        bool before;                         // flag before the check
        bool after;                          // flag after it
    };
    const Case cases[] = {
        {std::nullopt, "2026-03-11", false, true},   // a later day: in review
        {std::nullopt, "2026-03-10", false, false},  // today's midnight has passed
        {std::nullopt, "2026-03-10", true, true},    // an earlier date leaves the flag
        {0, "2030-01-01", true, false},              // the stored decision wins
        {1, "2000-01-01", false, true},
        {7, "2030-01-01", true, false},  // only 1 means audit
    };
    for (const Case& c : cases) {
        // A decision stored by the previous case would override the host's date in this one.
        engine::Prefs::Current().DeleteKey(SDKManager::kInAuditKey);
        if (c.stored) {
            engine::Prefs::Current().SetInt(SDKManager::kInAuditKey, *c.stored);
        }
        host.answers["auditTime"] = std::string(c.auditTime);
        // Starting from a chosen flag separates "left alone" from "set to false": the second and
        // third cases share a date and differ only here.
        sdk->SetInAudit(c.before);
        sdk->CheckAuditTime();
        // The -1 is only for the failure text and stands for no stored value.
        EXPECT_EQ(sdk->InAudit(), c.after) << c.auditTime << " stored " << c.stored.value_or(-1);
    }
}

TEST_F(SDKManagerTest, AnAuditDateThatDoesNotParseLeavesTheFlagAndLogs) {
    // With a stored decision the host's date would not decide, and the bad texts would go
    // untested.
    engine::Prefs::Current().DeleteKey(SDKManager::kInAuditKey);
    // Both starting values are tried, since a check that simply reset the flag to false would pass
    // with one of them.
    for (const bool before : {false, true}) {
        // Covers an empty text, month 13, wrong separators, a plain word and a valid date with a
        // time after it; the whole text has to match the format.
        for (const char* bad : {"", "2030-13-01", "2030/01/01", "tomorrow", "2030-01-01 00:00"}) {
            host.answers["auditTime"] = std::string(bad);
            sdk->SetInAudit(before);
            log->Clear();
            sdk->CheckAuditTime();
            EXPECT_EQ(sdk->InAudit(), before) << bad;
            EXPECT_TRUE(log->Contains(LogLevel::Error, "is not a yyyy-MM-dd date")) << bad;
        }
    }
    host.answers["auditTime"] = std::int32_t{20300101};  // not even a text
    sdk->SetInAudit(false);
    sdk->CheckAuditTime();
    EXPECT_FALSE(sdk->InAudit());
}

TEST_F(SDKManagerTest, UnknownCallbacksAreNotTaken) {
    // Differs from the real "PlayVideoCallBack" only in the small b, so names are matched exactly.
    EXPECT_FALSE(sdk->OnHostMessage("PlayVideoCallback", "x"));
    // A known name counts as taken even though no login handler is waiting.
    EXPECT_TRUE(sdk->OnHostMessage("WLoginCallBack", "x"));
}

TEST_F(SDKManagerTest, TheQuitRequestStopsTheGame) {
    EXPECT_FALSE(game.QuitRequested());
    sdk->GameQuit();
    EXPECT_TRUE(game.QuitRequested());
}

// The bridge in a scene built without any host.
class SDKManagerWithoutHostTest : public HostFixture {};

// Loads the scene directly instead of through LoadScene, so no host is installed and the fixture's
// `sdk` and `store` stay null; the test works with its own bridge pointer.
TEST_F(SDKManagerWithoutHostTest, CallsAreLoggedAndAnswerNeutralValues) {
    ASSERT_TRUE(game.Scenes().LoadSceneNow("host_demo"));
    SDKManager* bridge = SDKManager::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no host application"));
    log->Clear();
    bridge->LevelUp(2);
    EXPECT_EQ(bridge->GetVersion(), 0);
    EXPECT_EQ(bridge->DeviceUniqueIdentifier(), "");
    EXPECT_FALSE(bridge->BeCheckUpdate());
    // One error for each of the four calls above, including LevelUp, which returns nothing to the
    // test.
    EXPECT_EQ(log->Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace zeph
