// The in-process services over real HTTP on loopback: each service at its address, session
// messages whose id is not text refused while the server goes on, and start-up failures.
#include "services/ServicesHost.h"

#include "ServiceExchange.h"
#include "services/MessageCipher.h"
#include "services/SignedForm.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace services {
namespace {

using engine::Json;
using zeph_test::LoopbackSocket;

constexpr const char* kKey = "5f3a9c1e7b2d4086";
constexpr const char* kSecret = "0c9d2e7f41a86b35d0e4f79a1c6b2853";

using Answer = services_test::ServiceAnswer;

// Each test starts a host of its own and talks to it over real sockets, at the addresses the host
// reports.
class ServicesHostTest : public testing::Test {
protected:
    void SetUp() override {
        options.messageKey = kKey;
        options.realNameAppSecret = kSecret;
        options.country = "Singapore";
        std::string error;
        ASSERT_TRUE(host.Start(options, error)) << error;
    }

    // The answer to a request sent to the service at `url` on a connection of its own.
    static Answer Send(const std::string& url, const std::string& method, const std::string& target,
                       const std::string& head, const std::string& body) {
        return services_test::Exchange(url, method, target, head, body);
    }

    // The decrypted answer envelope of a game-server message.
    static Json Envelope(const Answer& answer, const std::string& key) {
        // A body that does not decrypt with `key` gives a null Json instead of being parsed as
        // text.
        const auto plain = MessageCipher::Decrypt(key, answer.body);
        return plain ? Json::parse(*plain) : Json();
    }

    ServicesOptions options;
    ServicesHost host;
};

// The id of a session message can come in the path or in the "url" header; both ways are tried
// with bytes that are not UTF-8, and afterwards the same session must still work.
TEST_F(ServicesHostTest, AMessageIdThatIsNotTextIsRefusedAndTheServerGoesOn) {
    const std::string& game = host.Addresses().gameServerUrl;
    const Answer connected =
        Send(game, "POST", "/connect", "",
             MessageCipher::Encrypt(kKey, R"({"playerId":"p-1","gameId":"g"})"));
    // "msg" is JSON kept as text inside the JSON envelope, so it is parsed a second time.
    const Json session = Json::parse(Envelope(connected, kKey)["msg"].get<std::string>());
    const std::string token = session["token"];
    const std::string sessionKey = session["signKey"];
    // The body is valid for the session, so the 400 answers below are due to the id alone.
    const std::string body = MessageCipher::Encrypt(sessionKey, "{}");

    // First the bytes are sent raw, then percent-encoded, then in the header. 0xC3 opens a
    // two-byte UTF-8 sequence, but 0x28 is not a continuation byte.
    EXPECT_EQ(Send(game, "POST", "/\xFF\xFE", "token: " + token + "\r\n", body).status, 400);
    EXPECT_EQ(Send(game, "POST", "/%C3%28", "token: " + token + "\r\n", body).status, 400);
    EXPECT_EQ(Send(game, "POST", "/", "url: \xC3\x28\r\ntoken: " + token + "\r\n", "").status, 400);

    // With "/" as the target the id is read from the "url" header, and an empty body is accepted.
    const Answer synced =
        Send(game, "POST", "/", "url: syncadcount\r\ntoken: " + token + "\r\n", "");
    ASSERT_EQ(synced.status, 200);
    EXPECT_EQ(Envelope(synced, sessionKey)["status"], "success");
}

TEST_F(ServicesHostTest, EachServiceAnswersAtItsAddress) {
    const ServicesAddresses& at = host.Addresses();
    EXPECT_NE(at.gameServerUrl, at.realNameUrl);
    // The game server's address ends in "/", and the version document is served on the same port.
    EXPECT_EQ(at.versionUrl, at.gameServerUrl + "version.json");

    const Answer version = Send(at.versionUrl, "GET", "/version.json", "", "");
    ASSERT_EQ(version.status, 200);
    // The client learns the real-name secret from this field; it is sealed with the message key,
    // and the verification below is signed with that secret.
    EXPECT_EQ(
        MessageCipher::Decrypt(kKey, Json::parse(version.body)["AppSecret"].get<std::string>()),
        kSecret);

    const Answer lookup = Send(at.ipLookupUrl, "GET", "/iplookup", "", "");
    EXPECT_EQ(Json::parse(lookup.body)["country"], "Singapore");

    const Answer verified =
        Send(at.realNameUrl, "POST", "/api/open/realNameAuth",
             "Content-Type: application/x-www-form-urlencoded\r\n",
             SignedForm::Sign("app_id=1001&id_card=440304198511200021&player_id=p-1&"
                              "real_name=张三&sub_app_id=1",
                              kSecret));
    ASSERT_EQ(verified.status, 200);
    EXPECT_EQ(Json::parse(verified.body)["data"]["status"], 1);
    // The real-name service is not on the game server's port.
    EXPECT_EQ(Send(at.gameServerUrl, "POST", "/api/open/realNameAuth", "", "x").status, 400);
}

TEST_F(ServicesHostTest, StopsAndStartsAgain) {
    std::string error;
    // Starting a running host is refused and leaves it as it is; it has to be stopped first.
    EXPECT_FALSE(host.Start(options, error));
    host.Stop();
    EXPECT_FALSE(host.Running());
    EXPECT_EQ(host.Addresses().gameServerUrl, "");
    ASSERT_TRUE(host.Start(options, error)) << error;
    // The addresses are read anew, because those of the first start were cleared by Stop.
    EXPECT_EQ(Send(host.Addresses().versionUrl, "GET", "/version.json", "", "").status, 200);
}

TEST(ServicesHost, TheTableAddressIsThePublicOneOrTheServersOwnNeverTheRequestsHost) {
    const zeph_test::TempFolder tables;
    tables.Write("Hero.json", R"([{"Level": 1}])");
    ServicesOptions options;
    options.messageKey = kKey;
    options.realNameAppSecret = kSecret;
    options.tablesFolder = tables.Path();
    options.version.configVersion = 2;
    for (const std::string publicUrl : {"", "https://zeph.example/"}) {
        SCOPED_TRACE(publicUrl);
        options.publicUrl = publicUrl;
        ServicesHost host;
        std::string error;
        ASSERT_TRUE(host.Start(options, error)) << error;
        const Answer version =
            services_test::Exchange(host.Addresses().versionUrl, "GET", "/version.json",
                                    "X-Forwarded-Host: evil.example\r\n", "");
        ASSERT_EQ(version.status, 200);
        EXPECT_EQ(Json::parse(version.body)["UpdateURL"],
                  (publicUrl.empty() ? host.Addresses().gameServerUrl : publicUrl) + "tables.json");
    }
}

TEST(ServicesHost, DoesNotStartWithABadKeyBrokenTablesOrATakenPort) {
    // This host lives until the end of the test and so keeps its port occupied for the takenPort
    // case.
    ServicesHost running;
    ServicesOptions options;
    options.messageKey = kKey;
    options.realNameAppSecret = kSecret;
    std::string error;
    ASSERT_TRUE(running.Start(options, error)) << error;

    const zeph_test::TempFolder tables;
    tables.Write("Hero.json", "{broken");
    // Each copy differs from the options that just worked in one value, so that value is what the
    // start fails on.
    ServicesOptions badKey = options;
    badKey.messageKey = "short";
    ServicesOptions badTables = options;
    badTables.tablesFolder = tables.Path();
    ServicesOptions takenPort = options;
    takenPort.port = LoopbackSocket::PortOf(running.Addresses().gameServerUrl);
    for (const ServicesOptions* bad : {&badKey, &badTables, &takenPort}) {
        ServicesHost host;
        // Clearing the text makes sure that the reason found below comes from this start and not
        // from the one before.
        error.clear();
        EXPECT_FALSE(host.Start(*bad, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(host.Running());
    }
}

// Listens first: the addresses are known before the stores open, and a request that arrives
// meanwhile waits and is answered once they are open (or refused with 503 when they cannot be).
TEST(ServicesHost, ARequestBeforeTheStoresAreOpenWaitsForThem) {
    const zeph_test::TempFolder folder;
    ServicesOptions options;
    options.messageKey = kKey;
    options.realNameAppSecret = kSecret;
    ServicesOptions unopenable = options;
    unopenable.accountsFile = folder.Path();  // a folder is no SQLite file
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "the stores open" : "they cannot open");
        options.accountsFile = folder.Path() / "accounts.db";
        const ServicesOptions& chosen = opens ? options : unopenable;
        ServicesHost host;
        std::string error;
        ASSERT_TRUE(host.Listen(chosen, error)) << error;
        EXPECT_FALSE(host.Running()) << "not before the stores are open";
        if (opens) {
            EXPECT_FALSE(std::filesystem::exists(options.accountsFile)) << "opened by Listen";
        }
        ASSERT_NE(host.Addresses().versionUrl, "");
        std::atomic<bool> answered{false};
        Answer version;
        std::thread request([&] {
            version = services_test::Exchange(host.Addresses().versionUrl, "GET", "/version.json",
                                              "", "");
            answered = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(answered) << "answered before the stores were open";
        EXPECT_EQ(host.Open(chosen, error), opens) << error;
        request.join();
        EXPECT_EQ(version.status, opens ? 200 : 503);
        EXPECT_EQ(host.Running(), opens);
        if (opens) {
            EXPECT_TRUE(std::filesystem::exists(options.accountsFile));
        }
    }
}

}  // namespace
}  // namespace services
