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
#include "net/AES.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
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
        // The base SetUp loads the host settings and turns checkUpdate and checkID on, so it has
        // to run before the two switches are cleared here.
        StartupScene::SetUp();
        host.switches.checkUpdate = false;
        host.switches.checkID = false;
    }
};

// Float rounding leaves a hundred additions of 0.01 just short of 1, so filling the bar takes 101
// frames and the scene change falls on frame 102.
TEST_F(DirectLaunch, TheBarTakes101FramesAndTheMainSceneTheNext) {
    // In audit mode the connection succeeds at once, so only the bar holds the scene back.
    engine::Prefs::Current().SetInt(SDKManager::kInAuditKey, 1);
    // The base SetUp turned this switch off. It is set before Launch, which builds the desktop
    // host from these settings.
    host.switches.checkAudit = true;
    StartServices();
    Launch();
    // Launch sets the counter to 0 and then calls RunUntil with a condition that is already true,
    // which still steps one frame.
    EXPECT_EQ(frames, 1);
    // RunUntil tests its condition after each frame and stops at the first success, so the counter
    // holds the exact frame on which the main scene appeared.
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    EXPECT_EQ(frames, 102) << "101 increments of 0.01, then the scene on the next frame";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// The handler sleeps for one second of real time, while forty frames with a pause of 300
// microseconds each need about 12 ms plus their own work. The target therefore cannot move while
// the bar is being watched.
TEST_F(StartupScene, TheBarStopsAtTheFirstValueNotBelowTheTarget) {
    // The version document never answers within these frames: the target stays at 0.3.
    services::HttpServer slow{[](const services::HttpServerRequest&) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return services::HttpServerResponse{.status = 503, .body = ""};
    }};
    std::string error;
    ASSERT_TRUE(slow.Start(0, error)) << error;
    StartServices();
    // StartServices writes its own version address into the host settings, so the slow server's
    // address must be set after it.
    host.versionUrl = "http://127.0.0.1:" + std::to_string(slow.Port()) + "/version.json";
    Launch();
    // Launch has already run frame 1, so this runs 29 more. The sum of thirty float steps is still
    // slightly under 0.3, and the next step crosses it.
    RunUntil([this] { return frames == 30; });
    EXPECT_LT(Page()->CurrentProgress(), 0.3f);
    RunUntil([this] { return frames == 31; });
    EXPECT_GE(Page()->CurrentProgress(), 0.3f);
    // Nine more increments after frame 31 would bring the bar to about 0.40, so a value under 0.32
    // shows that it stopped.
    RunUntil([this] { return frames == 40; });
    EXPECT_LT(Page()->CurrentProgress(), 0.32f) << "31 increments, then it waits";
    slow.Stop();
}

// The services are started once only to obtain a real port, then stopped so that the launch meets
// a refused connection at an address that can come back later.
TEST_F(DirectLaunch, WithTheServicesStoppedConnectFailsAndOkRetries) {
    // Port 0 lets the system choose a free port. The number chosen is read back from the address
    // below.
    options.port = 0;
    StartServices();
    const std::string address = servicesHost.Addresses().gameServerUrl;
    // The last colon is the one before the port, as the scheme has a colon too. An address ending
    // in ":50123/" gives 50123, because stoi stops at the first character that is not a digit.
    const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
    StopServices();
    Launch();
    RunUntilSettled();
    EXPECT_TRUE(TipShows("connect_fail"));

    Press("Start/TipPanel/Panel/BtnOk");  // still down: the same tip again
    RunUntilSettled();
    EXPECT_TRUE(TipShows("connect_fail"));

    // The services return on the port that just refused the game, so the retry needs no new
    // launch.
    options.port = port;
    // Another test may have been given the freed port meanwhile: wait for it to let go.
    StartServices(std::chrono::seconds(60));
    Press("Start/TipPanel/Panel/BtnOk");
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    // Reaching the main scene is not enough here: the account under the player's GUID shows that
    // the retry really arrived at the game server.
    EXPECT_TRUE(servicesHost.Server().Account(DataManager::Instance()->Player().GUID));
}

// The preference store starts empty in memory, so no real-name record exists and the ID panel
// opens.
TEST_F(StartupScene, ANewcomerWithAValidNumberPasses) {
    StartServices();
    Launch();
    RunUntilSettled();
    ASSERT_TRUE(Panel()->Object().ActiveSelf());
    Submit("张三", kAdultId);
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    const auto stored = engine::Prefs::Current().GetString(IdAuthentic::kIdKey);
    ASSERT_TRUE(stored.has_value());
    // The record is stored encrypted, so searching the raw text for the number would prove
    // nothing. It is decrypted with the save key from the settings first.
    const auto plain = SaveCodec::Create(BuildSettings::Current().saveKey)->Decrypt(*stored).plain;
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->find(kAdultId), std::string::npos) << "the number is never kept";
    // A lower bound is used because the age belonging to a birth year of 1990 grows with time.
    EXPECT_GE(IdAuthentic::Instance()->Info()->age, 18);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// The birth date inside the number is 1 January 2015. The refusal closes the panel and shows the
// tip, but the game asks to quit only when OK is pressed, and does so within that press, without
// another frame.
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
        // The number differs from kAdultId only in its last digit. The weighted sum of the first
        // 17 digits is 190, and 190 mod 11 is 3, which stands for check digit 9, so the final 0 is
        // refused.
        Submit("张三", "110105199003071230");  // wrong check character
        // Attempts 1 and 2 show the ordinary failure text, attempt 3 the final one. OK reopens the
        // panel after the first two and quits after the third.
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

TEST_F(StartupScene, AnUnreachableServiceIsNotAWrongNumberAndNeverQuits) {
    StartServices();
    Launch();
    RunUntilSettled();
    ASSERT_NE(IdAuthentic::Instance(), nullptr);
    // The working address is saved before it is replaced, so that the service can become reachable
    // again within the same launch.
    const std::string reachable = BuildSettings::Current().realNameUrl;
    IdAuthentic::Instance()->Url = "http://127.0.0.1:1/";  // nothing listens there
    // Four attempts are one more than the three refusals that end a launch, so an outage counted
    // as a refusal would show up here.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        Submit("张三", kAdultId);
        ASSERT_TRUE(TipShows(StartPage::kNetworkFailKey)) << attempt;
        Press("Start/TipPanel/Panel/BtnOk");
        ASSERT_TRUE(Panel()->Object().ActiveSelf()) << attempt;
        EXPECT_EQ(Panel()->txtId->Content(), kAdultId) << "what was typed stays for the retry";
        EXPECT_FALSE(game->QuitRequested()) << attempt;
    }
    // Only the service's own refusals count: the first one after the outage is the first.
    IdAuthentic::Instance()->Url = reachable;
    Submit("张三", "110105199003071230");  // wrong check character
    EXPECT_TRUE(TipShows("IdAuthentic_fail"));
    Press("Start/TipPanel/Panel/BtnOk");
    Submit("张三", kAdultId);
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
}

TEST_F(StartupScene, ThePackagePageOpensOnlyWhenItIsHttps) {
    std::vector<std::string> opened;
    // The opener records addresses in place of opening a browser. It holds a reference to the
    // local vector, so it is replaced by an empty one before the test ends.
    engine::Browser::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* page : {"https://example.com/zeph.apk", "http://example.com/zeph.apk"}) {
        // Version 5 is above the host's version 1, so the launch stops at the package tip. The
        // options are set before StartServices, which hands them to the services.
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
    // Both rounds show the tip and press OK, yet only the https page reaches the opener. The http
    // page leaves an error in the log.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/zeph.apk"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not https"));
}

TEST_F(StartupScene, ATableDocumentWithOneBadTableIsRefusedAsAWhole) {
    zeph_test::TempFolder tables;
    // One good table accompanies the bad one, so storing tables one by one would leave a "Config"
    // key behind.
    tables.Write("Config.json", *engine::Resources::LoadText("Config/Config.json"));
    tables.Write("Hero.json", R"([{"Level": "not a number"}])");
    options.tablesFolder = tables.Path();
    options.version.configVersion = 5;
    // Without the real-name check the launch can run on to the main scene, which shows that a
    // refused document does not stop it.
    options.version.checkIds = false;
    StartServices();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return InMain(); }));
    // Index 1 is the state after CheckVersion, so the table update was entered and not skipped.
    EXPECT_EQ(visited[1], State::UpdateTbl);
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Config")) << "nothing stored";
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Hero"));
    EXPECT_EQ(DataManager::Instance()->Version(), 1) << "the version is not raised";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "table document refused: Hero"));
}

// Version documents and IP answers the local services never send, from a server of the test's.
class HandMadeDocuments : public StartupScene {
protected:
    // The text fields are plain pointers that own nothing, so the strings behind them must live
    // until Run returns.
    struct Case {
        const char* name;
        const char* version;  // the version document
        const char* ip;       // the IP answer
        std::vector<State> states = {};
        int inAudit = 0;             // expected "InAudit_Zeph"
        const char* errorPart = "";  // part of the one error logged ("" for none)
    };

    void Run(const Case& c) {
        // The server's handler reads these two members for each request, so they are filled before
        // it starts.
        document = c.version;
        ipAnswer = c.ip;
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
        StartServices();
        // StartServices has just pointed the settings and the host at the local services. Only the
        // IP lookup and the version address are redirected afterwards; the game server and the
        // real-name service stay local.
        BuildSettings settings = BuildSettings::Current();
        settings.ipLookupUrl = base + "/ip";
        BuildSettings::SetCurrent(settings);
        host.versionUrl = base + "/version.json";
        Launch();
        RunUntilSettled();
        EXPECT_EQ(visited, c.states) << c.name;
        EXPECT_EQ(engine::Prefs::Current().GetInt(SDKManager::kInAuditKey), c.inAudit) << c.name;
        // The first character of errorPart decides: an empty text begins with the terminator and
        // means no error is expected, any other text means exactly one.
        EXPECT_EQ(log->Count(engine::LogLevel::Error), *c.errorPart ? 1 : 0) << c.name;
        if (*c.errorPart) {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.errorPart)) << c.name;
        }
    }

    // Both strings are declared before the server, so they are destroyed after it and its handler
    // never outlives what it reads.
    std::string document;
    std::string ipAnswer;
    services::HttpServer server{[this](const services::HttpServerRequest& request) {
        return services::HttpServerResponse{.status = 200,
                                            .body = request.target == "/ip" ? ipAnswer : document};
    }};
};

// An answer from China keeps the launch out of audit mode, so these cases depend on the version
// document alone.
constexpr const char* kChina = R"({"status":"success","country":"China","query":"1.2.3.4"})";

TEST_F(HandMadeDocuments, NoAppSecretGoesOn) {
    Run({.name = "no AppSecret",
         .version = R"({"Version":1,"UpdateType":0,"Audit":0,"CheckIds":0})",
         .ip = kChina,
         .states = {State::CheckVersion, State::CheckIP, State::Connect, State::EnterGame},
         .inAudit = 0,
         .errorPart = "AppSecret not taken"});
    EXPECT_TRUE(InMain());
}

TEST_F(HandMadeDocuments, AnUnknownUpdateTypeGoesOnWithoutAnUpdate) {
    // Version 9 is above the host's 1, so an update would be due if the type were known. The
    // secret is properly encrypted, which leaves the unknown type as the single error.
    const engine::Json version = {
        {"Version", 9},
        {"UpdateType", 7},
        {"UpdateURL", "https://example.com/x"},
        {"Audit", 0},
        {"CheckIds", 0},
        {"AppSecret", *AES::Encrypt(BuildSettings::Current().realNameAppSecret)}};
    // The dumped text needs a name of its own, since the case keeps only a pointer to it.
    const std::string text = version.dump();
    Run({.name = "UpdateType 7",
         .version = text.c_str(),
         .ip = kChina,
         .states = {State::CheckVersion, State::CheckIP, State::Connect, State::EnterGame},
         .inAudit = 0,
         .errorPart = "unknown UpdateType 7"});
    EXPECT_TRUE(InMain());
    EXPECT_EQ(DataManager::Instance()->Version(), 1) << "no update: the version stays";
}

// The server answers with HTTP 200, and the failure is in the body's status field. The launch goes
// on to the ID check with the audit key at 0, unlike an answer from abroad, which sets it to 1.
TEST_F(HandMadeDocuments, AFailedIpLookupCountsAsUnreachable) {
    Run({.name = "status fail",
         .version = R"({"Version":1,"UpdateType":0,"Audit":0,"CheckIds":1,"AppSecret":""})",
         .ip = R"({"status":"fail","message":"reserved range","query":"10.0.0.1"})",
         .states = {State::CheckVersion, State::CheckIP, State::CheckID},
         .inAudit = 0,
         .errorPart = "AppSecret not taken"});
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->Object().ActiveSelf()) << "the check still runs; no audit mode";
}

}  // namespace
}  // namespace zeph
