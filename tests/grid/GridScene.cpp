/*
 * Runs the real main scene under fixed conditions, so that tests can act on it through the pointer
 * and check cells, battle slots and the save. SetUp fixes the prefs, clock, random seed and
 * tables; a test may then adjust the tables, and Open loads the scene, lets a callback change the
 * player and steps one frame. The accessors work on that running scene, so they need Open first.
 * Drag and Tap send input and step a frame, so its effects can be checked on return.
 */
#include "GridScene.h"

#include "battle/BattleManager.h"
#include "battle/Hero.h"
#include "config/BuildSettings.h"
#include "config/TableManager.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/HeroTbl.h"
#include "engine/input/EventSystem.h"
#include "engine/json/Json.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/GameComponentTypes.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/DataManager.h"
#include "player/PlayerDataRecords.h"
#include "player/PlayerStore.h"
#include "player/SaveCodec.h"
#include "player/SaveStore.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace zeph::test {

namespace {

// Registers every component type the main scene uses, and the recording window.
void RegisterTypes() {
    // The registry is shared and must know the types before a layout is loaded. The name
    // RecordingWindow has to match the type written into the layout by MainWithRecordingWindows.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    GameComponentTypes::Register(registry);
    registry.Register<RecordingWindow>("RecordingWindow");
}

// The main scene with a recording window in place of each named window, placed under the window
// manager. The recording windows cover nothing, so the grid's own refusal of input while a window
// is shown is what stops the pointer.
std::string MainWithRecordingWindows(const std::vector<std::string>& recorded) {
    const std::optional<std::string> text = engine::Resources::LoadText("layouts/main.json");
    if (!text) {
        throw std::runtime_error("no main scene under " + engine::Resources::Root().string());
    }
    engine::Json layout = engine::Json::parse(*text);
    for (engine::Json& object : layout["objects"]) {
        if (object.value("name", "") != "UI") {
            continue;
        }
        engine::Json& children = object["children"];
        for (const std::string& name : recorded) {
            // The shipped window of this name is left out, so the recording one takes the name.
            children.erase(std::remove_if(children.begin(), children.end(),
                                          [name](const engine::Json& child) {
                                              // A shipped window is a child that includes the
                                              // layout of that name. Children that include
                                              // something else, or nothing, are kept.
                                              return child.value("include", "") == name;
                                          }),
                           children.end());
            // The window starts inactive, like one that has not been opened, and its anchors
            // stretch it over its whole parent.
            children.push_back(
                {{"name", name},
                 {"active", false},
                 {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                 {"components", engine::Json::array({{{"type", "RecordingWindow"}}})}});
        }
        return layout.dump();
    }
    throw std::runtime_error("the main scene has no UI object");
}

// Replaces a loaded table by the JSON of its rows.
template <class TTable>
void Replace(std::string_view name, const std::vector<typename TTable::Record>& rows) {
    // RefreshTbl takes the whole table as text, so the rows passed in must be complete and not
    // just the changed ones.
    const engine::Json json = rows;
    TableManager::RefreshTbl(name, json.dump());
}

}  // namespace

void GridScene::SetUp() {
    // The capture starts first so that messages from every later step are in it; Open quotes them
    // when the scene fails to load.
    log = std::make_unique<engine::LogCapture>();
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 3, 10, 12, 0, 0}));
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::Seed(7);
    RegisterTypes();
    TableManager::Init(false);
    // A fatal failure ends SetUp here, before SetTuning and SetHeroField would use tables that are
    // not there.
    ASSERT_NE(TableManager::GetTable<ConfigTbl>(), nullptr)
        << "no tables under " << engine::Resources::Root() << " (set ZEPH_ASSETS)";
    // These values are the baseline for every case. A later SetTuning call in a test changes only
    // the keys it names and keeps the others.
    SetTuning({{"GuideStopSeconds", "1000"},
               {"PackageMoneyTimeMin", "1000"},
               {"PackageMoneyTimeMax", "1001"},
               {"FreeEnergy", "-1"}});
    for (const char* field : {"MergeRedPocketPro", "BuyFSAdRate", "MergeFSAdPro"}) {
        SetHeroField(field, 0);
    }
    // Clears openings noted by an earlier test, which would otherwise upset the checks on how many
    // windows opened.
    Openings().clear();
}

void GridScene::TearDown() {
    // The game goes before the assets, so that the scene is torn down while the folder it was
    // loaded from still exists.
    game.reset();
    assets.reset();
    // The fixed time is global and would otherwise carry over into tests that follow.
    engine::Clock::UseSystemClock();
}

void GridScene::SetTuning(const Tuning& values) {
    // Works on a copy of the rows and then replaces the table as a whole. For {"MaxEnergy", "40"}
    // an existing row gets the new value, and a missing key is appended as a new row.
    std::vector<ConfigConfig> rows = TableManager::GetTable<ConfigTbl>()->list;
    for (const auto& [key, value] : values) {
        auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const ConfigConfig& row) { return row.key == key; });
        if (found == rows.end()) {
            rows.push_back({key, value, ""});
        } else {
            found->value = value;
        }
    }
    Replace<ConfigTbl>("Config", rows);
}

void GridScene::SetHeroField(std::string_view field, int value) {
    // Going through JSON lets the field be chosen by name at run time. The value is written to
    // every hero row, and a misspelt name adds a key instead of raising an error.
    engine::Json rows = TableManager::GetTable<HeroTbl>()->list;
    for (engine::Json& row : rows) {
        row[std::string(field)] = value;
    }
    TableManager::RefreshTbl("Hero", rows.dump());
}

void GridScene::Open(const std::function<void(PlayerData&)>& prepare, bool recordWindows) {
    // The assets are built on the first Open only. A later call in the same test reuses them, so
    // its recordWindows has no effect.
    if (!assets) {
        assets = std::make_unique<zeph_test::TempAssets>(
            std::initializer_list<std::string_view>{"layouts"});
        if (recordWindows) {
            // The argument is evaluated before Write starts, so the original layout has been read
            // by the time the new main.json is written.
            assets->Write("layouts/main.json", MainWithRecordingWindows(RecordedWindows()));
        }
    }
    game = std::make_unique<engine::Game>();
    if (!game->Scenes().LoadSceneNow("main")) {
        std::string errors;
        for (const engine::LogEntry& entry : log->Entries()) {
            errors += "\n" + entry.message;
        }
        throw std::runtime_error("the main scene does not load:" + errors);
    }
    if (prepare) {
        // The player exists only once the scene has loaded, and the changes must be in before the
        // first frame is stepped.
        prepare(DataManager::Instance()->Player());
    }
    game->Step(kFrame);
}

std::vector<std::string> GridScene::RecordedWindows() const {
    // A window not listed here keeps its shipped version and leaves nothing in Openings().
    return {"ui_getmoney", "ui_getEnergy", "ui_getFreeEnergy", "ui_adReward"};
}

void GridScene::OpenPlaying(int level) {
    Open([level](PlayerData& player) {
        player.InGuide = false;
        player.Level = level;
    });
}

void GridScene::Restart() {
    // Destroys the old game before Open constructs the next; the assignment in Open alone would
    // have both alive for a moment. Prefs and assets are kept, so what was saved is still there.
    game.reset();
    Open();
}

PackageGrid& GridScene::Grid() const {
    return *Find("Main/Package").GetComponent<PackageGrid>();
}

PackageItem& GridScene::Cell(int index) const {
    PackageItem* cell = PackageItemContainer::Instance().GetItemByIndex(index);
    // Throwing names the bad index in the test output, where returning a reference through null
    // would be undefined.
    if (!cell) {
        throw std::runtime_error("no cell " + std::to_string(index));
    }
    return *cell;
}

Hero& GridScene::SlotHero(int index) const {
    // Battle slots share the cells' numbering, so slot 4 shows the hero of cell 4; at throws for
    // an index outside the list.
    return *BattleManager::Instance()->HeroList.at(static_cast<std::size_t>(index));
}

PlayerData& GridScene::Player() const {
    return *PackageItemContainer::Instance().Player();
}

PlayerData GridScene::Stored() const {
    // Builds its own codec and store over the current prefs, so the result is a separate copy of
    // what was saved and not the live player.
    const std::optional<SaveCodec> codec = SaveCodec::Create(BuildSettings::Current().saveKey);
    if (!codec) {
        throw std::runtime_error("no save key");
    }
    const SaveStore store(engine::Prefs::Current(), *codec);
    return store.Load<PlayerData>(PlayerStore::kPlayerKey).record;
}

engine::GameObject& GridScene::Find(std::string_view path) const {
    // Hidden objects are found too, which lets tests check that DragItem and the sell area are
    // inactive.
    engine::GameObject* object = game->Scenes().Find(path);
    if (!object) {
        throw std::runtime_error("no object " + std::string(path));
    }
    return *object;
}

engine::GameObject& GridScene::AddTarget(std::string name, std::string tag, engine::Vec2 at) const {
    engine::GameObject* object = game->Scenes().Active().CreateObject(std::move(name));
    object->SetTag(std::move(tag));
    // With both anchors on the same corner the position is counted from there and the size stays a
    // fixed 100 by 100.
    object->Transform().anchorMin = {0, 0};
    object->Transform().anchorMax = {0, 0};
    object->Transform().anchoredPosition = at;
    object->Transform().sizeDelta = {100, 100};
    // The image is what a pointer raycast can hit; without it the object could not be a drag
    // target.
    object->AddComponent<engine::Image>();
    return *object;
}

void GridScene::Place(int index, ItemType type, int level) const {
    Cell(index).Init(type, level, 0);
    // Init changes only the cell, so the record is refreshed here to keep the two in step.
    PackageItemContainer::Instance().RefreshPackageDic();
}

void GridScene::Drag(const engine::GameObject& from, const engine::GameObject& to) const {
    game->Events().Drag(from, to);
    game->Step(kFrame);
}

void GridScene::DragCell(int from, int to) const {
    Drag(Cell(from).Object(), Cell(to).Object());
}

void GridScene::Tap(const engine::GameObject& object) const {
    game->Events().Click(object);
    game->Step(kFrame);
}

void GridScene::Seconds(double seconds) const {
    // Adding 0.5 before the cut rounds to the nearest whole frame. At 60 frames a second, 0.5
    // seconds gives 30.5 and so 30 frames, and a quotient just below a whole number does not lose
    // one.
    game->RunFixed(static_cast<int>(seconds / kFrame + 0.5), kFrame);
}

}  // namespace zeph::test
