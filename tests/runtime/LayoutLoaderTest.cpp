// Layout files: references, includes, field values, scene loading and the errors a broken layout
// reports. (That every shipped layout loads is checked with the game's types, in tests/ui.)
#include "Recorder.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

// A component with every kind of bound field.
struct Wiring : engine::Component {
    // Plain values such as these first two are bound through "fields"; the pointers and lists
    // below are bound through "refs". Using the wrong one of the two is an error.
    float speed = 0;
    std::string title;
    engine::Button* buy = nullptr;
    GameObject* panel = nullptr;
    engine::RectTransform* area = nullptr;
    std::vector<engine::Image*> cells;
    std::vector<GameObject*> marks;
};

// Every line of errors, one per line.
std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors) {
        text += error + "\n";
    }
    return text;
}

// The shared registry with this file's test types.
// Moves its object to the kept objects while the scene wakes, as a scene loader does.
struct Keeper : engine::Component {
    // This takes the object out of the scene's children in the middle of the waking pass, and the
    // sibling after it must still be woken.
    void Awake() override { Object().DontDestroyOnLoad(); }
};

// Types go into the shared registry because scene loading is given no registry of its own. Each
// layout test calls this, so registering the same name repeatedly in one process has to work.
engine::ComponentRegistry& Registry() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    registry.Register<Wiring>("Wiring")
        .Field("speed", &Wiring::speed)
        .Field("title", &Wiring::title)
        .Field("buy", &Wiring::buy)
        .Field("panel", &Wiring::panel)
        .Field("area", &Wiring::area)
        .Field("cells", &Wiring::cells)
        .Field("marks", &Wiring::marks);
    registry.Register<Recorder>("Recorder");
    registry.Register<Keeper>("Keeper");
    return registry;
}

constexpr const char* kGrid = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"type": "Wiring", "fields": {"speed": 2.5, "title": "合成"},
                   "refs": {"buy": "Canvas/Buy", "panel": "./Grid", "area": "Canvas/Grid",
                            "cells": "Canvas/Grid/*", "marks": ["Canvas/Buy", "Other"]}}],
   "children": [
     {"name": "Grid", "children": [
        {"name": "0", "tag": "cell", "image": {"sprite": "cell", "color": "#FF000080"}},
        {"name": "1", "tag": "cell", "image": {}, "active": false}]},
     {"name": "Buy", "rect": {"anchor": [0.5, 0], "position": [0, 120], "size": [200, 80]},
      "image": {}, "button": {"interactable": false},
      "children": [{"name": "Label", "text": {"text": "买", "fontSize": 40,
                                               "alignment": "LowerRight", "wrap": false}}]},
     {"name": "Volume", "slider": {"value": 7, "maxValue": 10, "refs": {"fillRect": "./Fill"}},
      "children": [{"name": "Fill"}]}]},
  {"name": "Other"}]})";

}  // namespace

TEST(LayoutLoader, BuildsObjectsComponentsValuesAndReferences) {
    engine::Game game;
    engine::LayoutLoader loader(Registry());
    GameObject& root = game.Scenes().Active().RootObject();
    // The returned list holds only the top-level objects, in file order: Canvas, then Other.
    const std::vector<GameObject*> tops = loader.BuildText(kGrid, "grid", root);
    ASSERT_TRUE(loader.Errors().empty()) << Joined(loader.Errors());
    ASSERT_EQ(tops.size(), 2u);
    GameObject* canvas = tops[0];
    auto* wiring = canvas->GetComponent<Wiring>();
    ASSERT_NE(wiring, nullptr);
    EXPECT_FLOAT_EQ(wiring->speed, 2.5f);
    EXPECT_EQ(wiring->title, "合成");
    // The type of the field decides what a path yields: the button component here, the object
    // itself for the panel, and the transform for the area.
    EXPECT_EQ(wiring->buy, canvas->Find("Buy")->GetComponent<engine::Button>());
    EXPECT_EQ(wiring->panel, canvas->Find("Grid"));
    EXPECT_EQ(wiring->area, &canvas->Find("Grid")->Transform());
    // The wildcard also takes in cell 1, which is inactive.
    ASSERT_EQ(wiring->cells.size(), 2u);
    EXPECT_EQ(wiring->cells[1], canvas->Find("Grid/1")->GetComponent<engine::Image>());
    EXPECT_EQ(wiring->marks, (std::vector<GameObject*>{canvas->Find("Buy"), tops[1]}));

    GameObject* cell = canvas->Find("Grid/0");
    EXPECT_EQ(cell->Tag(), "cell");
    EXPECT_EQ(cell->GetComponent<engine::Image>()->sprite, "cell");
    // Eight hex digits carry the alpha last, and it must survive loading and writing back.
    EXPECT_EQ(cell->GetComponent<engine::Image>()->color.ToHex(), "#FF000080");
    EXPECT_FALSE(canvas->Find("Grid/1")->ActiveSelf());
    EXPECT_FALSE(canvas->Find("Buy")->GetComponent<engine::Button>()->interactable);
    // The single "anchor" entry stands for both corners, so anchorMax is set as well.
    EXPECT_EQ(canvas->Find("Buy")->Transform().anchorMax, (engine::Vec2{0.5f, 0}));
    auto* label = canvas->Find("Buy/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->alignment, engine::TextAnchor::LowerRight);
    EXPECT_FALSE(label->wrap);
    EXPECT_EQ(label->fontSize, 40);
    auto* slider = canvas->Find("Volume")->GetComponent<engine::Slider>();
    // The layout gives the value 7 before the maximum 10. Applied in that order, 7 could be cut to
    // whatever maximum the slider had before.
    EXPECT_FLOAT_EQ(slider->Value(), 7) << "the range is set before the value, whatever the order";
    EXPECT_EQ(slider->fillRect, &canvas->Find("Volume/Fill")->Transform());
}

TEST(LayoutLoader, BrokenLayoutsReportTheirErrorAndBuildNothing) {
    struct Case {
        // The error is only a fragment to search for, so the wording around it is free to change.
        const char* layout;
        const char* error;
    };
    // The cases run from broken JSON through unknown names and bad values to references that
    // cannot be resolved. The two font sizes test the limits of a 32-bit int: 3e21 is far above
    // it, and -2147483649 is one below its lowest value.
    const std::vector<Case> cases = {
        {"[1]", "an object with an \"objects\" array"},
        {"{\"objects\": [}", "not valid JSON"},
        {R"({"objects": [{"tag": "x"}]})", "needs a \"name\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "unknown member \"colour\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "image": {"sprit": "x"}}]})",
         "Image has no field \"sprit\""},
        {R"({"objects": [{"name": "A", "image": {"fillAmount": "full"}}]})", "Image.fillAmount"},
        {R"({"objects": [{"name": "A", "image": {"color": "red"}}]})", "#RRGGBB"},
        {R"({"objects": [{"name": "A", "text": {"alignment": "Middle"}}]})", "expected one of"},
        {R"({"objects": [{"name": "A", "rect": {"size": [1]}}]})", "rect \"size\""},
        {R"({"objects": [{"name": "A", "text": {"fontSize": 3e21}}]})", "does not fit"},
        {R"({"objects": [{"name": "A", "text": {"fontSize": -2147483649}}]})", "does not fit"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Wiring",
              "refs": {"buy": "A/Missing"}}]}]})",
         "no object at path \"A/Missing\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Wiring",
              "refs": {"buy": "A"}}]}]})",
         "has no component of the field's type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Wiring",
              "fields": {"buy": "A"}}]}]})",
         "is a reference"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Wiring",
              "refs": {"speed": "A"}}]}]})",
         "no reference field \"speed\""},
        {R"({"objects": [{"include": "missing_layout"}]})", "'missing_layout' not found"},
    };
    // Without this call the Wiring cases would fail as an unknown component type and never reach
    // the reference errors they are meant to show.
    Registry();
    for (const Case& c : cases) {
        // A new game and loader for each case keep objects and errors of one layout out of the
        // next.
        engine::Game game;
        engine::LayoutLoader loader(engine::ComponentRegistry::Shared());
        GameObject& root = game.Scenes().Active().RootObject();
        EXPECT_TRUE(loader.BuildText(c.layout, "broken", root).empty()) << c.layout;
        // A bad reference shows up only after its objects were made, so they have to be removed
        // again at once, not at the end of a frame.
        EXPECT_EQ(root.ChildCount(), 0) << c.layout;
        // This has to stop the test, because the next line reads the first error.
        ASSERT_FALSE(loader.Errors().empty()) << c.layout;
        // The name passed to BuildText appears in the messages as a layout path, although the text
        // comes from memory.
        EXPECT_NE(loader.Errors()[0].find("layouts/broken.json"), std::string::npos);
        EXPECT_NE(Joined(loader.Errors()).find(c.error), std::string::npos)
            << c.layout << " gave " << Joined(loader.Errors());
    }
}

TEST(LayoutLoader, IncludesPlaceOtherLayoutsAndRefuseCycles) {
    zeph_test::TempAssets assets;
    // The path "ui_tips/Close" starts at the top of the included layout, not at the "UI" object it
    // is placed under. A window can therefore be included anywhere without changing its
    // references.
    assets.Write("layouts/window.json",
                 R"({"objects": [{"name": "ui_tips", "active": false, "text": {"text": "提示"},
                    "components": [{"type": "Wiring", "refs": {"panel": "ui_tips/Close"}}],
                    "children": [{"name": "Close", "button": {}}]}]})");
    assets.Write("layouts/main.json",
                 R"({"objects": [{"name": "UI", "children": [{"include": "window"}]}]})");
    assets.Write("layouts/loop.json", R"({"objects": [{"include": "loop"}]})");
    Registry();
    engine::Game game;
    ASSERT_TRUE(game.Scenes().LoadSceneNow("main"));
    // Find has to reach inactive objects too, since the window is loaded switched off.
    GameObject* window = game.Scenes().Find("UI/ui_tips");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetComponent<Wiring>()->panel, window->Find("Close"));
    EXPECT_FALSE(window->ActiveInHierarchy());

    engine::LogCapture log;
    // A layout that includes itself must end with an error instead of recursing without end. The
    // load fails before anything of the current scene is replaced, so "main" stays active.
    EXPECT_FALSE(game.Scenes().LoadSceneNow("loop"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "includes itself"));
    EXPECT_EQ(game.Scenes().Active().Name(), "main") << "a broken scene leaves the loaded one";
}

TEST(LayoutLoader, LoadSceneReplacesAtTheEndOfTheFrameAndWakesTheNewScene) {
    zeph_test::TempAssets assets;
    // Loader stands before Boot on purpose: its Keeper moves it away first, which could make a
    // plain loop over the children skip Boot.
    assets.Write("layouts/start.json",
                 R"({"objects": [{"name": "Loader", "components": [{"type": "Keeper"}]},
                                 {"name": "Boot", "components": [{"type": "Recorder"}]}]})");
    assets.Write("layouts/main.json",
                 R"({"objects": [{"name": "Play", "components": [{"type": "Recorder"}]}]})");
    Registry();
    // Declared before the game so that it outlives the components, which write to it even while
    // they are being destroyed.
    std::vector<std::string> journal;
    engine::Game game;
    ASSERT_TRUE(game.Scenes().LoadSceneNow("start"));
    auto* boot = game.Scenes().Find("Boot")->GetComponent<Recorder>();
    EXPECT_TRUE(boot->IsActiveAndEnabled()) << "woken although a sibling moved away in Awake";
    GameObject* loader = game.Scenes().Find("Loader");
    // The move to the kept scene is already done when LoadSceneNow returns, and Find still reaches
    // the object there.
    EXPECT_EQ(loader->OwnerScene(), &game.Scenes().Kept());
    // The journal is attached after the load, so the waking calls are missing from it and the
    // first entry is Start.
    boot->journal = &journal;
    game.Step();
    // Boot is destroyed by the scene change below. A handle can then be tested for that, while the
    // raw pointer must not be used any more.
    engine::Handle<Recorder> bootHandle(boot);
    // This only asks for the change; the swap happens at the end of the next Step.
    game.Scenes().LoadScene("main");
    EXPECT_EQ(game.Scenes().Active().Name(), "start") << "not before the frame's scene change";
    game.Step();
    EXPECT_FALSE(bootHandle);
    // Start and the first Update and LateUpdate come from the step before the request. The second
    // pair comes from the step that swaps the scenes, followed by the old scene's OnDisable and
    // OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"Boot.Start", "Boot.Update", "Boot.LateUpdate",
                                                 "Boot.Update", "Boot.LateUpdate", "Boot.OnDisable",
                                                 "Boot.OnDestroy"}))
        << "the old scene still got the frame's updates";
    EXPECT_EQ(game.Scenes().Active().Name(), "main");
    EXPECT_EQ(game.Scenes().Find("Loader"), loader) << "kept across the load";
    auto* play = game.Scenes().Find("Play")->GetComponent<Recorder>();
    EXPECT_TRUE(play->IsActiveAndEnabled());
    game.Step();
    // The new scene is awake after the swap but got no update in that frame; its first one comes
    // with the step just run.
    EXPECT_EQ(play->updates, 1);

    engine::LogCapture log;
    // The request itself cannot fail here. The missing layout is reported during the step, and the
    // loaded scene stays in place.
    game.Scenes().LoadScene("nowhere");
    game.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layouts/nowhere.json: layout not found"));
    EXPECT_EQ(game.Scenes().Active().Name(), "main");
}
