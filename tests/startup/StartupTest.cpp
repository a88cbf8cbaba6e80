// The start-up sequence against the local services on loopback: which states it visits, which
// requests it makes, what it stores and which scene it reaches, for the host's switches, the
// version document, the IP answer and the stored real-name record.
#include "StartupScene.h"

#include "config/BuildSettings.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/PlayerStore.h"
#include "player/SaveCodec.h"
#include "realname/IdAuthentic.h"
#include "realname/IdPage.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

using State = StartPage::State;

// How the IP lookup answers.
enum class Ip { China, Abroad, Unreachable };
// The real-name record kept from an earlier launch.
enum class Kept { None, Adult, AdultAskAgain, Minor };
// Where the sequence ends.
enum class End { Main, IdPanel, UpdateTip };

// The defaults describe an ordinary launch: the document's version equals the host's, the IP is in
// China, an adult is on record and the main scene is reached. A row names what differs from that,
// along with the states it expects.
struct Case {
    const char* name;
    bool checkUpdate = true;      // host: fetch the version document
    bool hostCheckId = true;      // host: real-name check when no document says
    int documentVersion = 1;      // the document's Version (the host's own version is 1)
    // This takes effect only together with a documentVersion above 1, as does newPackage.
    bool publishTables = false;   // a newer version carries tables (type 1)
    bool newPackage = false;      // a newer version needs a package (type 2)
    bool brokenDocument = false;  // the version document is not JSON
    bool audit = false;           // the document's Audit
    bool checkIds = true;         // the document's CheckIds
    Ip ip = Ip::China;
    Kept kept = Kept::Adult;
    std::vector<State> states = {};  // expected states, in order
    End end = End::Main;
    // Expecting nothing differs from expecting 0: launches that read no version document must
    // leave the key unset, while a document without audit stores 0.
    std::optional<int> inAudit = std::nullopt;  // expected "InAudit_Zeph" (nullopt: none)
    int version = 1;                            // expected configuration version afterwards
    // This is checked through the logged answer, so it is false for the unreachable lookup even
    // though that launch enters CheckIP.
    bool ipAsked = true;                        // the IP lookup was asked
    bool realNameAsked = false;                 // the real-name service was queried

    // Test names show the case's name.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// Designated initializers must follow the order in which Case declares its fields, so a new field
// has to take the same place in the rows as in the struct.
const Case kCases[] = {
    {.name = "NoUpdateCheckNoIdCheck",
     .checkUpdate = false,
     .hostCheckId = false,
     .states = {State::Connect, State::EnterGame},
     .ipAsked = false},
    {.name = "NoUpdateCheckNewcomer",
     .checkUpdate = false,
     .kept = Kept::None,
     .states = {State::CheckID},
     .end = End::IdPanel,
     .ipAsked = false,
     .realNameAsked = true},
    {.name = "VersionEqualAdult",
     .states = {State::CheckVersion, State::CheckIP, State::CheckID, State::Connect,
                State::EnterGame},
     .inAudit = 0},
    {.name = "NewerTablesAreStoredAndTheVersionRaised",
     .documentVersion = 5,
     .publishTables = true,
     .states = {State::CheckVersion, State::UpdateTbl, State::CheckIP, State::CheckID,
                State::Connect, State::EnterGame},
     .inAudit = 0,
     .version = 5},
    {.name = "NewerPackageStops",
     .documentVersion = 5,
     .newPackage = true,
     .states = {State::CheckVersion, State::UpdatePackage},
     .end = End::UpdateTip,
     .inAudit = 0,
     .ipAsked = false},
    {.name = "UnparsableDocumentFallsBackToTheHost",
     .brokenDocument = true,
     .kept = Kept::None,
     .states = {State::CheckVersion, State::CheckIP, State::CheckID},
     .end = End::IdPanel,
     .realNameAsked = true},
    {.name = "AuditSkipsTheIpAndConnectsWithoutServer",
     .audit = true,
     .states = {State::CheckVersion, State::CheckIP, State::Connect, State::EnterGame},
     .inAudit = 1,
     .ipAsked = false},
    {.name = "AbroadSwitchesToAuditAndSkipsTheCheck",
     .ip = Ip::Abroad,
     .kept = Kept::None,
     .states = {State::CheckVersion, State::CheckIP, State::Connect, State::EnterGame},
     .inAudit = 1},
    {.name = "IpUnreachableGoesToTheCheck",
     .ip = Ip::Unreachable,
     .kept = Kept::None,
     .states = {State::CheckVersion, State::CheckIP, State::CheckID},
     .end = End::IdPanel,
     .inAudit = 0,
     .ipAsked = false,
     .realNameAsked = true},
    {.name = "NoCheckAskedSkipsTheCheck",
     .checkIds = false,
     .kept = Kept::None,
     .states = {State::CheckVersion, State::CheckIP, State::Connect, State::EnterGame},
     .inAudit = 0},
    {.name = "StoredAdultWithStatus2IsAskedAgain",
     .kept = Kept::AdultAskAgain,
     .states = {State::CheckVersion, State::CheckIP, State::CheckID},
     .end = End::IdPanel,
     .inAudit = 0,
     .realNameAsked = true},
    {.name = "StoredMinorIsAskedAgain",
     .kept = Kept::Minor,
     .states = {State::CheckVersion, State::CheckIP, State::CheckID},
     .end = End::IdPanel,
     .inAudit = 0,
     .realNameAsked = true},
};

// Each row of kCases gets a fresh fixture, with its own preference store, services and game, so no
// launch sees what another one stored.
class StartupTable : public StartupScene, public testing::WithParamInterface<Case> {
protected:
    // Keeps a real-name record as an earlier launch would have.
    static void Keep(Kept kept) {
        // With no key written the launch sees a newcomer.
        if (kept == Kept::None) {
            return;
        }
        IDInfo info;
        // The minor has age 12 with status 1 and the adult to be asked again has age 30 with
        // status 2, so each differs from the accepted record, age 30 with status 1, in one value
        // only.
        info.age = kept == Kept::Minor ? 12 : 30;
        info.status = kept == Kept::AdultAskAgain ? 2 : 1;
        info.pi = "pi-1";
        // The record is encrypted with the save key of the current settings, which SetUp has
        // installed.
        const auto codec = SaveCodec::Create(BuildSettings::Current().saveKey);
        engine::Prefs::Current().SetString(IdAuthentic::kIdKey,
                                           *codec->Encrypt(engine::RecordToText(info)));
    }

    // The folder belongs to the fixture, so the published files outlast the whole launch; TearDown
    // stops the services before it is removed.
    zeph_test::TempFolder tables;
    // Answers every request with a text that is not JSON.
    services::HttpServer broken{[](const services::HttpServerRequest&) {
        // The status is 200, so the transfer itself succeeds and the launch fails only on parsing
        // the text.
        return services::HttpServerResponse{.status = 200, .body = "<html>not json</html>"};
    }};
};

// The row is first turned into switches, options and a stored record, then one launch runs until
// it settles. The checks compare the states, the final scene or panel, the stored values, the log
// and what the game server received.
TEST_P(StartupTable, VisitsRequestsStoresAndEnds) {
    const Case& c = GetParam();
    host.switches.checkUpdate = c.checkUpdate;
    host.switches.checkID = c.hostCheckId;
    options.version.configVersion = c.documentVersion;
    options.version.audit = c.audit;
    options.version.checkIds = c.checkIds;
    // The unreachable row gets "China" as well, but its lookup address is replaced below, so that
    // answer is never fetched.
    options.country = c.ip == Ip::Abroad ? "Japan" : "China";
    if (c.publishTables) {
        const std::optional<std::string> shipped =
            engine::Resources::LoadText("Config/Config.json");
        ASSERT_TRUE(shipped.has_value());
        // The shipped table is published unchanged, so its content is valid and the update can be
        // stored.
        tables.Write("Config.json", *shipped);
        options.tablesFolder = tables.Path();
    }
    if (c.newPackage) {
        options.version.packageUrl = "https://example.com/zeph.apk";
    }
    StartServices();
    // The settings are copied after StartServices, which has just written the local addresses into
    // them. An earlier copy would put the old addresses back.
    BuildSettings settings = BuildSettings::Current();
    if (c.ip == Ip::Unreachable) {
        settings.ipLookupUrl = "http://127.0.0.1:9/iplookup";
    }
    BuildSettings::SetCurrent(settings);
    if (c.brokenDocument) {
        std::string error;
        ASSERT_TRUE(broken.Start(0, error)) << error;
        // This replaces the version address set by StartServices, so it has to come after that
        // call and before Launch.
        host.versionUrl = "http://127.0.0.1:" + std::to_string(broken.Port()) + "/version.json";
    }
    // The record must be in place before Launch, because the start-up decides from it whether to
    // show the ID panel.
    Keep(c.kept);

    Launch();
    RunUntilSettled();

    EXPECT_EQ(visited, c.states);
    switch (c.end) {
        case End::Main:
            EXPECT_TRUE(InMain());
            // The count would be 2 if the main scene brought a second instance next to the one
            // kept from the start scene.
            EXPECT_EQ(DataManager::LiveCount(), 1) << "the kept record serves the main scene";
            EXPECT_EQ(SDKManager::LiveCount(), 1);
            break;
        case End::IdPanel:
            ASSERT_NE(Panel(), nullptr);
            EXPECT_TRUE(Panel()->Object().ActiveSelf());
            break;
        case End::UpdateTip:
            EXPECT_TRUE(TipShows("start_updatepackage"));
            break;
    }
    engine::Prefs& prefs = engine::Prefs::Current();
    EXPECT_EQ(prefs.GetInt(SDKManager::kInAuditKey), c.inAudit);
    EXPECT_EQ(DataManager::Instance()->Version(), c.version);
    // The key exists exactly when tables were published, so a launch without an update must not
    // store any under this name.
    EXPECT_EQ(prefs.HasKey("Config"), c.publishTables);
    EXPECT_EQ(log->Contains(engine::LogLevel::Info, "IP answer:"), c.ipAsked);
    EXPECT_EQ(log->Contains(engine::LogLevel::Info, "sendQuery"), c.realNameAsked);
    const DataManager* data = DataManager::Instance();
    // A launch that stops early may have no player store yet. The GUID is then left empty and no
    // account is expected for it.
    const std::string guid = data->Store() ? data->Player().GUID : std::string();
    const bool audit = c.inAudit == 1;
    // An account is expected only when the main scene is reached outside audit mode. In audit mode
    // the server must instead hold a notice, so the two checks exclude each other.
    EXPECT_EQ(servicesHost.Server().Account(guid).has_value(), c.end == End::Main && !audit)
        << "connected to the game server";
    EXPECT_EQ(!servicesHost.Server().AuditNotices().empty(), c.end == End::Main && audit)
        << "the audit notice was sent";
    // The unreachable lookup accounts for two logged errors and the broken document for one. Any
    // further error in a row fails the test.
    EXPECT_EQ(log->Count(engine::LogLevel::Error),
              c.brokenDocument ? 1 : (c.ip == Ip::Unreachable ? 2 : 0))
        << "only the broken document or the unreachable lookup is an error";
}

// Each row becomes a separate test, named by CaseName, so a failure points to its row.
INSTANTIATE_TEST_SUITE_P(Launches, StartupTable, testing::ValuesIn(kCases), test::CaseName{});

}  // namespace
}  // namespace zeph
