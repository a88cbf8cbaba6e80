// SceneContext: the scene start reports each required manager a scene lacks once, naming the
// scene, the manager and who needs it; optional managers are not required; Need and Find reach
// only what a component names.
#include "core/ISceneUser.h"
#include "core/SceneContext.h"
#include "core/SingletonBehaviour.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeph {
namespace {

// The tests write small JSON layouts to a temporary asset folder, load them as scenes and compare
// what the scene context reports with what each scene holds. Empty probe classes stand in for
// managers, and two user components declare which of them they need. The fixture registers the
// probes by name before a layout refers to them, and its log capture collects the errors of each
// load. Tests clear that log before the load they examine, or call the context directly and look
// at its result or exception.
class WindowsProbe : public SingletonBehaviour<WindowsProbe> {};
class RecordsProbe : public SingletonBehaviour<RecordsProbe> {};
class BridgeProbe : public SingletonBehaviour<BridgeProbe> {};

// Needs the windows and the records; the bridge is optional.
class ShopProbe : public engine::Component, public ISceneUser {
public:
    std::span<const ManagerNeed> NeededManagers() const override {
        // The returned span does not own its elements; it can point at the list because that is a
        // static member of the SceneNeeds type.
        return SceneNeeds<WindowsProbe, RecordsProbe, Optional<BridgeProbe>>::kList;
    }
    WindowsProbe& Windows() const { return Need<WindowsProbe>(); }
    BridgeProbe* Bridge() const { return Find<BridgeProbe>(); }
    // Asks for the optional bridge as if it were required, which throws std::logic_error.
    BridgeProbe& BridgeAsRequired() const { return Need<BridgeProbe>(); }
    RecordsProbe* RecordsAsOptional() const { return Find<RecordsProbe>(); }
};

// Needs the records only, and reaches for the windows without naming them.
class BagProbe : public engine::Component, public ISceneUser {
public:
    std::span<const ManagerNeed> NeededManagers() const override {
        return SceneNeeds<RecordsProbe>::kList;
    }
    WindowsProbe& Windows() const { return Need<WindowsProbe>(); }
};

// A layout object carrying components of these types.
std::string Object(const std::string& name, const std::vector<std::string>& types) {
    std::string components;
    for (const std::string& type : types) {
        // The parentheses on the right make that side a std::string first; without them two
        // character pointers would be added, which does not compile. Names go in unescaped, so
        // they must not contain quotes or backslashes.
        components += (components.empty() ? "" : ",") + ("{\"type\":\"" + type + "\"}");
    }
    return "{\"name\":\"" + name + "\",\"components\":[" + components + "]}";
}

class SceneContextTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        registry.Register<WindowsProbe>("WindowsProbe");
        registry.Register<RecordsProbe>("RecordsProbe");
        registry.Register<BridgeProbe>("BridgeProbe");
        registry.Register<ShopProbe>("ShopProbe");
        registry.Register<BagProbe>("BagProbe");
    }

    // Loads a scene of these objects (each a list of component types), named after the scene with
    // their index; false on layout errors.
    bool Load(const std::string& name, const std::vector<std::vector<std::string>>& objects) {
        std::string text;
        for (size_t i = 0; i < objects.size(); ++i) {
            // The index makes object names predictable: the second object of scene "reach" is
            // "reach1", which a test below looks up.
            text += (i ? "," : "") + Object(name + std::to_string(i), objects[i]);
        }
        assets.Write("layouts/" + name + ".json", "{\"objects\":[" + text + "]}");
        return game.Scenes().LoadSceneNow(name);
    }
    // The errors logged so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        return errors;
    }

    // Members are destroyed in reverse order, so the game goes first, while the log capture and
    // the asset folder still exist.
    zeph_test::TempAssets assets{"layouts"};
    engine::LogCapture log;
    engine::Game game;
};

struct StartCase {
    const char* scene;                              // the scene's name
    std::vector<std::vector<std::string>> objects;  // component types of each object
    std::vector<std::string> errors;                // the errors its start logs, in order
};

TEST_F(SceneContextTest, EachLackingManagerIsOneErrorAtSceneStart) {
    // In "window_only" two ShopProbe components lack the same manager, yet the error is single and
    // names the type once. In "bare" the records come before the windows and BagProbe before
    // ShopProbe, although ShopProbe names the windows first and stands first in the layout, so the
    // expected order is neither that of declaration nor that of loading.
    const std::vector<StartCase> cases = {
        {"complete", {{"WindowsProbe", "RecordsProbe"}, {"ShopProbe"}, {"BagProbe"}}, {}},
        {"with_optional", {{"WindowsProbe", "RecordsProbe", "BridgeProbe"}, {"ShopProbe"}}, {}},
        {"no_users", {{"WindowsProbe"}}, {}},
        {"window_only",
         {{"WindowsProbe"}, {"ShopProbe"}, {"ShopProbe"}},
         {"Scene 'window_only' has no RecordsProbe, needed by ShopProbe"}},
        {"bare",
         {{"ShopProbe", "BagProbe"}, {"BagProbe"}},
         {"Scene 'bare' has no RecordsProbe, needed by BagProbe, ShopProbe",
          "Scene 'bare' has no WindowsProbe, needed by ShopProbe"}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.scene);
        // All cases share one game and one log, so errors of the previous scene must go before the
        // next load. Its managers must not carry over either: "bare" lacks the windows that
        // "window_only" had.
        log.Clear();
        ASSERT_TRUE(Load(c.scene, c.objects));
        EXPECT_EQ(Errors(), c.errors);
        game.RunFixed(3);
        EXPECT_EQ(Errors(), c.errors) << "reported at the start only";
    }
}

TEST_F(SceneContextTest, CheckListsWhatTheRunningSceneLacks) {
    ASSERT_TRUE(Load("lacking", {{"ShopProbe"}, {"RecordsProbe"}}));
    log.Clear();
    // Returns as data what the scene start logs as text. The RecordsProbe sits in a later object
    // than its user and still counts, and the absent optional bridge is not listed.
    const std::vector<SceneContext::Missing> missing = SceneContext::Check(game.Scenes());
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].scene, "lacking");
    EXPECT_EQ(missing[0].manager, "WindowsProbe");
    EXPECT_EQ(missing[0].neededBy, std::vector<std::string>{"ShopProbe"});
}

TEST_F(SceneContextTest, KeptObjectsCountForTheNextScene) {
    ASSERT_TRUE(Load("first", {{"WindowsProbe", "RecordsProbe"}}));
    // Must come before the second load. The first child of the root carries both managers; without
    // keeping it, "second" would lack both and log two errors.
    game.Scenes().Keep(*game.Scenes().Active().RootObject().Children().front());
    log.Clear();
    ASSERT_TRUE(Load("second", {{"ShopProbe"}}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SceneContextTest, NeedAndFindReachOnlyWhatTheComponentNames) {
    ASSERT_TRUE(Load("reach", {{"WindowsProbe", "RecordsProbe"}, {"ShopProbe", "BagProbe"}}));
    engine::GameObject* users = game.Scenes().Find("reach1");
    ASSERT_NE(users, nullptr);
    const ShopProbe& shop = *users->GetComponent<ShopProbe>();
    // Comparing addresses shows that the component gets the manager instance itself, not some
    // other object of the type.
    EXPECT_EQ(&shop.Windows(), WindowsProbe::Instance());
    EXPECT_EQ(shop.Bridge(), nullptr) << "an optional manager the scene lacks";
    EXPECT_EQ(shop.RecordsAsOptional(), RecordsProbe::Instance()) << "a required one is found";
    EXPECT_THROW(shop.BridgeAsRequired(), std::logic_error) << "named as optional only";
    // The scene does have a WindowsProbe, so this exception comes from BagProbe not naming it and
    // not from its absence.
    EXPECT_THROW(users->GetComponent<BagProbe>()->Windows(), std::logic_error) << "not named";
}

TEST_F(SceneContextTest, GetThrowsNamingTheManagerTheSceneLacks) {
    ASSERT_TRUE(Load("empty", {{"RecordsProbe"}}));
    // A try block is used instead of EXPECT_THROW so that the message can be compared as well. Get
    // is called without a component, so the text names only the manager and not who needs it.
    try {
        SceneContext::Get<WindowsProbe>();
        FAIL() << "no WindowsProbe in the scene";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "WindowsProbe is missing from the scene");
    }
    EXPECT_EQ(&SceneContext::Get<RecordsProbe>(), RecordsProbe::Instance());
}

}  // namespace
}  // namespace zeph
