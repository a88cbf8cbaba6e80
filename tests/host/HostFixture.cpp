/*
 * Builds the world the host tests run in and gives them short ways to act as the host and to read
 * the screen. SetUp prepares preferences, tables and layout types, then LoadScene installs a host,
 * loads the scene and connects SDKManager to a player store and a reporter. After that, Answer
 * plays the host's side, while TipText and MaskShown read the result. The bridge and the component
 * registry are shared beyond one fixture, so TearDown has to empty the bridge again.
 */
#include "HostFixture.h"

#include "config/TableManager.h"
#include "desktop/DesktopComponentTypes.h"
#include "engine/demo/DemoTypes.h"
#include "engine/host/HostBridge.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "host/HostComponentTypes.h"
#include "tests/support/TestSaveKey.h"
#include "ui/Mask.h"
#include "ui/UIComponentTypes.h"

namespace zeph {

int RecordingHost::Count(std::string_view method) const {
    int count = 0;
    for (const auto& call : calls) {
        count += call.first == method ? 1 : 0;
    }
    return count;
}

std::optional<engine::HostValue> RecordingHost::Invoke(std::string_view method,
                                                       const engine::HostArgs& args) {
    calls.emplace_back(std::string(method), args);
    const auto found = answers.find(std::string(method));
    // A method with no entry in the table still gets an engaged optional holding a default
    // HostValue, not nullopt.
    return found != answers.end() ? found->second : engine::HostValue{};
}

void RegisterHostLayoutTypes() {
    engine::DemoTypes::Register(engine::ComponentRegistry::Shared());
    UIComponentTypes::Register(engine::ComponentRegistry::Shared());
    HostComponentTypes::Register(engine::ComponentRegistry::Shared());
    DesktopComponentTypes::Register(engine::ComponentRegistry::Shared());
}

void SetHostTuning(const std::map<std::string, std::string>& values) {
    engine::Json rows = engine::Json::array();
    for (const auto& [key, value] : values) {
        // Each pair becomes one row, so ADCD=3 is stored as key "ADCD" with the text value "3".
        rows.push_back({{"key", key}, {"value", value}, {"desc", ""}});
    }
    TableManager::RefreshTbl("Config", rows.dump());
    TableManager::RefreshTbl("LevelUp", R"([{"Level":1,"LevelUpExp":100}])");
    TableManager::RefreshTbl("Level", "[]");
    TableManager::RefreshTbl("PigLevel", "[]");
    TableManager::RefreshTbl("SevenGoal", "[]");
}

void HostFixture::SetUp() {
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    SetHostTuning({{"ADCD", "3"}, {"LevelUpExp_1", "5"}});
    RegisterHostLayoutTypes();
}

void HostFixture::TearDown() {
    // TearDown runs before the derived fixture's members are destroyed, so the shared bridge lets
    // go of the host while it still exists.
    engine::HostBridge::Shared().SetActivity(nullptr);
    engine::HostBridge::Shared().Clear();
    engine::HostBridge::Detach(game);
}

void HostFixture::LoadScene(engine::HostActivity& host) {
    engine::HostBridge::Shared().SetActivity(&host);
    engine::HostBridge::Shared().Attach(game);
    const bool loaded = game.Scenes().LoadSceneNow("host_demo");
    std::string errors;
    // Gathered up front so that a failed load prints the logged reasons with the assertion.
    for (const engine::LogEntry& entry : log->Entries()) {
        errors += entry.message + "\n";
    }
    ASSERT_TRUE(loaded) << errors;
    sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    // The store takes the SDKManager, which can be fetched only once the scene is loaded.
    store = std::make_unique<PlayerStore>(engine::Prefs::Current(), sdk, nullptr);
    ASSERT_TRUE(store->Init(zeph_test::kTestSaveKey));
    sdk->SetPlayerStore(store.get());
    sdk->SetAdReporter(&reporter);
    game.RunFixed(1);
    // Drops what loading and the first frame logged, so log checks see only the test's own
    // entries.
    log->Clear();
}

void HostFixture::Answer(const std::string& method, const std::string& payload) {
    engine::HostBridge::Shared().SendMessage("GameServices", method, payload);
    game.Step();
}

std::string HostFixture::TipText() const {
    engine::GameObject* label = game.Scenes().Find("Services/Tips/TipsText");
    // The marker text makes a missing label show up in a failed comparison instead of crashing the
    // test.
    return label ? label->GetComponent<engine::Text>()->text : std::string("<no tip label>");
}

bool HostFixture::MaskShown() const {
    return Mask::Instance() && Mask::Instance()->Shown();
}

}  // namespace zeph
