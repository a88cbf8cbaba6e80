// UI controls: toggles, sliders, input fields (Chinese text, limits, editing keys), scroll lists
// and native image sizes.
#include "engine/input/EventSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;

namespace {

// An object of a size centred on a canvas point, with an image so the pointer can hit it.
GameObject* Place(engine::Game& game, const char* name, Vec2 center, Vec2 size) {
    GameObject* object = game.Scenes().Active().CreateObject(name);
    // With both anchors on one point the object doesn't stretch with its parent: sizeDelta is its
    // full size, and anchoredPosition counts from the canvas's corner at 0, 0.
    object->Transform().anchorMin = object->Transform().anchorMax = {0, 0};
    object->Transform().anchoredPosition = center;
    object->Transform().sizeDelta = size;
    object->AddComponent<engine::Image>();
    return object;
}

}  // namespace

TEST(UiControls, ToggleFlipsOnClickAndShowsItsGraphic) {
    engine::Game game;
    GameObject* object = Place(game, "Sound", {360, 640}, {100, 100});
    GameObject* check = object->CreateChild("Check");
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    // The second argument keeps the change from being announced; the same silent call after the
    // click adds nothing to changes.
    toggle->SetIsOn(false, false);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    game.Events().Click(*object);
    game.Step();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->ActiveSelf());
    toggle->SetIsOn(false, false);
    EXPECT_FALSE(check->ActiveSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST(UiControls, SliderFollowsThePointerWithinItsRange) {
    engine::Game game;
    // Centred on 360 with a width of 400, the slider runs from x = 160 to 560.
    GameObject* object = Place(game, "Volume", {360, 640}, {400, 40});
    GameObject* fill = object->CreateChild("Fill");
    auto* slider = object->AddComponent<engine::Slider>();
    slider->fillRect = &fill->Transform();
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    const engine::CanvasScaler& canvas = game.Canvas();
    game.Events().PointerDown(canvas.CanvasToScreen({160 + 100, 640}));  // a quarter along
    game.Events().PointerMove(canvas.CanvasToScreen({160 + 500, 640}));  // past the end
    game.Events().PointerUp(canvas.CanvasToScreen({160 + 500, 640}));
    game.Step();
    // The press at 260 is 100 / 400 of the way, and 0.25 * 10 = 2.5. The move to 660 would give
    // 12.5 and is cut to 10. The release at the same point announces nothing more.
    EXPECT_EQ(values, (std::vector<float>{3, 10})) << "2.5 rounds to 3; beyond the end clamps";
    // The fill shows the value through the x of its upper anchor, which is 1 at the maximum.
    EXPECT_EQ(fill->Transform().anchorMax, (Vec2{1, 1}));
    // NaN can't be ordered against the limits, so it must leave the value as it was.
    slider->SetValue(NAN);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // Reversed limits are swapped to 5 and 20, and 10 still fits between them.
    slider->SetRange(20, 5);
    EXPECT_FLOAT_EQ(slider->MinValue(), 5);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
}

TEST(UiControls, InputFieldTakesChineseTextWithinItsLimitAndEdits) {
    engine::Game game;
    GameObject* object = Place(game, "Name", {360, 640}, {400, 80});
    auto* shown = object->CreateChild("Text")->AddComponent<engine::Text>();
    GameObject* hint = object->CreateChild("Placeholder");
    hint->AddComponent<engine::Text>()->text = "请输入姓名";
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = shown;
    field->placeholder = hint->GetComponent<engine::Text>();
    // The limit counts characters, not bytes: 张 alone takes three bytes in UTF-8.
    field->characterLimit = 4;
    std::vector<std::string> submitted;
    std::vector<std::string> ended;
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    engine::EventSystem& events = game.Events();

    events.TextInput("ignored");  // not selected yet
    events.Click(*object);
    events.TextComposition("zhang");
    events.Dispatch();
    EXPECT_TRUE(events.WantsTextInput());
    EXPECT_EQ(shown->text, "zhang") << "the composition shows while typing";
    EXPECT_FALSE(hint->ActiveSelf());
    // The line break is dropped and doesn't submit: submitted later holds one entry, the one from
    // Enter.
    events.TextInput("张三\n");
    events.TextInput("丰ab");  // only two of these fit the four-character limit
    // The content is now 张三丰a with the caret at 4; Left moves it to 3, so Backspace takes 丰 and
    // leaves the caret at 2.
    events.KeyDown(engine::EditKey::Left);
    events.KeyDown(engine::EditKey::Backspace);  // removes 丰, keeps a
    events.Dispatch();
    EXPECT_EQ(field->Content(), "张三a");
    EXPECT_EQ(field->Caret(), 2);
    EXPECT_EQ(shown->text, "张三a");
    // Home and Delete remove 张, leaving 三a. The two characters typed next bring the content back
    // to exactly four, so both fit.
    events.KeyDown(engine::EditKey::Home);
    events.KeyDown(engine::EditKey::Delete);
    events.TextInput("\xFF李");  // an invalid byte becomes U+FFFD, never a broken character
    events.KeyDown(engine::EditKey::Enter);
    events.Dispatch();
    EXPECT_EQ(field->Content(), "\xEF\xBF\xBD李三a");
    EXPECT_EQ(submitted, (std::vector<std::string>{"\xEF\xBF\xBD李三a"}));
    // Enter both submits and ends the edit, with the same text, and gives up the focus that had
    // turned text input on.
    EXPECT_EQ(ended, submitted);
    EXPECT_FALSE(field->Focused());
    EXPECT_FALSE(events.WantsTextInput());

    field->SetContent("");
    EXPECT_TRUE(hint->ActiveSelf());
}

TEST(UiControls, ScrollRectDragsItsContentWithinLimits) {
    engine::Game game;
    GameObject* view = Place(game, "List", {360, 640}, {400, 300});
    GameObject* content = view->CreateChild("Content");
    // Hung from the view's top edge and as wide as the view: y = 0 shows the top, and a larger y
    // moves the content up to show what lies lower.
    content->Transform().anchorMin = {0, 1};
    content->Transform().anchorMax = {1, 1};
    content->Transform().pivot = {0.5f, 1};
    content->Transform().sizeDelta = {0, 900};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = &content->Transform();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "starts at the top";

    const engine::CanvasScaler& canvas = game.Canvas();
    engine::EventSystem& events = game.Events();
    events.PointerDown(canvas.CanvasToScreen({360, 600}));
    events.PointerMove(canvas.CanvasToScreen({360, 700}));  // drag up 100: content moves up
    events.PointerUp(canvas.CanvasToScreen({360, 700}));
    game.Step();
    EXPECT_NEAR(content->Transform().anchoredPosition.y, 100, 1e-3);
    // The hidden part is 900 - 300 = 600 high, so 100 scrolled gives 1 - 100 / 600, about 0.833.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 100.0f / 600, 1e-4);

    events.PointerDown(canvas.CanvasToScreen({360, 500}));
    events.PointerMove(canvas.CanvasToScreen({360, 1200}));  // far past the bottom
    events.PointerUp(canvas.CanvasToScreen({360, 1200}));
    game.Step();
    // Another 700 on top of the first 100 would make 800, which is cut to the 600 available.
    EXPECT_NEAR(content->Transform().anchoredPosition.y, 600, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->Transform().anchoredPosition.y, 0, 1e-3);
}

TEST(UiControls, NativeSizeComesFromTheSpriteLibrary) {
    engine::Game game;
    auto library = std::make_unique<engine::SpriteLibrary>();
    ASSERT_TRUE(library->AddAtlas(
        "test",
        R"({"image": "test.png", "sprites": [{"name": "coin", "x": 0, "y": 0, "w": 64, "h": 48}]})",
        "sprites"));
    // The current library is shared by the whole process and the image looks its sprite up there,
    // so it must be installed before SetNativeSize.
    engine::SpriteLibrary::SetCurrent(std::move(library));
    GameObject* object = Place(game, "Coin", {100, 100}, {10, 10});
    auto* image = object->GetComponent<engine::Image>();
    image->sprite = "coin";
    EXPECT_TRUE(image->SetNativeSize());
    EXPECT_EQ(object->Transform().Size(), (Vec2{64, 48}));
    image->sprite = "";
    EXPECT_FALSE(image->SetNativeSize());
    // Removes the shared library again, so later tests in this process don't find "coin" in it.
    engine::SpriteLibrary::SetCurrent(nullptr);
}
