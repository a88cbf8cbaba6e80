// What the player meets during start-up: the progress bar's pace, the real-name panel for a
// newcomer, an adult or a minor, three failed submissions, the connection failing and retried,
// the package page, and a table document refused as a whole.
#include "StartupScene.h"

#include "config/BuildSettings.h"
#include "engine/host/Browser.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/SaveCodec.h"
#include "realname/IdAuthentic.h"
#include "realname/IdPage.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

using State = StartPage::State;

// A launch that goes straight to the connection: no update check, no real-name check.
class DirectLaunch : public StartupScene {
protected:
    void SetUp() override {
        StartupScene::SetUp();
        host.switches.checkUpdate = false;
        host.switches.checkID = false;
    }
};

TEST_F(DirectLaunch, TheBarTakes101FramesAndTheMainSceneTheNext) {
    // In audit mode the connection succeeds at once, so only the bar holds the scene back.
    engine::Prefs::Current().SetInt(SDKManager::kInAuditKey, 1);
    host.switches.checkAudit = true;
    StartServices();
    Launch();
    EXPECT_EQ(frames, 1);
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    EXPECT_EQ(frames, 102) << "101 increments of 0.01, then the scene on the next frame";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(StartupScene, TheBarStopsAtTheFirstValueNotBelowTheTarget) {
    // The version document never answers within these frames: the target stays at 0.3.
    services::HttpServer slow{[](const services::HttpServerRequest&) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return services::HttpServerResponse{.status = 503, .body = ""};
    }};
    std::string error;
    ASSERT_TRUE(slow.Start(0, error)) << error;
    StartServices();
    host.versionUrl = "http://127.0.0.1:" + std::to_string(slow.Port()) + "/version.json";
    Launch();
    RunUntil([this] { return frames == 30; });
    EXPECT_LT(Page()->CurrentProgress(), 0.3f);
    RunUntil([this] { return frames == 31; });
    EXPECT_GE(Page()->CurrentProgress(), 0.3f);
    RunUntil([this] { return frames == 40; });
    EXPECT_LT(Page()->CurrentProgress(), 0.32f) << "31 increments, then it waits";
    slow.Stop();
}

TEST_F(DirectLaunch, WithTheServicesStoppedConnectFailsAndOkRetries) {
    options.port = 0;
    StartServices();
    const std::string address = servicesHost.Addresses().gameServerUrl;
    const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
    StopServices();
    Launch();
    RunUntilSettled();
    EXPECT_TRUE(TipShows("connect_fail"));

    Press("Start/TipPanel/Panel/BtnOk");  // still down: the same tip again
    RunUntilSettled();
    EXPECT_TRUE(TipShows("connect_fail"));

    options.port = port;
    StartServices();
    Press("Start/TipPanel/Panel/BtnOk");
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    EXPECT_TRUE(servicesHost.Server().Account(DataManager::Instance()->Player().GUID));
}

TEST_F(StartupScene, ANewcomerWithAValidNumberPasses) {
    StartServices();
    Launch();
    RunUntilSettled();
    ASSERT_TRUE(Panel()->Object().ActiveSelf());
    Submit("张三", kAdultId);
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    const auto stored = engine::Prefs::Current().GetString(IdAuthentic::kIdKey);
    ASSERT_TRUE(stored.has_value());
    const auto plain = SaveCodec::Create(BuildSettings::Current().saveKey)->Decrypt(*stored).plain;
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->find(kAdultId), std::string::npos) << "the number is never kept";
    EXPECT_GE(IdAuthentic::Instance()->Info()->age, 18);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(StartupScene, AMinorIsStoppedAndOkQuits) {
    StartServices();
    Launch();
    RunUntilSettled();
    Submit("李四", kMinorId);
    EXPECT_TRUE(TipShows("IdAuthentic_age"));
    EXPECT_FALSE(Panel()->Object().ActiveSelf());
    EXPECT_FALSE(game->QuitRequested());
    Press("Start/TipPanel/Panel/BtnOk");
    EXPECT_TRUE(game->QuitRequested());
}

TEST_F(StartupScene, ThreeFailedSubmissionsEndTheLaunch) {
    StartServices();
    Launch();
    RunUntilSettled();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        Submit("张三", "110105199003071230");  // wrong check character
        ASSERT_TRUE(TipShows(attempt < 3 ? "IdAuthentic_fail" : "IdAuthentic_failMax")) << attempt;
        Press("Start/TipPanel/Panel/BtnOk");
        if (attempt < 3) {
            EXPECT_TRUE(Panel()->Object().ActiveSelf());
            EXPECT_EQ(Panel()->txtId->Content(), "") << "the panel opens with cleared inputs";
            EXPECT_FALSE(game->QuitRequested());
        }
    }
    EXPECT_TRUE(game->QuitRequested());
}

TEST_F(StartupScene, ThePackagePageOpensOnlyWhenItIsHttps) {
    std::vector<std::string> opened;
    engine::Browser::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* page : {"https://example.com/zeph.apk", "http://example.com/zeph.apk"}) {
        options.version.configVersion = 5;
        options.version.packageUrl = page;
        StartServices();
        Launch();
        RunUntilSettled();
        ASSERT_TRUE(TipShows("start_updatepackage")) << page;
        Press("Start/TipPanel/Panel/BtnOk");
        StopServices();
    }
    engine::Browser::SetOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/zeph.apk"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not https"));
}

TEST_F(StartupScene, ATableDocumentWithOneBadTableIsRefusedAsAWhole) {
    zeph_test::TempFolder tables;
    tables.Write("Config.json", *engine::Resources::LoadText("Config/Config.json"));
    tables.Write("Hero.json", R"([{"Level": "not a number"}])");
    options.tablesFolder = tables.Path();
    options.version.configVersion = 5;
    options.version.checkIds = false;
    StartServices();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    EXPECT_EQ(visited[1], State::UpdateTbl);
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Config")) << "nothing stored";
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Hero"));
    EXPECT_EQ(DataManager::Instance()->Version(), 1) << "the version is not raised";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "table document refused: Hero"));
}

}  // namespace
}  // namespace zeph
