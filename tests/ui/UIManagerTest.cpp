// The window manager: the window stack (one table of scenarios), the order a closing action
// relies on, the unknown name, closing with nothing shown, button reports and click sounds.
#include "UiScene.h"

#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "ui/AudioManager.h"
#include "ui/UIItemBase.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zeph::test {
namespace {

// Every window entry of the test, in order: "A:1" is window A entered with argument 1.
std::vector<std::string> g_entries;

// A window that records its entries (with its first argument) and its Init calls.
class TestWindow : public UIBase {
public:
    void Init() override { ++inits; }
    // Optional with a default of -1 lets a window be opened without arguments: it records "A:-1"
    // and logs nothing. An argument of another type also records -1 but logs an error.
    void OnEnter(const UIArgs& args) override {
        g_entries.push_back(Object().Name() + ":" + std::to_string(args.Optional<int>(0, -1)));
    }
    void OnAfterShow() override { ++afterShows; }
    int inits = 0;
    int afterShows = 0;
};

// A list item that reports its buttons under its own name.
class TestItem : public UIItemBase {};

constexpr std::string_view kLayout = R"({"objects": [
  {"include": "ui_services"},
  {"name": "Host", "components": [{"type": "SDKManager"}]},
  {"name": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"type": "UIManager", "refs": {"AllUI": "UI/*"}}],
   "children": [
     {"name": "X", "active": false, "components": [{"type": "TestWindow"}]},
     {"name": "A", "active": false, "components": [{"type": "TestWindow"}],
      "children": [{"name": "Btn", "rect": {"position": [-200, 0]}, "image": {}, "button": {}},
                   {"name": "Item", "rect": {"position": [200, 0]},
                    "components": [{"type": "TestItem"}],
                    "children": [{"name": "Btn", "image": {}, "button": {}}]}]},
     {"name": "B", "active": false, "components": [{"type": "TestWindow"}]},
     {"name": "G", "active": false, "components": [{"type": "TestWindow"}]},
     {"name": "R", "active": false, "components": [{"type": "TestWindow"}]}]}
]})";

class UIManagerTest : public testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // A new game with the test windows.
    void Fresh() {
        // The order matters: the pointers are cleared before the scene they lead into goes, and
        // the old scene is destroyed before the new one is built. Assigning make_unique alone
        // would build first and destroy second, and a RecordingHost destroyed late sets the shared
        // host activity back to null. The entries are global, so they are cleared here too.
        g_entries.clear();
        manager = nullptr;
        calls = nullptr;
        owned.reset();
        owned = std::make_unique<UiScene>();
        auto& registry = engine::ComponentRegistry::Shared();
        registry.Register<TestWindow>("TestWindow");
        registry.Register<TestItem>("TestItem");
        ASSERT_TRUE(scene().Load("windows", kLayout));
        manager = &scene().Get<UIManager>("UI");
        calls = &scene().host.calls;
    }
    UiScene& scene() const { return *owned; }
    // The names on the stack, oldest first.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const UIManager::UICache& entry : manager->Stack()) {
            names.push_back(entry._uiName);
        }
        return names;
    }
    // The name of the window shown ("" for none).
    std::string Shown() const {
        return manager->CurrentUI() ? manager->CurrentUI()->Object().Name() : "";
    }
    // The windows whose objects are active.
    std::vector<std::string> Visible() const {
        // Reads the objects themselves, not the manager's record, so that a window left active by
        // mistake shows up next to the current one.
        std::vector<std::string> names;
        for (const auto& child : scene().Find("UI").Children()) {
            if (child->ActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    std::unique_ptr<UiScene> owned;
    UIManager* manager = nullptr;
    std::vector<std::string>* calls = nullptr;  // host calls
};

TEST_F(UIManagerTest, TheWindowStackFollowsEachScenario) {
    // The entries tell a window that was entered again from one that merely stayed open.
    struct Case {
        const char* what;
        std::function<void(UIManager&)> steps;
        std::string shown;
        std::vector<std::string> stack;
        std::vector<std::string> entries;
        const char* error;  // an error logged, or nullptr for none
    };
    const std::vector<Case> cases = {
        {"closing B over A enters A again with its first arguments",
         [](UIManager& m) {
             // Closing B restores A through a second OnEnter with the stored 1, hence "A:1" twice,
             // and A still has just one entry on the stack.
             m.ShowUI("A", {1});
             m.ShowUI("B", {2});
             m.CloseUI();
         },
         "A",
         {"A"},
         {"A:1", "B:2", "A:1"},
         nullptr},
        {"opening the shown window again does nothing, even with other arguments",
         [](UIManager& m) {
             m.ShowUI("A", {1});
             m.ShowUI("A", {9});
         },
         "A",
         {"A"},
         {"A:1"},
         nullptr},
        {"a closing action that opens B leaves B shown over X's entry only",
         [](UIManager& m) {
             // A's entry is gone when the action runs. The action opens B, and with that the
             // return to X does not happen: X is not entered again, its entry stays, and B is left
             // without one of its own.
             m.ShowUI("X", {0});
             m.ShowUI("A", {1});
             m.CloseUI([&m] { m.ShowUI("B", {2}); });
         },
         "B",
         {"X"},
         {"X:0", "A:1", "B:2"},
         nullptr},
        {"closing that B then pops X's entry and shows no window",
         [](UIManager& m) {
             // B has no entry, so the second closing uses up X's instead. X is therefore not
             // restored, and "X:0" is recorded only once.
             m.ShowUI("X", {0});
             m.ShowUI("A", {1});
             m.CloseUI([&m] { m.ShowUI("B", {2}); });
             m.CloseUI();
         },
         "",
         {},
         {"X:0", "A:1", "B:2"},
         nullptr},
        {"a pop-up that closes and then opens the confirmation",
         [](UIManager& m) {
             m.ShowUI("X", {0});
             m.ShowUI("G", {5});
             m.CloseUI();
             m.ShowUI("R", {6});
             m.CloseUI();
         },
         "X",
         {"X"},
         {"X:0", "G:5", "X:0", "R:6", "X:0"},
         nullptr},
        {"a window opened again further up has one entry per opening",
         [](UIManager& m) {
             // The stack grows to A, B, A. Closing takes off the last A alone and goes back to B
             // with 2; the first A, with argument 1, stays underneath.
             m.ShowUI("A", {1});
             m.ShowUI("B", {2});
             m.ShowUI("A", {3});
             m.CloseUI();
         },
         "B",
         {"A", "B"},
         {"A:1", "B:2", "A:3", "B:2"},
         nullptr},
        {"an unknown name is logged and changes nothing",
         [](UIManager& m) {
             m.ShowUI("A", {1});
             m.ShowUI("nope", {2});
         },
         "A",
         {"A"},
         {"A:1"},
         "ui not exist : nope"},
        {"closing with nothing shown is logged",
         [](UIManager& m) { m.CloseUI(); },
         "",
         {},
         {},
         "no ui showing"},
        {"closing the last window shows none",
         [](UIManager& m) {
             m.ShowUI("A");
             m.CloseUI();
         },
         "",
         {},
         {"A:-1"},
         nullptr},
        {"a shown window whose entry was used up closes cleanly",
         [](UIManager& m) {
             m.ShowUI("A", {1});
             m.CloseUI([&m] { m.ShowUI("B", {2}); });  // B shown, stack empty
             // B is current though no entry is left, and this closing logs no error: "no ui
             // showing" goes by the current window, not by the stack.
             m.CloseUI();
         },
         "",
         {},
         {"A:1", "B:2"},
         nullptr},
    };
    for (const Case& c : cases) {
        Fresh();  // a new game per scenario
        engine::LogCapture log;
        c.steps(*manager);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(Visible(),
                  c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown})
            << c.what;
        EXPECT_EQ(StackNames(), c.stack) << c.what;
        EXPECT_EQ(manager->ShowingUI(), !c.stack.empty()) << c.what;
        EXPECT_EQ(g_entries, c.entries) << c.what;
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.what;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1 : 0) << c.what;
    }
}

// The arguments carry the name of the window being opened, so the message says B although the
// reading happens in OnEnter. That reading falls back to -1, recorded as "B:-1".
TEST_F(UIManagerTest, AWronglyTypedArgumentIsLoggedUnderTheWindowItOpens) {
    engine::LogCapture log;
    manager->ShowUI("B", {std::string("four")});
    EXPECT_EQ(g_entries, std::vector<std::string>{"B:-1"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "window B: argument 0 is of another type"));
}

TEST_F(UIManagerTest, EveryWindowIsInitialisedOnceAndFoundByName) {
    EXPECT_TRUE(manager->Inited());
    // The windows are still inactive and no frame has been run here, so Init does not wait for a
    // window to be shown.
    for (const char* name : {"X", "A", "B", "G", "R"}) {
        EXPECT_EQ(scene().Get<TestWindow>(std::string("UI/") + name).inits, 1) << name;
    }
    manager->ShowUI("B", {4});
    EXPECT_EQ(scene().Get<TestWindow>("UI/B").afterShows, 1);
}

TEST_F(UIManagerTest, ClosingRunsItsActionBeforeRestoringAndWhileTheStackHoldsEntries) {
    manager->ShowUI("A", {1});
    manager->ShowUI("B", {2});
    bool ran = false;
    manager->CloseUI([&] {
        ran = true;
        // In the middle of closing, B is no longer current and its entry is gone, while A is not
        // yet restored. ShowingUI is true all the same, since it goes by the stack.
        EXPECT_EQ(manager->CurrentUI(), nullptr);
        EXPECT_TRUE(manager->ShowingUI());
        EXPECT_EQ(StackNames(), std::vector<std::string>{"A"});
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Shown(), "A");

    manager->CloseUI();
    engine::LogCapture log;
    ran = false;
    manager->CloseUI([&] { ran = true; });
    EXPECT_TRUE(ran) << "the action runs even with nothing shown";
}

TEST_F(UIManagerTest, ReturningHomeHidesTheWindowAndRestoresNothing) {
    manager->ShowUI("A", {1});
    manager->ShowUI("B", {2});
    manager->ReturnHome();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(manager->ShowingUI());
    EXPECT_TRUE(Visible().empty());
    // Had the entries of A or B survived ReturnHome, closing G would bring one of them back.
    manager->ShowUI("G");
    manager->CloseUI();
    EXPECT_EQ(Shown(), "") << "no window of before the return comes back";
}

// B is the third of five children in the layout, so both moves can be seen: to index 0 on opening
// and to index 4 on closing.
TEST_F(UIManagerTest, ShowingPlacesTheWindowFirstAndClosingLast) {
    manager->ShowUI("B");
    EXPECT_EQ(scene().Find("UI/B").SiblingIndex(), 0);
    manager->CloseUI();
    EXPECT_EQ(scene().Find("UI/B").SiblingIndex(), scene().Find("UI").ChildCount() - 1);
}

TEST_F(UIManagerTest, ReplacingOrClosingAWindowClosesTheAds) {
    manager->ShowUI("A");
    EXPECT_TRUE(calls->empty()) << "nothing to close before the first window";
    engine::LogCapture log;
    manager->ShowUI("nope");
    EXPECT_TRUE(calls->empty()) << "an unknown name changes nothing";
    manager->ShowUI("B");
    EXPECT_EQ(*calls, std::vector<std::string>{"closeBannerAd"});
    // Closing B restores A, yet adds one call and not two: entering A again closes no ads of its
    // own.
    manager->CloseUI();
    EXPECT_EQ(*calls, (std::vector<std::string>{"closeBannerAd", "closeBannerAd"}));
}

TEST_F(UIManagerTest, ButtonsReportTheirClicksAndClick) {
    manager->ShowUI("A");
    scene().Frames(1);
    auto& audio = scene().Get<AudioManager>("Services");

    scene().game->Events().Click(scene().Find("UI/A/Btn"));
    scene().Frames(1);
    EXPECT_EQ(*calls, std::vector<std::string>{"uiEvent A Btn"});
    ASSERT_FALSE(audio.Channels().empty());
    EXPECT_EQ(audio.Channels().back()->Clip()->Name(), "click");

    // An item reports under its own name; a copy's "(Clone)" is dropped from both names.
    calls->clear();
    // The copy is made after A was shown and is moved clear of the original. Its button gets the
    // suffix by hand, so that the button's name is tested as well as the item's.
    engine::GameObject* copy =
        engine::GameObject::Instantiate(scene().Find("UI/A/Item"), &scene().Find("UI/A"));
    copy->Transform().anchoredPosition = {0, 300};
    copy->Find("Btn")->SetName("Btn(Clone)");
    scene().Frames(1);
    scene().game->Events().Click(*copy->Find("Btn(Clone)"));
    scene().Frames(1);
    EXPECT_EQ(*calls, std::vector<std::string>{"uiEvent Item Btn"});

    calls->clear();
    // The original item's button lies inside A as well, so one click gives two reports, the
    // window's first and the item's second. The copy's button, added after A was shown, gave the
    // item's alone.
    scene().game->Events().Click(scene().Find("UI/A/Item/Btn"));
    scene().Frames(1);
    EXPECT_EQ(*calls, (std::vector<std::string>{"uiEvent A Btn", "uiEvent Item Btn"}));
}

}  // namespace
}  // namespace zeph::test
