// The version document, the published tables and their encrypted document, and the IP lookup.
#include "services/IpLookupService.h"
#include "services/MessageCipher.h"
#include "services/VersionService.h"

#include "config/TableJson.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using engine::Json;

// The tests decrypt with this same key, so a service that sealed with any other would fail here.
constexpr const char* kKey = "5f3a9c1e7b2d4086";
constexpr const char* kSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
// Keep the spaces after the colons: the served table is compared with this exact text, so one that
// was parsed and written out again compactly would show.
constexpr const char* kHero = R"([{"Level": 1, "Name": "小鸡"}])";
constexpr const char* kTexts = "tips_full=格子已满\n";
// The services' public base address, which is not the Host the requests name.
constexpr const char* kPublicUrl = "http://services.example:5000/";

// The Host here differs from kPublicUrl, so an address built from the request would fail the
// UpdateURL checks.
HttpServerRequest Get(std::string target) {
    return {.method = "GET",
            .target = std::move(target),
            .headers = {{"Host", "127.0.0.1:5000"}},
            .body = {},
            .remoteAddress = "127.0.0.1"};
}

// A folder with a table and a localisation text.
struct Tables {
    // Both files load as valid tables, so a case that adds one bad file can blame only that file
    // for a refusal.
    Tables() {
        folder.Write("Hero.json", kHero);
        folder.Write("zhhans.txt", kTexts);
    }
    zeph_test::TempFolder folder;
};

TEST(VersionService, WithNothingPublishedAnnouncesNoUpdateAndTheSealedSecret) {
    const VersionService service(
        {.configVersion = 0, .packageUrl = {}, .audit = true, .checkIds = false}, std::nullopt,
        kPublicUrl, kKey, kSecret);
    const HttpServerResponse response = service.Handle(Get("/version.json"));
    ASSERT_EQ(response.status, 200);
    const Json document = Json::parse(response.body);
    // The sealed secret is copied from the answer into the expected text, because it is checked by
    // decrypting it below. Comparing whole documents also catches a field too many.
    EXPECT_EQ(document, Json::parse(R"({"Version":0,"UpdateType":0,"UpdateURL":"","Audit":1,
                                        "CheckIds":0,"AppSecret":")" +
                                    document["AppSecret"].get<std::string>() + "\"}"));
    EXPECT_EQ(MessageCipher::Decrypt(kKey, document["AppSecret"].get<std::string>()), kSecret);
    // Without a publication there is no table document to serve, so its path is not found.
    EXPECT_EQ(service.Handle(Get("/tables.json")).status, 404);
}

TEST(VersionService, PublishedTablesAreAnnouncedAndServedEncrypted) {
    const Tables tables;
    std::string error;
    auto publication = TablePublication::Load(tables.folder.Path(), error);
    ASSERT_TRUE(publication) << error;
    const VersionService service(
        {.configVersion = 7, .packageUrl = {}, .audit = false, .checkIds = true},
        std::move(publication), kPublicUrl, kKey, kSecret);
    // The query must not keep the path from matching.
    const Json document = Json::parse(service.Handle(Get("/version.json?t=1")).body);
    EXPECT_EQ(document["Version"], 7);
    // Type 0 means no update, 1 published tables and 2 a package, as the three tests check.
    EXPECT_EQ(document["UpdateType"], 1);
    EXPECT_EQ(document["UpdateURL"], "http://services.example:5000/tables.json");
    EXPECT_EQ(document["CheckIds"], 1);

    const auto plain = MessageCipher::Decrypt(kKey, service.Handle(Get("/tables.json")).body);
    ASSERT_TRUE(plain);
    const auto tableJson = engine::ParseRecord<zeph::TableJson>(*plain);
    ASSERT_TRUE(tableJson);
    // Names lose their extension, and Hero.json comes before zhhans.txt. The ASSERT ends the test
    // before the indexing below if an entry is missing.
    ASSERT_EQ(tableJson->TableList.size(), 2U);
    EXPECT_EQ(tableJson->TableList[0].TableName, "Hero");
    EXPECT_EQ(tableJson->TableList[0].TableValue, kHero);  // as the file holds it
    EXPECT_EQ(tableJson->TableList[1].TableName, "zhhans");
    EXPECT_EQ(tableJson->TableList[1].TableValue, kTexts);

    // No header of the request reaches the address announced.
    for (const char* host : {"evil.example:80", "evil\"host", ""}) {
        // The second host holds a quotation mark, which would break the JSON if it were pasted in
        // unescaped; the last one is empty.
        HttpServerRequest other = Get("/version.json");
        other.headers = {{"Host", host}, {"X-Forwarded-Host", "evil.example"}};
        const HttpServerResponse answer = service.Handle(other);
        ASSERT_EQ(answer.status, 200) << host;
        EXPECT_EQ(Json::parse(answer.body)["UpdateURL"],
                  "http://services.example:5000/tables.json");
    }
    // The path exists, so another method is answered 405 rather than 404.
    EXPECT_EQ(service
                  .Handle({.method = "POST",
                           .target = "/version.json",
                           .headers = {},
                           .body = {},
                           .remoteAddress = {}})
                  .status,
              405);
}

TEST(VersionService, APackageIsAnnouncedWithItsAddress) {
    const VersionService service({.configVersion = 3,
                                  .packageUrl = "https://example.com/get",
                                  .audit = false,
                                  .checkIds = true},
                                 std::nullopt, kPublicUrl, kKey, kSecret);
    const Json document = Json::parse(service.Handle(Get("/version.json")).body);
    // With a package address the type is 2 although no tables are published, and the address is
    // passed on as configured, not joined to kPublicUrl.
    EXPECT_EQ(document["UpdateType"], 2);
    EXPECT_EQ(document["UpdateURL"], "https://example.com/get");
}

struct BadFolder {
    const char* name;
    const char* file;
    std::string content;
};

class TablePublicationBadTest : public testing::TestWithParam<BadFolder> {};

TEST_P(TablePublicationBadTest, IsRefusedWithAReason) {
    const Tables tables;
    tables.folder.Write(GetParam().file, GetParam().content);
    std::string error;
    EXPECT_FALSE(TablePublication::Load(tables.folder.Path(), error));
    // The reason must name the file, since a folder holds several.
    EXPECT_NE(error.find(GetParam().file), std::string::npos) << error;
}

// "[1, 2]" is well-formed JSON and an array, but its elements are not objects. Hero.txt is
// acceptable by itself and clashes with the Hero.json that Tables wrote, as both give the name
// Hero.
INSTANTIATE_TEST_SUITE_P(Files, TablePublicationBadTest,
                         testing::Values(BadFolder{"BrokenJson", "Level.json", "[{"},
                                         BadFolder{"NotAnArray", "Level.json", R"({"Level": 1})"},
                                         BadFolder{"ArrayOfNumbers", "Level.json", "[1, 2]"},
                                         BadFolder{"TextNotUtf8", "Extra.txt", "a=\xFF\n"},
                                         BadFolder{"NameWithADot", "Le.vel.json", "[]"},
                                         BadFolder{"SameNameTwice", "Hero.txt", "a=b\n"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TablePublication, RefusesAFolderWithoutTablesAndSkipsOtherFiles) {
    const zeph_test::TempFolder folder;
    folder.Write("README.md", "notes");
    std::string error;
    // README.md does not count as a table, so this folder is refused like an empty one.
    EXPECT_FALSE(TablePublication::Load(folder.Path(), error));
    EXPECT_FALSE(TablePublication::Load(folder.Path() / "missing", error));
    folder.Write("Hero.json", kHero);
    const auto publication = TablePublication::Load(folder.Path(), error);
    ASSERT_TRUE(publication) << error;
    // README.md is still in the folder, so the count of one shows it was skipped.
    EXPECT_EQ(publication->Document().TableList.size(), 1U);
}

TEST(IpLookupService, PlacesTheCallerInTheConfiguredCountry) {
    const Json answer = Json::parse(IpLookupService("Japan").Handle(Get("/iplookup")).body);
    // The query holds the remote address that Get sets, without the port its Host carries.
    EXPECT_EQ(answer, Json::parse(R"({"status":"success","country":"Japan","query":"127.0.0.1"})"));
}

}  // namespace
}  // namespace services
