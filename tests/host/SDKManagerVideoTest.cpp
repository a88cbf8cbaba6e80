// The rewarded-video flow of the host bridge: cool-down refusal, mask, counting, reporting, the
// kept callback and the answers that must change nothing.
#include "HostFixture.h"

#include "desktop/DesktopHost.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "player/PlayerDataRecords.h"
#include "tests/support/TestSaveKey.h"

namespace zeph {
namespace {

class SDKManagerVideoTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        LoadScene(host);
    }

    // Asks for a video that counts its payouts in `paid`.
    void Request(AdType type, int& paid) {
        sdk->PlayVideoAd(type, [&paid] { ++paid; });
    }

    // The impression record the host answers in these tests.
    static std::string Impression(int scenario) {
        AAdInfo info;
        info.a_adSourceId = "source-7";
        info.a_ecpm = "21.50";
        info.a_scenarioId = scenario;
        return engine::RecordToText(info);
    }

    RecordingHost host;
};

TEST_F(SDKManagerVideoTest, ARequestBlocksInputAndAsksTheHostWithTheTypeNumber) {
    int paid = 0;
    Request(AdType::WinPhone, paid);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(sdk->VideoPending());
    ASSERT_EQ(host.Count("playVideoAd"), 1);
    EXPECT_EQ(host.calls.back().second, engine::HostArgs{std::int32_t{6}});
    EXPECT_EQ(paid, 0);
}

TEST_F(SDKManagerVideoTest, SuccessCountsReportsRestartsTheCoolDownThenPays) {
    PlayerData& player = store->Player();
    const int adCoin = player.AdCoin, adCount = player.AdConut, total = player.TotalADCount;
    int paid = 0;
    // The prize is granted after counting and reporting, as callers rely on.
    sdk->PlayVideoAd(AdType::DoubleMoney, [&] {
        ++paid;
        EXPECT_EQ(player.AdConut, adCount + 1);
        EXPECT_EQ(reporter.reports.size(), 1u);
    });
    Answer("PlayVideoCallBack", Impression(1));

    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(sdk->VideoPending());
    EXPECT_EQ(player.AdCoin, adCoin + 1);
    EXPECT_EQ(player.AdConut, adCount + 1);
    EXPECT_EQ(player.TotalADCount, total + 1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].first, Impression(1));
    EXPECT_EQ(reporter.reports[0].second, SyncAdType::Normal);
    EXPECT_GT(store->ADCDTimes(), 2.9f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "reward video success"));

    // The count is saved: a store reopened on the same preferences sees it.
    PlayerStore reopened(engine::Prefs::Current(), nullptr, nullptr);
    ASSERT_TRUE(reopened.Init(zeph_test::kTestSaveKey));
    EXPECT_EQ(reopened.Player().AdConut, adCount + 1);
}

TEST_F(SDKManagerVideoTest, CashOutVideosAreReportedAsDailyBenefitAndNotCounted) {
    for (AdType type : {AdType::ADWithDrawVideoTL, AdType::ADWithDrawVideoHB}) {
        store->Update(10);  // past the cool-down of the previous round
        const int adCount = store->Player().AdConut;
        reporter.reports.clear();
        int paid = 0;
        Request(type, paid);
        Answer("PlayVideoCallBack", Impression(9));
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(store->Player().AdConut, adCount);
        ASSERT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(reporter.reports[0].second, SyncAdType::DailyBenifit);
    }
}

TEST_F(SDKManagerVideoTest, DuringTheCoolDownARequestIsRefusedWithTheSecondsLeft) {
    struct Case {
        float elapsed;         // seconds since the cool-down of 3 started
        std::string expected;  // tip text
    };
    const Case cases[] = {
        {0.0f, "视频准备中，请3秒后再试"},
        {0.5f, "视频准备中，请3秒后再试"},  // a started second counts
        {1.0f, "视频准备中，请2秒后再试"},
        {2.9f, "视频准备中，请1秒后再试"},  // at least one
    };
    for (const Case& c : cases) {
        store->ResetADCDTime();
        store->Update(c.elapsed);
        int paid = 0;
        Request(AdType::ADMoney, paid);
        EXPECT_EQ(TipText(), c.expected) << c.elapsed;
        EXPECT_EQ(host.Count("playVideoAd"), 0) << c.elapsed;
        EXPECT_FALSE(sdk->VideoPending()) << c.elapsed;
        EXPECT_FALSE(MaskShown()) << c.elapsed;
        // The refused callback is not kept: a stray success pays nothing.
        Answer("PlayVideoCallBack", Impression(7));
        EXPECT_EQ(paid, 0) << c.elapsed;
    }
    store->Update(3.0f);
    int paid = 0;
    Request(AdType::ADMoney, paid);
    EXPECT_EQ(host.Count("playVideoAd"), 1);
}

TEST_F(SDKManagerVideoTest, AFailedVideoShowsTheTipAndChangesNothing) {
    const std::string before = engine::RecordToText(store->Player());
    int paid = 0;
    Request(AdType::DoubleMoney, paid);
    Answer("PlayVideoCallBack", "");
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(TipText(), "视频未看完，无法获得奖励");
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(engine::RecordToText(store->Player()), before);
    EXPECT_LE(store->ADCDTimes(), 0);  // the player may try again at once
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "reward video fail"));
    // The dropped callback is not called by a later answer.
    Answer("PlayVideoCallBack", Impression(1));
    EXPECT_EQ(paid, 0);
}

TEST_F(SDKManagerVideoTest, ASecondRequestReplacesTheFirst) {
    int first = 0;
    int second = 0;
    Request(AdType::Roulette, first);
    Request(AdType::Boss, second);
    EXPECT_EQ(sdk->PendingAdType(), AdType::Boss);
    Answer("PlayVideoCallBack", Impression(11));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The host's answer to the second video finds none pending.
    const int adCount = store->Player().AdConut;
    Answer("PlayVideoCallBack", Impression(11));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(store->Player().AdConut, adCount);
    EXPECT_EQ(reporter.reports.size(), 1u);
}

TEST_F(SDKManagerVideoTest, ASuccessWithNoVideoPendingChangesNothing) {
    const std::string before = engine::RecordToText(store->Player());
    Answer("PlayVideoCallBack", Impression(1));
    EXPECT_EQ(engine::RecordToText(store->Player()), before);
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_LE(store->ADCDTimes(), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no video pending"));
}

TEST_F(SDKManagerVideoTest, AnUnreadableImpressionIsReportedEmptyAndStillPays) {
    const std::string empty = engine::RecordToText(AAdInfo{});
    for (const char* bad : {"not json", "[1, 2]", R"({"a_networkFirmId": "eight"})",
                            R"({"a_adFormat": 99999999999})"}) {
        store->Update(10);
        reporter.reports.clear();
        int paid = 0;
        Request(AdType::DoubleMoney, paid);
        log->Clear();
        Answer("PlayVideoCallBack", bad);
        EXPECT_EQ(paid, 1) << bad;
        ASSERT_EQ(reporter.reports.size(), 1u) << bad;
        EXPECT_EQ(reporter.reports[0].first, empty) << bad;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "does not parse")) << bad;
    }
}

TEST_F(SDKManagerVideoTest, WithoutAGameServerClientNothingIsSentAndTheVideoStillPays) {
    const int adCount = store->Player().AdConut;
    sdk->SetAdReporter(nullptr);
    int paid = 0;
    Request(AdType::DoubleMoney, paid);
    Answer("PlayVideoCallBack", Impression(1));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(store->Player().AdConut, adCount + 1);
    EXPECT_TRUE(reporter.reports.empty());  // the client taken away hears nothing
}

// The same flow against the desktop stand-in, which plays the video as an overlay.
class DesktopVideoTest : public HostFixture {
protected:
    // Loads the scene with a desktop host of this behaviour and video length.
    void Start(const std::string& behaviour, float seconds) {
        DesktopHostSettings settings;
        settings.behaviour = behaviour;
        settings.videoSeconds = seconds;
        desktop = std::make_unique<DesktopHost>(game, settings, "");
        LoadScene(*desktop);
    }

    std::unique_ptr<DesktopHost> desktop;
};

TEST_F(DesktopVideoTest, AWatchedVideoPaysAfterItsCountdown) {
    Start("succeed", 2);
    int paid = 0;
    sdk->PlayVideoAd(AdType::DoubleMoney, [&paid] { ++paid; });
    AdOverlay* overlay = desktop->Showing(DesktopHost::Ad::RewardVideo);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->SecondsLeft(), 2);
    game.RunFixed(60);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(MaskShown());
    game.RunFixed(62);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(desktop->Showing(DesktopHost::Ad::RewardVideo), nullptr);
    ASSERT_EQ(reporter.reports.size(), 1u);
    const auto info = engine::ParseRecord<AAdInfo>(reporter.reports[0].first);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->a_scenarioId, 1);
    EXPECT_EQ(info->a_showId.size(), 32u);
}

TEST_F(DesktopVideoTest, ClosingTheVideoEarlyIsAFailure) {
    Start("succeed", 5);
    const int adCount = store->Player().AdConut;
    int paid = 0;
    sdk->PlayVideoAd(AdType::DoubleMoney, [&paid] { ++paid; });
    game.RunFixed(30);
    AdOverlay* overlay = desktop->Showing(DesktopHost::Ad::RewardVideo);
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->CloseButton(), nullptr);
    game.Events().Click(overlay->CloseButton()->Object());
    game.RunFixed(2);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(TipText(), "视频未看完，无法获得奖励");
    EXPECT_EQ(store->Player().AdConut, adCount);
    EXPECT_TRUE(reporter.reports.empty());
}

// How a desktop host of each behaviour answers a video of length 0.
struct BehaviourCase {
    const char* behaviour;  // settings behaviour
    int paid;               // prizes after two seconds
    bool waiting;           // the video is still pending and input blocked
};

class DesktopBehaviourTest : public DesktopVideoTest,
                             public testing::WithParamInterface<BehaviourCase> {};

TEST_P(DesktopBehaviourTest, AnswersAtOnceFailsOrNeverAnswers) {
    const BehaviourCase& c = GetParam();
    Start(c.behaviour, 0);
    int paid = 0;
    sdk->PlayVideoAd(AdType::DoubleMoney, [&paid] { ++paid; });
    game.RunFixed(120);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(MaskShown(), c.waiting);
    EXPECT_EQ(sdk->VideoPending(), c.waiting);
    EXPECT_EQ(desktop->Showing(DesktopHost::Ad::RewardVideo), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Behaviours, DesktopBehaviourTest,
                         testing::Values(BehaviourCase{"succeed", 1, false},
                                         BehaviourCase{"fail", 0, false},
                                         BehaviourCase{"never", 0, true}),
                         [](const auto& param) { return std::string(param.param.behaviour); });

}  // namespace
}  // namespace zeph
