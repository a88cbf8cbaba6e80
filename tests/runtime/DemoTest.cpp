#include "engine/anim/AnimationTypes.h"
#include "engine/demo/ClickCounter.h"
#include "engine/demo/DemoTypes.h"
#include "engine/demo/Draggable.h"
#include "engine/input/EventSystem.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/log/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/StoredImage.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The demo layout as the zeph executable runs it: registered types, loaded scene, fixed clock.
// The objects the tests use are found first; a missing one fails the test before it runs.
class DemoTest : public testing::Test {
protected:
    void SetUp() override {
        engine::AnimationTypes::Register(engine::ComponentRegistry::Shared());
        engine::DemoTypes::Register(engine::ComponentRegistry::Shared());
        ASSERT_TRUE(_game.Scenes().LoadSceneNow("demo"));
        _game.RunFixed(2);
        const std::pair<const char*, engine::GameObject**> objects[] = {
            {"Canvas", &_canvas},
            {"Canvas/Title", &_title},
            {"Canvas/Hero", &_hero},
            {"Canvas/Panel/CountButton", &_button},
            {"Canvas/Panel/CountButton/Label", &_label},
        };
        for (const auto& [path, object] : objects) {
            *object = _game.Scenes().Find(path);
            ASSERT_NE(*object, nullptr) << path;
        }
    }

    engine::Game _game;
    engine::GameObject* _canvas = nullptr;
    engine::GameObject* _title = nullptr;
    engine::GameObject* _hero = nullptr;
    engine::GameObject* _button = nullptr;
    engine::GameObject* _label = nullptr;
};

TEST_F(DemoTest, LoadsWithEveryBindingResolved) {
    engine::LayoutLoader loader(engine::ComponentRegistry::Shared());
    EXPECT_TRUE(loader.CheckFile("demo", _game)) << testing::PrintToString(loader.Errors());
    EXPECT_NE(_title->GetComponent<engine::Text>(), nullptr);
}

TEST_F(DemoTest, TheButtonCountsClicks) {
    auto* counter = _canvas->GetComponent<engine::ClickCounter>();
    ASSERT_NE(counter, nullptr);
    auto* label = _label->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "点击次数 Clicks: 0");
    for (int i = 0; i < 3; ++i) {
        _game.Events().Click(*_button);
        _game.RunFixed(1);
    }
    EXPECT_EQ(counter->Count(), 3);
    EXPECT_EQ(label->text, "点击次数 Clicks: 3");
}

TEST_F(DemoTest, TheHeroFollowsADragAndComesToTheFront) {
    engine::GameObject& hero = *_hero;
    engine::GameObject& title = *_title;
    const auto* draggable = hero.GetComponent<engine::Draggable>();
    ASSERT_NE(draggable, nullptr);
    hero.SetAsFirstSibling();
    const engine::Vec2 before = hero.Transform().Position();
    _game.Events().Drag(hero, title, 8);
    _game.RunFixed(1);
    const engine::Vec2 after = hero.Transform().Position();
    EXPECT_NEAR(after.x, title.Transform().Position().x, 1.0f);
    EXPECT_NEAR(after.y, title.Transform().Position().y, 1.0f);
    EXPECT_GT((after - before).Length(), 100);
    EXPECT_EQ(hero.SiblingIndex(), hero.Parent()->ChildCount() - 1);
    EXPECT_FALSE(draggable->Dragging());
}

TEST_F(DemoTest, ScreenshotShowsTheTitleAndTheButton) {
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    ASSERT_NE(target, nullptr);
    engine::LogCapture log;
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    _game.SetRenderer(&renderer);
    _game.Step();
    _game.SetRenderer(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "every sprite of the demo exists";

    // Dark blue title glyphs (#1F4E79) in the title's rectangle, rows 95..205 from the top.
    int glyphs = 0;
    for (int y = 95; y < 205; ++y) {
        for (int x = 20; x < 700; ++x) {
            const engine::Pixel p = target->PixelAt(x, y);
            glyphs += (p.r < 60 && p.g < 100 && p.b > 90 && p.b < 150) ? 1 : 0;
        }
    }
    EXPECT_GT(glyphs, 1000);
    // The orange button, below its label and left of it (canvas x 200, 190 from the bottom).
    const engine::Pixel button = target->PixelAt(200, 1280 - 190);
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 80);
    // The background above the panel is the light blue sky.
    const engine::Pixel sky = target->PixelAt(60, 700);
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(sky.b, sky.r);
}

// Over several frames of one renderer (sprites made at their drawn sizes, later frames drawing
// only what changed) the demo looks as its stored image.
TEST_F(DemoTest, FramesLookAsStored) {
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    ASSERT_NE(target, nullptr);
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    _game.SetRenderer(&renderer);
    _game.RunFixed(3);
    _game.SetRenderer(nullptr);
    EXPECT_TRUE(zeph_test::LooksAsStored(*target, "demo"));
}

}  // namespace
