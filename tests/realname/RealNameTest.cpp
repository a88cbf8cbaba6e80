// The real-name client: signing, the form texts on the wire, the kept record and its states,
// the refusal of an address that is neither https nor this machine, and the ID panel's checks.
#include "config/BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "host/SDKManager.h"
#include "net/Address.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SaveCodec.h"
#include "realname/IIdSubmitter.h"
#include "realname/IdAuthentic.h"
#include "realname/IdPage.h"
#include "services/HttpServer.h"
#include "services/ServicesHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace zeph {
namespace {

// The development secret of the committed settings.
constexpr const char* kSecret = "0c90cbd68b6d09161c98d5228cdd4dae";

// The sign goes on as the last field and the form before it stays as it was, with the name
// unescaped. Escaping the name before signing would give another digest.
TEST(GetSendStr, SignsTheRawFormWithItsMd5) {
    // Digest computed independently: md5(form + ":" + secret) with Python's hashlib.
    const std::string form =
        "app_id=1001&id_card=110105199003071239&player_id=p-1&real_name=张三&sub_app_id=1";
    EXPECT_EQ(IdAuthentic::GetSendStr(form, kSecret),
              form + "&sign=f4507497d3db526a35787114c02dec7b");
    // The known MD5 of empty input pins the format as well: 32 hexadecimal digits in lower case.
    EXPECT_EQ(IdAuthentic::GetMD5WithString(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// The host decides, not the look of the text. A name that merely begins with the loopback number
// is another host, and whatever stands before an @ is user information, not the host. The scheme
// is matched in either case, https without a host does not count, and loopback is not accepted for
// ftp.
TEST(Address, OnlyHttpsOrThisMachineIsPrivate) {
    struct Case {
        const char* url;
        bool https;
        bool loopback;
    };
    const Case cases[] = {
        {"https://id.example.com/", true, false},     {"HTTPS://id.example.com", true, false},
        {"http://id.example.com/", false, false},     {"http://127.0.0.1:8081/", false, true},
        {"http://localhost/", false, true},           {"http://[::1]:80/", false, true},
        {"http://127.0.0.1.evil.com/", false, false}, {"http://user@127.0.0.1/", false, true},
        {"http://127.0.0.1@evil.com/", false, false}, {"https://", false, false},
        {"ftp://127.0.0.1/", false, false},           {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Address::IsHttps(c.url), c.https) << c.url;
        EXPECT_EQ(Address::IsLoopback(c.url), c.loopback) << c.url;
    }
}

// A game with the host stand-in, the bridge, a loaded player record and the real-name client
// talking to a recording loopback server.
class RealNameTest : public testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests can use auth without
    // checking it.
    void SetUp() override {
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        const std::optional<BuildSettings> loaded = BuildSettings::Load(std::nullopt);
        ASSERT_TRUE(loaded.has_value()) << "no committed settings (set ZEPH_ASSETS)";
        settings = *loaded;
        std::string error;
        // Port 0 asks for any free port. The address can therefore be put together only after the
        // start, and it has to be in the settings before they become current and the client is
        // created.
        ASSERT_TRUE(server.Start(0, error)) << error;
        settings.realNameUrl = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
        BuildSettings::SetCurrent(settings);
        DesktopHostSettings answers;
        answers.appId = 1001;
        answers.subAppId = 7;
        desktop = std::make_unique<DesktopHost>(game, answers, "");
        desktop->Install();
        // Requests move on through this hook, so a test that waits for an answer has to keep
        // stepping the game.
        game.SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
        engine::GameObject* object = game.Scenes().Active().CreateObject("services");
        object->AddComponent<SDKManager>();
        // The player record must be loaded before a verification is sent, because the form carries
        // the player's GUID.
        object->AddComponent<DataManager>()->Init();
        auth = object->AddComponent<IdAuthentic>();
        game.Step();
    }

    // Steps until no request is pending, for at most ten seconds of real time (a loaded machine
    // under the sanitizers answers on loopback slowly).
    void RunUntilIdle() {
        // The loop ends on whichever comes first, no pending request or the deadline, so a lost
        // answer fails the test instead of hanging it. The short sleep leaves the server time to
        // answer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (auth->PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // A fatal failure here leaves only this helper, and the calling test still goes on to its
        // own checks.
        ASSERT_EQ(auth->PendingCount(), 0u);
    }

    // Returns a copy made under the lock, so the caller can read it while the handler may still
    // append.
    std::vector<services::HttpServerRequest> Received() {
        std::lock_guard lock(mutex);
        return received;
    }

    BuildSettings settings;
    engine::LogCapture log;
    engine::Game game;
    // Takes the game in its constructor, so it is declared after the game and destroyed before it.
    std::unique_ptr<DesktopHost> desktop;
    // Set by SetUp to the component it adds to the "services" object; the fixture does not own it.
    IdAuthentic* auth = nullptr;
    std::mutex mutex;
    std::vector<services::HttpServerRequest> received;
    // The body sent for each request, where code 0 means success. A test that changes it must hold
    // the mutex, because the handler reads it under that lock.
    std::string answer = R"({"code":0,"data":{"age":30,"status":1,"pi":"pi-9",
        "real_name":"张三","id_card":"110105199003071239","ids":{"md5_id_card":"x"}},"msg":""})";
    // Declared last so that it is destroyed first: its handler uses mutex, received and answer
    // through this, and they must outlive it.
    services::HttpServer server{[this](const services::HttpServerRequest& request) {
        std::lock_guard lock(mutex);
        received.push_back(request);
        return services::HttpServerResponse{.status = 200, .body = answer};
    }};
};

TEST_F(RealNameTest, TheVerificationPostsTheSignedFormInKeyOrder) {
    std::optional<IDInfo> got;
    auth->sendCheckID("张三", "110105199003071239", [&](const IDInfo& info) { got = info; }, {});
    RunUntilIdle();

    ASSERT_EQ(Received().size(), 1u);
    const services::HttpServerRequest request = Received()[0];
    EXPECT_EQ(request.target, "/api/open/realNameAuth");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    // The keys stand in alphabetical order, and the two app ids are the ones SetUp gave the
    // desktop host. The GUID is read from the loaded player because it is not a fixed text.
    const std::string form = "app_id=1001&id_card=110105199003071239&player_id=" +
                             DataManager::Instance()->Player().GUID +
                             "&real_name=张三&sub_app_id=7";
    EXPECT_EQ(request.body, IdAuthentic::GetSendStr(form, kSecret));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->age, 30);
    EXPECT_EQ(got->pi, "pi-9");
    // The number has to be in the request body but must not show up in the log.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "110105199003071239"));
}

TEST_F(RealNameTest, TheKeptRecordHoldsOnlyPiAgeAndStatus) {
    IDInfo info;
    info.real_name = "张三";
    info.id_card = "110105199003071239";
    info.ids.md5_id_card = "digest";
    info.age = 30;
    info.status = 1;
    info.pi = "pi-9";
    auth->setIDInfo(info);

    // Decrypts the stored text with the save key instead of asking the client, so the test sees
    // what was really written.
    const auto codec = SaveCodec::Create(settings.saveKey);
    const auto stored = engine::Prefs::Current().GetString(IdAuthentic::kIdKey);
    ASSERT_TRUE(stored.has_value());
    const std::string plain = *codec->Decrypt(*stored).plain;
    EXPECT_EQ(plain.find("张三"), std::string::npos) << plain;
    // Looks for the first six digits only, so a shortened copy of the number would be found too.
    EXPECT_EQ(plain.find("110105"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("digest"), std::string::npos) << plain;
    const auto kept = engine::ParseRecord<IDInfo>(plain);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->pi, "pi-9");
    EXPECT_EQ(kept->age, 30);
    EXPECT_EQ(kept->status, 1);
}

TEST_F(RealNameTest, ARecordKeptWithPersonalDataIsStoredAgainWithoutIt) {
    IDInfo full;
    full.real_name = "张三";
    full.id_card = "110105199003071239";
    full.age = 30;
    full.status = 1;
    full.pi = "pi-9";
    const auto codec = SaveCodec::Create(settings.saveKey);
    // Written straight to the preferences, because setIDInfo would strip the personal fields
    // before storing.
    engine::Prefs::Current().SetString(IdAuthentic::kIdKey,
                                       *codec->Encrypt(engine::RecordToText(full)));
    auth->LoadIDInfo();

    EXPECT_EQ(auth->idState(), 3);
    EXPECT_EQ(auth->Info()->real_name, "");
    const auto stored = engine::Prefs::Current().GetString(IdAuthentic::kIdKey);
    const std::string plain = *codec->Decrypt(*stored).plain;
    EXPECT_EQ(plain.find("110105"), std::string::npos) << plain;
    // The pi must survive, otherwise a record that was simply emptied would pass the checks above.
    EXPECT_NE(plain.find("pi-9"), std::string::npos) << plain;
}

TEST_F(RealNameTest, StatesFollowTheKeptAgeAndStatus) {
    struct Case {
        int age;
        int status;
        int state;
    };
    // Has to come before the loop, since state 0 means that no record is kept and the first case
    // stores one.
    EXPECT_EQ(auth->idState(), 0);
    // From 18 on the status decides: 1 gives state 3 and 2 gives state 2. Below 18 the state is 1
    // with either status.
    for (const Case& c : {Case{18, 1, 3}, Case{18, 2, 2}, Case{17, 1, 1}, Case{17, 2, 1}}) {
        IDInfo info;
        info.age = c.age;
        info.status = c.status;
        auth->setIDInfo(info);
        // Loads the record again so that the state comes from the stored age and status, not only
        // from what setIDInfo was handed.
        auth->LoadIDInfo();
        EXPECT_EQ(auth->idState(), c.state) << c.age << "/" << c.status;
    }
}

TEST_F(RealNameTest, RefusalsAndUnreadableAnswersEndWithACode) {
    struct Case {
        const char* answer;
        int code;
    };
    // A numeric code other than 0 reaches the caller unchanged. A body that is not JSON, or a code
    // that is text, has no usable number and ends as kFailureCode.
    for (const Case& c :
         {Case{R"({"code":3,"data":{},"msg":"bad"})", 3}, Case{"<html>", IDRequest::kFailureCode},
          Case{R"({"code":"zero"})", IDRequest::kFailureCode}}) {
        {
            // The lock must be released before the request is sent. The handler takes the same
            // mutex, so holding it through RunUntilIdle would block the answer until the deadline.
            std::lock_guard lock(mutex);
            answer = c.answer;
        }
        std::optional<int> code;
        auth->sendQuery([](const IDInfo&) { FAIL() << "answered"; },
                        [&](int errorCode) { code = errorCode; });
        RunUntilIdle();
        EXPECT_EQ(code, c.code) << c.answer;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, c.answer)) << "no body in the log";
    }
}

TEST_F(RealNameTest, AnAddressNeitherHttpsNorLocalIsRefused) {
    auth->Url = "http://id.example.com/";
    std::optional<int> code;
    // A refused address ends like a failed request, through the error callback with kFailureCode,
    // so callers need no separate path. The success callback may be left empty.
    auth->sendQuery({}, [&](int errorCode) { code = errorCode; });
    RunUntilIdle();
    EXPECT_EQ(code, IDRequest::kFailureCode);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "neither https nor this machine"));
}

TEST_F(RealNameTest, TheLocalServiceVerifiesASignedNumberAndRefusesABadSignature) {
    services::ServicesHost services;
    services::ServicesOptions options;
    options.messageKey = settings.messageKey;
    // Both sides need the same secret, as the service computes the sign again from the form it
    // receives.
    options.realNameAppSecret = settings.realNameAppSecret;
    std::string error;
    ASSERT_TRUE(services.Start(options, error)) << error;
    auth->Url = services.Addresses().realNameUrl;
    // Time-outs count game time, which runs far ahead of the real time the service answers in.
    auth->Timeout = 600;

    std::optional<IDInfo> got;
    auth->sendCheckID("张三", "110105199003071239", [&](const IDInfo& info) { got = info; }, {});
    RunUntilIdle();
    ASSERT_TRUE(got.has_value());
    // Digits 7 to 14 of the number are the birth date, 7 March 1990. The age depends on the day
    // the test runs, so only a lower bound is checked.
    EXPECT_GE(got->age, 30);
    EXPECT_NE(got->status, 0);

    auth->setAppSecret("not a sealed secret");  // refused: the secret stays
    std::optional<int> code;
    // The weighted sum of the first 17 digits is 190, and 190 mod 11 = 3 stands for the check
    // character 9. The number ending in 0 is therefore refused, while the one above passes.
    auth->sendCheckID("张三", "110105199003071230", {}, [&](int c) { code = c; });
    RunUntilIdle();
    EXPECT_EQ(code, 3) << "a wrong check character is refused";
}

// Records what the ID panel hands on.
struct Submitter : IIdSubmitter {
    std::vector<std::pair<std::string, std::string>> sent;
    void sendCheckID(const std::string& name, const std::string& id) override {
        sent.emplace_back(name, id);
    }
};

TEST(IdPage, RefusesEmptyTextsAndFormCharactersAndClearsOnOpen) {
    engine::Game game;
    engine::GameObject* root = game.Scenes().Active().CreateObject("panel");
    auto* name = root->CreateChild("name")->AddComponent<engine::InputField>();
    auto* id = root->CreateChild("id")->AddComponent<engine::InputField>();
    auto* page = root->AddComponent<IdPage>();
    page->txtName = name;
    page->txtId = id;
    game.Step();
    Submitter submitter;
    // Hands the page the receiver that Submit passes accepted texts to.
    page->onOpen(&submitter);

    struct Case {
        const char* name;
        const char* id;
        bool sent;
    };
    // The form is sent unescaped, so an & or = inside a text would split it into other fields.
    // Nothing else about the number is checked here: "abc" is handed on, and judging it is left to
    // the service.
    const Case cases[] = {
        {"", "110105199003071239", false},      {"张三", "", false},
        {"张&三", "110105199003071239", false}, {"张三", "11010519900307=239", false},
        {"张三", "110105199003071239", true},   {"Zhang San", "abc", true},
    };
    for (const Case& c : cases) {
        name->SetContent(c.name);
        id->SetContent(c.id);
        // The list keeps growing over the cases, so each one compares with the size just before
        // its own Submit.
        const std::size_t before = submitter.sent.size();
        page->Submit();
        EXPECT_EQ(submitter.sent.size(), before + (c.sent ? 1 : 0)) << c.name << " " << c.id;
    }
    // Opening the panel again must empty both inputs, whatever the last case put into them.
    page->onOpen(&submitter);
    EXPECT_EQ(name->Content(), "");
    EXPECT_EQ(id->Content(), "");
}

}  // namespace
}  // namespace zeph
