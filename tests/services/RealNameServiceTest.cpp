// The real-name service: queries, verifications and login reports; refusals of bad signatures,
// numbers, names and forms; records across a restart, holding neither name nor number.
#include "services/RealNameService.h"

#include "engine/crypto/Crypto.h"
#include "services/ReplayGuard.h"
#include "services/SignedForm.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace services {
namespace {

using namespace std::chrono;
using engine::Json;

// The service is opened with this secret and Post signs with it by default, so a form fails its
// signature check only when a test passes another one.
constexpr const char* kSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
constexpr const char* kAdult = "440304198511200021";  // born 1985-11-20
constexpr const char* kMinor = "110105202001011237";  // born 2020-01-01
constexpr std::string_view kQuery = "/api/open/queryRealName";
constexpr std::string_view kVerify = "/api/open/realNameAuth";
constexpr std::string_view kLogin = "/api/open/loginReport";

// Builds a verification form without a time, so the same arguments give the same bytes again. The
// values go in as they are, with no escaping, which lets a case put raw bytes or a tab into the
// name.
std::string VerifyForm(const std::string& id, const std::string& name = "张三",
                       const std::string& player = "p-1") {
    return "app_id=1001&id_card=" + id + "&player_id=" + player + "&real_name=" + name +
           "&sub_app_id=1";
}

class RealNameServiceTest : public testing::Test {
protected:
    void SetUp() override { Open(); }

    // (Re)opens the service with its records in `file` ("": in memory).
    void Open(const std::filesystem::path& file = {}) {
        // The old service owns its store, so dropping it first releases the records before the
        // same file is opened again. A failed ASSERT below returns from this method alone and
        // leaves `service` null.
        service.reset();
        std::string error;
        auto store = RealNameStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        // The clock reads `today` at each call, so a test that assigns `today` moves the service's
        // date without reopening it.
        service = std::make_unique<RealNameService>(kSecret, std::move(store),
                                                    ServicesClock([this] { return Now(); }));
    }

    // The service's clock: noon of the day, so that the local date is that day in any time zone
    // near UTC.
    std::int64_t Now() const {
        // This time stands still while a test runs and changes only with `today`. Stamp counts
        // ahead of it, so the number of stamped forms in a test must stay within the window that
        // ReplayGuard allows for times in the future.
        return duration_cast<seconds>((sys_days(today) + hours(12)).time_since_epoch()).count();
    }

    // A query form made now; each one made a second after the one before, as a client's are.
    std::string QueryForm(const std::string& player = "p-1") {
        return "app_id=1001&player_id=" + player + "&sub_app_id=1&time=" + Stamp();
    }

    // A login report form made now, a second after the form before.
    std::string LoginForm(const std::string& pi, const std::string& player = "p-1") {
        return "app_id=1001&pi=" + pi + "&player_id=" + player + "&sub_app_id=1&time=" + Stamp();
    }

    // The time of the next form made.
    std::string Stamp() { return std::to_string(Now() + ++sent); }

    // The service's answer to a form posted to `path`, signed with `secret`.
    Json Post(std::string_view path, const std::string& form, const std::string& secret = kSecret) {
        // Calls the handler directly, with no socket between. The form is signed here, so a test
        // that posts the same timed form twice sends the same signature twice.
        const HttpServerResponse response = service->Handle({.method = "POST",
                                                             .target = std::string(path),
                                                             .headers = {},
                                                             .body = SignedForm::Sign(form, secret),
                                                             .remoteAddress = "127.0.0.1"});
        // The service's own refusals also come with HTTP status 200 and carry their reason in
        // `code`. Requests answered with 404 or 405 therefore can't go through this helper.
        EXPECT_EQ(response.status, 200);
        return Json::parse(response.body);
    }

    // The expected ages hang on this date: kAdult turned 41 on 20 November, and kMinor is 6 until
    // 1 January. The BornInTheFuture case uses the day after it.
    year_month_day today = year(2026) / 12 / 25;
    // Raised before use, so the first form is stamped Now() + 1 and the next Now() + 2. Without
    // that, two queries for one player would be the same bytes and the second would be refused as
    // a replay.
    std::int64_t sent = 0;  // forms made so far
    std::unique_ptr<RealNameService> service;
};

TEST_F(RealNameServiceTest, AVerifiedAdultIsAnsweredByLaterQueries) {
    // A player nobody has verified is no error: the code is 0 and the status 0.
    const Json before = Post(kQuery, QueryForm());
    EXPECT_EQ(before["code"], 0);
    EXPECT_EQ(before["data"]["status"], 0);

    const Json verified = Post(kVerify, VerifyForm(kAdult));
    EXPECT_EQ(verified["code"], 0);
    const Json& data = verified["data"];
    EXPECT_EQ(data["status"], RealNameService::kVerified);
    EXPECT_EQ(data["age"], 41);
    EXPECT_EQ(data["pi"].get<std::string>().size(), 32U);
    // The digest of the number goes back to the caller here, while the restart test below checks
    // that it isn't stored.
    EXPECT_EQ(data["ids"]["md5_id_card"], engine::Crypto::Md5Hex(kAdult));
    EXPECT_EQ(data["real_name"], "");  // nothing personal goes back
    EXPECT_EQ(data["id_card"], "");

    // The query carries neither name nor number, so the age and `pi` can come only from the record
    // kept for p-1. The last query shows that the record doesn't count for p-2.
    const Json after = Post(kQuery, QueryForm());
    EXPECT_EQ(after["data"]["status"], RealNameService::kVerified);
    EXPECT_EQ(after["data"]["age"], 41);
    EXPECT_EQ(after["data"]["pi"], data["pi"]);
    EXPECT_EQ(Post(kQuery, QueryForm("p-2"))["data"]["status"], 0);
}

TEST_F(RealNameServiceTest, AMinorIsAnsweredWithTheirAgeUntilTheyComeOfAge) {
    EXPECT_EQ(Post(kVerify, VerifyForm(kMinor))["data"]["age"], 6);
    // One verification serves all three dates, so the age has to be worked out at the time of the
    // query. Born 2020-01-01, the player is 17 on the last day of 2037 and 18 a day later.
    today = year(2037) / 12 / 31;
    EXPECT_EQ(Post(kQuery, QueryForm())["data"]["age"], 17);
    today = year(2038) / 1 / 1;
    EXPECT_EQ(Post(kQuery, QueryForm())["data"]["age"], 18);
}

TEST_F(RealNameServiceTest, TheSameNumberKeepsThePersonAndAnotherOneReplacesIt) {
    const Json first = Post(kVerify, VerifyForm(kAdult))["data"]["pi"];
    // The form is the very same as the one before and is still taken, as verifications carry no
    // time and aren't refused as replays.
    EXPECT_EQ(Post(kVerify, VerifyForm(kAdult))["data"]["pi"], first);
    const Json other = Post(kVerify, VerifyForm(kMinor));
    EXPECT_NE(other["data"]["pi"], first);
    EXPECT_EQ(Post(kQuery, QueryForm())["data"]["age"], 6);
}

TEST_F(RealNameServiceTest, BadSignaturesAreRefusedOnEveryPath) {
    for (const auto& [path, form] :
         {std::pair{kQuery, QueryForm()}, std::pair{kVerify, VerifyForm(kAdult)},
          std::pair{kLogin, LoginForm("x")}}) {
        // The login form names a `pi` that belongs to nobody, yet the answer is kBadSignature and
        // not kNotVerified: the signature is judged before the contents.
        EXPECT_EQ(Post(path, form, "ffffffffffffffffffffffffffffffff")["code"],
                  RealNameService::kBadSignature)
            << path;
    }
    // A correctly signed query shows that the refused verification left no record.
    EXPECT_EQ(Post(kQuery, QueryForm())["data"]["status"], 0);
}

struct BadVerification {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::string form;
    int code;
};

class RealNameServiceBadTest : public RealNameServiceTest,
                               public testing::WithParamInterface<BadVerification> {};

// The form is signed with the right secret, so its contents alone cause the refusal. Each case
// gets a new service in memory, and status 0 afterwards means that p-1 has no record.
TEST_P(RealNameServiceBadTest, IsRefusedAndKeepsNothing) {
    EXPECT_EQ(Post(kVerify, GetParam().form)["code"], GetParam().code);
    EXPECT_EQ(Post(kQuery, QueryForm())["data"]["status"], 0);
}

// Each number is wrong in one way, so that no other check can hide the one meant. The first ends
// in 2 where kAdult ends in 1. The second has month 13 and the third is born on 2026-12-26, a day
// after `today`, but both have the check character that fits their first 17 digits. For the
// second, the weighted sum is 229, which leaves 9 modulo 11 and so calls for a 3. A change to a
// digit needs a new check character.
INSTANTIATE_TEST_SUITE_P(
    Forms, RealNameServiceBadTest,
    testing::Values(
        BadVerification{"WrongCheckCharacter", VerifyForm("440304198511200022"),
                        RealNameService::kBadIdCard},
        BadVerification{"ImpossibleBirthDate", VerifyForm("110105199013074513"),
                        RealNameService::kBadIdCard},
        BadVerification{"BornInTheFuture", VerifyForm("110105202612261008"),
                        RealNameService::kBadIdCard},
        BadVerification{"EmptyName", VerifyForm(kAdult, ""), RealNameService::kBadName},
        BadVerification{"NameNotText", VerifyForm(kAdult, "\xFF\xFE"), RealNameService::kBadName},
        BadVerification{"NameWithControl", VerifyForm(kAdult, "a\tb"), RealNameService::kBadName},
        BadVerification{"NoPlayer",
                        "app_id=1001&id_card=440304198511200021&real_name=x&sub_app_id=1",
                        RealNameService::kBadForm},
        BadVerification{"AppIdNotANumber",
                        "app_id=x&id_card=440304198511200021&player_id=p-1&"
                        "real_name=x&sub_app_id=1",
                        RealNameService::kBadForm}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RealNameServiceTest, LoginReportsAreTakenOnlyForTheVerifiedPerson) {
    const std::string pi = Post(kVerify, VerifyForm(kAdult))["data"]["pi"];
    EXPECT_EQ(Post(kLogin, LoginForm(pi))["code"], 0);
    EXPECT_EQ(Post(kLogin, LoginForm("0123456789abcdef0123456789abcdef"))["code"],
              RealNameService::kNotVerified);
    // A genuine `pi` is refused for another player: the player and the `pi` must belong together.
    EXPECT_EQ(Post(kLogin, LoginForm(pi, "p-2"))["code"], RealNameService::kNotVerified);
    // Correctly signed and naming the verified person, but without a time, which a login report
    // must have.
    EXPECT_EQ(Post(kLogin, "app_id=1001&pi=" + pi + "&player_id=p-1&sub_app_id=1")["code"],
              RealNameService::kBadForm);
}

TEST_F(RealNameServiceTest, RecordsSurviveARestartAndHoldNeitherNameNorNumber) {
    const zeph_test::TempFolder folder;
    Open(folder.Path() / "realname.db");
    const Json verified = Post(kVerify, VerifyForm(kAdult, "王小明"));
    // Opening again destroys the first service, so the answer below must come from the file.
    Open(folder.Path() / "realname.db");
    const Json queried = Post(kQuery, QueryForm());
    EXPECT_EQ(queried["data"]["pi"], verified["data"]["pi"]);
    EXPECT_EQ(queried["data"]["age"], 41);
    // Closes the store before its files are read, and before `folder`, which is destroyed earlier
    // than the fixture's members, goes away.
    service.reset();

    std::string stored;
    // Searches whatever the store left in the folder, not just the database file itself.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream in(file.path(), std::ios::binary);
        stored += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Without this, the searches below would also pass if nothing had been read.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(kAdult), std::string::npos);
    EXPECT_EQ(stored.find("王小明"), std::string::npos);
    EXPECT_EQ(stored.find(engine::Crypto::Md5Hex(kAdult)), std::string::npos);
}

TEST_F(RealNameServiceTest, AStaleOrReplayedTimedRequestIsRefused) {
    const std::string pi = Post(kVerify, VerifyForm(kAdult))["data"]["pi"];
    struct TimeCase {
        const char* name;
        std::int64_t offset;  // the form's time less the clock's
        int code;
    };
    const std::int64_t window = ReplayGuard::kWindowSeconds;
    // The window includes both of its ends: exactly `window` seconds off is taken, one second more
    // is stale. The first offset cancels the clock, so that form's time is 978307200, the start of
    // 2001 in UTC. The times all differ, so no case is a replay of another.
    const std::vector<TimeCase> cases = {
        {"from 2001", 978307200 - Now(), RealNameService::kStale},
        {"just too old", -window - 1, RealNameService::kStale},
        {"just too new", window + 1, RealNameService::kStale},
        {"oldest taken", -window, 0},
        {"newest taken", window, 0},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string time = std::to_string(Now() + c.offset);
        const std::string query = "app_id=1001&player_id=p-1&sub_app_id=1&time=" + time;
        const std::string login =
            "app_id=1001&pi=" + pi + "&player_id=p-1&sub_app_id=1&time=" + time;
        EXPECT_EQ(Post(kQuery, query)["code"], c.code);
        EXPECT_EQ(Post(kLogin, login)["code"], c.code);
        if (c.code == 0) {
            // The very same signed request again, within its window.
            EXPECT_EQ(Post(kQuery, query)["code"], RealNameService::kReplayed);
            EXPECT_EQ(Post(kLogin, login)["code"], RealNameService::kReplayed);
        }
    }
}

TEST(ReplayGuard, RemembersSignaturesOnlyWhileTheirTimeIsInTheWindowAndAtMostItsCapacity) {
    constexpr std::int64_t kNow = 1'800'000'000;
    constexpr std::int64_t kWindow = ReplayGuard::kWindowSeconds;
    // Room for three signatures, few enough for the steps below to fill it.
    ReplayGuard guard(3);
    EXPECT_EQ(guard.Admit("a", kNow - kWindow, kNow), ReplayGuard::Verdict::Admitted);
    EXPECT_EQ(guard.Admit("b", kNow, kNow), ReplayGuard::Verdict::Admitted);
    EXPECT_EQ(guard.Admit("a", kNow - kWindow, kNow), ReplayGuard::Verdict::Replayed);
    // A second later "a" is out of the window: forgotten, and stale if it comes again.
    EXPECT_EQ(guard.Admit("c", kNow, kNow + 1), ReplayGuard::Verdict::Admitted);
    // "b" and "c" are left, as admitting "c" dropped "a", whose time was then one second past the
    // window.
    EXPECT_EQ(guard.Size(), 2U);
    EXPECT_EQ(guard.Admit("a", kNow - kWindow, kNow + 1), ReplayGuard::Verdict::Stale);
    // Full: the oldest goes to make room.
    EXPECT_EQ(guard.Admit("d", kNow + 1, kNow + 1), ReplayGuard::Verdict::Admitted);
    EXPECT_EQ(guard.Admit("e", kNow + 1, kNow + 1), ReplayGuard::Verdict::Admitted);
    EXPECT_EQ(guard.Size(), 3U);
    // "b" was dropped to make room for "e", so it is admitted once more although its time is still
    // in the window. "e" is still remembered and refused.
    EXPECT_EQ(guard.Admit("b", kNow, kNow + 1), ReplayGuard::Verdict::Admitted);
    EXPECT_EQ(guard.Admit("e", kNow + 1, kNow + 1), ReplayGuard::Verdict::Replayed);
}

TEST_F(RealNameServiceTest, OtherMethodsAndPathsGetHttpErrors) {
    // Calls Handle itself, as Post expects status 200. The body is empty and unsigned, yet the
    // answers are 405 and 404, so method and path are judged before the form.
    const auto status = [&](const char* method, const char* target) {
        return service
            ->Handle({.method = method,
                      .target = target,
                      .headers = {},
                      .body = {},
                      .remoteAddress = {}})
            .status;
    };
    EXPECT_EQ(status("GET", "/api/open/queryRealName"), 405);
    EXPECT_EQ(status("POST", "/api/open/other"), 404);
    // The target is compared whole: with a query string added, a known path is no longer found.
    EXPECT_EQ(status("POST", "/api/open/queryRealName?x=1"), 404);
}

}  // namespace
}  // namespace services
