// The desktop stand-in of the host application: its settings, answers, overlays, login and
// analytics log.
#include "desktop/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostReceiver.h"
#include "engine/input/EventSystem.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::HostArgs;
using engine::LogLevel;

// Checks the desktop host from its settings file to its answers. The first tests parse and load
// settings; the others build a host on a headless game, call it by method name and read what comes
// back, either as a return value, as a callback on the object named by the receiver setting, or as
// a line in the analytics log. Ads are overlays that run on the game's frames, so a test has to
// run frames to let them finish. Settings have to be changed before the host is made.
TEST(DesktopHostSettings, TheCommittedFileLoadsWithoutErrors) {
    engine::LogCapture log;
    const DesktopHostSettings settings = DesktopHostSettings::Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(settings.Behaviour(), HostBehaviour::Succeed);
    EXPECT_GT(settings.videoSeconds, 0);
    EXPECT_FALSE(settings.deviceId.empty());
    EXPECT_EQ(settings.receiver, "GameServices");
}

TEST(DesktopHostSettings, TextsThatDoNotFitAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;  // part of the error
    };
    // Covers broken syntax, a wrong top-level type, an unknown word, both sides of a range, an
    // empty name and wrong field types. 3000000000 is a number but lies above 2147483647, the
    // largest signed 32-bit value.
    const Case cases[] = {
        {"{", "parse error"},
        {"[]", "must be a JSON object"},
        {R"({"behaviour": "sometimes"})", "is not succeed, fail or never"},
        {R"({"videoSeconds": -1})", "between 0 and 60"},
        {R"({"videoSeconds": 61})", "between 0 and 60"},
        {R"({"receiver": ""})", "receiver"},
        {R"({"appVersion": "1"})", "type must be number"},
        {R"({"appVersion": 3000000000})", "does not fit"},
        {R"({"wechat": "me"})", "must be a JSON object"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a reason left by the previous one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(DesktopHostSettings::Parse(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    // Accepted together: a null section counts as not set, zero seconds is the lower end of the
    // range, an unknown key is ignored, and a key that is left out keeps its default.
    const auto partial = DesktopHostSettings::Parse(
        R"({"behaviour": "never", "wechat": null, "videoSeconds": 0, "extra": 1})", error);
    ASSERT_TRUE(partial.has_value()) << error;
    EXPECT_EQ(partial->Behaviour(), HostBehaviour::Never);
    EXPECT_FALSE(partial->wechat.IsSet());
    EXPECT_EQ(partial->receiver, "GameServices");
}

TEST(DesktopHostSettings, AMissingOrBrokenFileGivesTheDefaultsAndLogs) {
    // The null pointer stands for no file at all. It needs the cast because a braced list in a
    // range-for must have a single element type.
    for (const char* content : {static_cast<const char*>(nullptr), "{\"behaviour\": 3}"}) {
        zeph_test::TempAssets assets;
        if (content) {
            assets.Write("host.json", content);
        }
        engine::LogCapture log;
        const DesktopHostSettings settings = DesktopHostSettings::Load();
        // Exactly one error in either case, so a failed load is reported once and not again for
        // each field.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // Compared as text, which shows that no value from the refused file is mixed into the
        // defaults.
        EXPECT_EQ(engine::RecordToText(settings), engine::RecordToText(DesktopHostSettings{}));
    }
}

// Records the callbacks that reach the object "Receiver".
class Inbox : public engine::Component, public engine::HostReceiver {
public:
    std::vector<std::pair<std::string, std::string>> received;  // callback and text, in order

    // Takes any callback name, so an unexpected callback also ends up in the list and fails the
    // comparison.
    bool OnHostMessage(std::string_view method, const std::string& payload) override {
        received.emplace_back(std::string(method), payload);
        return true;
    }
};

// Gives each test a game with a receiving object and settings it can still change; the host itself
// comes only with Make, so that those changes count.
class DesktopHostTest : public testing::Test {
protected:
    void SetUp() override {
        settings.receiver = "Receiver";
        // One second is 60 frames, short enough to run an ad to its end in each test.
        settings.videoSeconds = 1;
        settings.wechat = {"open-1", "user-1"};
        inbox = game.Scenes().Active().CreateObject("Receiver")->AddComponent<Inbox>();
    }
    void TearDown() override {
        // The host goes first, so that it has finished with the log file before the file is
        // removed.
        host.reset();
        std::error_code ignored;
        // With an error code the removal reports a failure instead of throwing, so a log that
        // cannot be removed does not fail a test.
        std::filesystem::remove(analytics, ignored);
    }
    // Makes and installs the host with the current settings.
    DesktopHost& Make() {
        // When a host already exists, the new one is built first and the old one is destroyed by
        // the assignment. Install has to come after that, because a host withdraws itself from the
        // bridge when it is destroyed.
        host = std::make_unique<DesktopHost>(game, settings, analytics);
        host->Install();
        return *host;
    }
    // Runs frames for this many seconds.
    void Run(float seconds) { game.RunFixed(static_cast<int>(seconds * 60)); }
    // Presses the close button of an overlay.
    void PressClose(DesktopHost::Ad ad) {
        AdOverlay* overlay = host->Showing(ad);
        ASSERT_NE(overlay, nullptr);
        // Not every overlay has a close button; the feed ad has none.
        ASSERT_NE(overlay->CloseButton(), nullptr);
        game.Events().Click(overlay->CloseButton()->Object());
        // The frame lets the closing take effect before the caller looks at the result.
        game.Step();
    }
    // The callbacks received, as "method=payload".
    std::vector<std::string> Received() const {
        std::vector<std::string> texts;
        for (const auto& [method, payload] : inbox->received) {
            texts.push_back(method + "=" + payload);
        }
        return texts;
    }
    // Number of overlay objects among the kept objects.
    int OverlayObjects() const { return static_cast<int>(game.Scenes().Kept().Roots().size()); }

    // Declared before the host, which is built on it, so it is also destroyed after the host.
    engine::Game game;
    DesktopHostSettings settings;
    // A new identifier in the name keeps tests that run at the same time from sharing a log.
    std::filesystem::path analytics = std::filesystem::temp_directory_path() /
                                      ("zeph-analytics-" + engine::Random::NewGuid() + ".log");
    // Owned by its object in the scene, so it must not be deleted here and is valid only as long
    // as that object.
    Inbox* inbox = nullptr;
    std::unique_ptr<DesktopHost> host;
};

TEST_F(DesktopHostTest, IdentifiersAndSwitchesComeFromTheSettings) {
    settings.deviceId = "dev-42";
    settings.appVersion = 17;
    settings.gameId = "g";
    settings.appId = 5;
    settings.subAppId = 6;
    settings.versionUrl = "http://127.0.0.1:1/v.json";
    // In order, the answers to checkAudit, checkUpdate and checkID.
    settings.switches = {false, true, false};
    settings.auditTime = "2031-02-03";
    settings.as = "cipher";
    DesktopHost& h = Make();
    EXPECT_EQ(h.DeviceUniqueIdentifier(), "dev-42");
    EXPECT_EQ(h.Call<std::int32_t>("getVersion"), 17);
    EXPECT_EQ(h.Call<std::string>("getGameId"), "g");
    EXPECT_EQ(h.Call<std::int32_t>("getAppID"), 5);
    EXPECT_EQ(h.Call<std::int32_t>("getSubAppID"), 6);
    EXPECT_EQ(h.Call<std::string>("getVersionURL"), "http://127.0.0.1:1/v.json");
    EXPECT_EQ(h.Call<bool>("checkAudit"), false);
    EXPECT_EQ(h.Call<bool>("checkUpdate"), true);
    EXPECT_EQ(h.Call<bool>("checkID"), false);
    EXPECT_EQ(h.Call<std::string>("auditTime"), "2031-02-03");
    EXPECT_EQ(h.Call<std::string>("getAs"), "cipher");
    EXPECT_EQ(h.Call<bool>("isWAppInstalled"), true);
    EXPECT_EQ(engine::HostBridge::Shared().Activity(), &h);
    // A destroyed host must remove itself from the shared bridge, or the bridge would keep a
    // pointer to an object that is gone.
    host.reset();
    EXPECT_EQ(engine::HostBridge::Shared().Activity(), nullptr);
}

TEST_F(DesktopHostTest, CallsWithUnknownNamesOrArgumentsThatDoNotFitAreRefused) {
    DesktopHost& h = Make();
    // Started after the host is made, so the count below holds only the errors of the five calls.
    engine::LogCapture log;
    EXPECT_FALSE(h.Call("noSuchMethod"));
    EXPECT_FALSE(h.Call("levelUp", {std::string("3")}));
    EXPECT_FALSE(h.Call("levelUp", {}));
    // The argument type has to match exactly: a float is not turned into the integer this method
    // takes.
    EXPECT_FALSE(h.Call("playVideoAd", {1.0f}));
    EXPECT_FALSE(h.Call("uiEvent", {std::string("only one")}));
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    // A refused call must have no effect, so no video may have started.
    EXPECT_EQ(host->Showing(DesktopHost::Ad::RewardVideo), nullptr);
}

TEST_F(DesktopHostTest, AnalyticsCallsAppendOneJsonLineEach) {
    DesktopHost& h = Make();
    EXPECT_TRUE(h.Call("clickLogin"));
    EXPECT_TRUE(h.Call("levelUp", {std::int32_t{3}}));
    EXPECT_TRUE(h.Call("getRedPocket", {2.5f}));
    // The line break inside an argument must be escaped; written as it is, it would split the
    // record and give six lines instead of five.
    EXPECT_TRUE(h.Call("uiEvent", {std::string("ui_sign"), std::string("Sure\nBtn")}));
    EXPECT_TRUE(h.Call("SDKRegister", {std::string("guid")}));
    // The host is still running while the file is read, so each line has to be written out by the
    // time its call returns.
    std::ifstream in(analytics);
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(engine::Json::parse(line));
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "clickLogin");
    // A call without arguments still writes an empty list, so each line has the same form.
    EXPECT_EQ(lines[0]["args"], engine::Json::array());
    EXPECT_EQ(lines[1]["args"], engine::Json::parse("[3]"));
    // 2.5 has an exact binary form, so the float can be compared without a tolerance.
    EXPECT_EQ(lines[2]["args"], engine::Json::parse("[2.5]"));
    EXPECT_EQ(lines[3]["args"][1], "Sure\nBtn");
    EXPECT_EQ(lines[4]["event"], "SDKRegister");
    EXPECT_EQ(lines[4]["time"].get<std::string>().size(), 19u);  // "yyyy-MM-dd HH:mm:ss"
}

TEST_F(DesktopHostTest, AnUnwritableAnalyticsLogIsReportedOnce) {
    // The folder does not exist, so the log cannot be opened. The path has to be changed before
    // Make passes it to the host.
    analytics = std::filesystem::temp_directory_path() / "no-such-folder-zeph" / "a.log";
    DesktopHost& h = Make();
    engine::LogCapture log;
    // The call still counts as accepted: losing an analytics line is no reason to refuse it.
    EXPECT_TRUE(h.Call("gameEntrance"));
    EXPECT_TRUE(h.Call("gameEntrance"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(DesktopHostTest, AVideoCountsDownThenAnswersWithAnImpressionRecord) {
    settings.channel = "desk-channel";
    DesktopHost& h = Make();
    EXPECT_TRUE(h.Call("playVideoAd", {std::int32_t{10}}));
    AdOverlay* overlay = h.Showing(DesktopHost::Ad::RewardVideo);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->SecondsLeft(), 1);
    engine::LogCapture log;
    // Accepted but not carried out: the call returns true and leaves a warning, and the single
    // callback counted below shows that no second video was queued.
    EXPECT_TRUE(h.Call("playVideoAd", {std::int32_t{10}}));  // one video at a time
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a rewarded video is playing"));
    Run(0.5f);
    EXPECT_TRUE(inbox->received.empty());
    // 0.5 + 0.6 = 1.1 s, just past the one second of the video.
    Run(0.6f);
    ASSERT_EQ(inbox->received.size(), 1u);
    EXPECT_EQ(inbox->received[0].first, "PlayVideoCallBack");
    const auto info = engine::ParseRecord<AAdInfo>(inbox->received[0].second);
    ASSERT_TRUE(info.has_value());
    // The number passed to playVideoAd comes back in the record, which ties the answer to its
    // request.
    EXPECT_EQ(info->a_scenarioId, 10);
    EXPECT_EQ(info->a_subChannel, "desk-channel");
    EXPECT_EQ(info->a_currency, "CNY");
    EXPECT_EQ(h.Showing(DesktopHost::Ad::RewardVideo), nullptr);
    // The host forgets the overlay when it answers, but its object may leave the scene only with
    // the next frame.
    game.Step();
    EXPECT_EQ(OverlayObjects(), 0);
    // Two records for the same scenario still get different show identifiers.
    EXPECT_NE(h.Impression(1).a_showId, h.Impression(1).a_showId);
}

// Seeded alike, two hosts draw the same impression records, whatever the game's shared generator
// draws between them; another seed draws others.
TEST_F(DesktopHostTest, ASeededHostRepeatsItsImpressionRecords) {
    // These hosts are not installed, since only their draws matter here, and they get no path for
    // an analytics log.
    DesktopHost first(game, settings, "");
    DesktopHost second(game, settings, "");
    DesktopHost other(game, settings, "");
    first.SeedDraws(7);
    second.SeedDraws(7);
    other.SeedDraws(8);
    for (int video = 0; video < 3; ++video) {
        // Each host draws once per round, so the two with the same seed stay in step from one
        // round to the next.
        const std::string drawn = engine::RecordToText(first.Impression(video));
        engine::Random::Shared().discard(5);
        EXPECT_EQ(engine::RecordToText(second.Impression(video)), drawn) << video;
        EXPECT_NE(engine::RecordToText(other.Impression(video)), drawn) << video;
    }
}

TEST_F(DesktopHostTest, ClosingAVideoEarlyAnswersAFailure) {
    Make();
    EXPECT_TRUE(host->Call("playVideoAd", {std::int32_t{1}}));
    PressClose(DesktopHost::Ad::RewardVideo);
    // Twice the length of the video, to show that the countdown of a closed overlay does not send
    // a second answer.
    Run(2);
    EXPECT_EQ(Received(), std::vector<std::string>{"PlayVideoCallBack="});
}

TEST_F(DesktopHostTest, AFullScreenAdAnswersWhetherItWasSkipped) {
    Make();
    EXPECT_TRUE(host->Call("playFullScreen"));
    // The first ad is closed by hand and answers true for skipped; the second runs its full second
    // within the 1.2 s and answers false.
    PressClose(DesktopHost::Ad::FullScreen);
    EXPECT_TRUE(host->Call("playFullScreen"));
    Run(1.2f);
    const std::vector<std::string> expected = {"PlayFullScreenCallBack=true",
                                               "PlayFullScreenCallBack=false"};
    EXPECT_EQ(Received(), expected);
}

TEST_F(DesktopHostTest, BehavioursAnswerVideosAdsAndLoginsAtOnceWithFailuresOrNever) {
    struct Case {
        const char* behaviour;
        float seconds;
        bool wechat;
        std::vector<std::string> received;  // "PlayVideoCallBack=*": an impression record
    };
    // Zero seconds makes the ads answer at once. A failing host still answers the full-screen ad,
    // with false, while a failed login and a login without an identity both answer with an empty
    // text.
    const std::vector<Case> cases = {
        {"succeed",
         0,
         true,
         {"PlayVideoCallBack=*", "PlayFullScreenCallBack=false", "WLoginCallBack=open-1:user-1"}},
        {"succeed",
         0,
         false,
         {"PlayVideoCallBack=*", "PlayFullScreenCallBack=false", "WLoginCallBack="}},
        {"fail",
         1,
         true,
         {"PlayVideoCallBack=", "PlayFullScreenCallBack=false", "WLoginCallBack="}},
        {"never", 1, true, {}},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.behaviour) + (c.wechat ? " with" : " without") + " wechat");
        // All cases share one inbox, so the callbacks of the previous one have to go first.
        inbox->received.clear();
        settings.behaviour = c.behaviour;
        settings.videoSeconds = c.seconds;
        settings.wechat = c.wechat ? WeChatIdentity{"open-1", "user-1"} : WeChatIdentity{};
        Make();
        EXPECT_TRUE(host->Call("playVideoAd", {std::int32_t{1}}));
        EXPECT_TRUE(host->Call("playFullScreen"));
        EXPECT_TRUE(host->Call("wLogin"));
        // Far longer than the one-second ads, so an empty list for "never" means that no answer
        // comes, not that it is late.
        Run(3);
        std::vector<std::string> received = Received();
        // An impression record holds drawn values and cannot be compared as fixed text. It is
        // parsed and checked on its own, then replaced by the marker, so that the whole list can
        // still be compared, order included.
        if (!c.received.empty() && c.received[0] == "PlayVideoCallBack=*") {
            ASSERT_FALSE(inbox->received.empty());
            const auto& [method, payload] = inbox->received[0];
            const auto info = engine::ParseRecord<AAdInfo>(payload);
            ASSERT_TRUE(info.has_value()) << payload;
            EXPECT_EQ(info->a_scenarioId, 1);
            received[0] = method + "=*";  // the record is checked above
        }
        EXPECT_EQ(received, c.received);
        // No behaviour may leave an overlay behind, not even the one that never answers.
        EXPECT_EQ(host->Showing(DesktopHost::Ad::RewardVideo), nullptr);
        EXPECT_EQ(host->Showing(DesktopHost::Ad::FullScreen), nullptr);
    }
}

TEST_F(DesktopHostTest, FeedBannerAndInterstitialAdsShowUntilClosed) {
    Make();
    EXPECT_TRUE(host->Call("showFeedAd"));
    // A feed ad that is already showing is not added again: the four calls give three overlays.
    EXPECT_TRUE(host->Call("showFeedAd"));
    EXPECT_TRUE(host->Call("showBannerAd"));
    EXPECT_TRUE(host->Call("showInteractionAd"));
    // Ten times the configured ad length, to show that these three kinds do not end by themselves.
    Run(10);
    EXPECT_EQ(OverlayObjects(), 3);
    EXPECT_NE(host->Showing(DesktopHost::Ad::Feed), nullptr);
    // Without a close button, the feed ad can be removed only by the closeFeedAd call.
    EXPECT_EQ(host->Showing(DesktopHost::Ad::Feed)->CloseButton(), nullptr);
    EXPECT_TRUE(host->Call("closeFeedAd"));
    EXPECT_TRUE(host->Call("closeBannerAd"));
    EXPECT_TRUE(host->Call("closeBannerAd"));  // closing what is not shown is harmless
    PressClose(DesktopHost::Ad::Interstitial);
    // One more frame, so that the objects of the closed overlays are gone before they are counted.
    game.Step();
    EXPECT_EQ(OverlayObjects(), 0);
    // Showing and closing these kinds sends no callback, unlike videos and full-screen ads.
    EXPECT_TRUE(inbox->received.empty());
}

}  // namespace
}  // namespace zeph
