// Scene loading: the loader's object survives the play scene, plays its music, and goes back
// with the start-up scene, which brings a single new loader.
#include "UiScene.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "ui/AudioManager.h"
#include "ui/SceneLoader.h"

#include <gtest/gtest.h>

namespace zeph::test {
namespace {

// Counts the components of its type that were woken.
struct Awakened : engine::Component {
    // The count is static and outlives each test's scene, so SetUp has to reset it before loading.
    static inline int count = 0;
    void Awake() override { ++count; }
};

class SceneLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        Awakened::count = 0;
        // The type must be registered before the start scene loads, as that layout refers to it by
        // name.
        engine::ComponentRegistry::Shared().Register<Awakened>("Awakened");
        // StartThing comes after the services on purpose. Moving the loader's object out of the
        // scene while objects are being woken must not make the walk skip the next one.
        scene.assets.Write("layouts/start.json", R"({"objects": [
            {"include": "ui_services"},
            {"name": "StartThing", "components": [{"type": "Awakened"}]}]})");
        scene.assets.Write("layouts/main.json", R"({"objects": [{"name": "MainThing"}]})");
        // A rate other than 60 is set first, so finding 60 later proves that the loader changed
        // it.
        scene.game->SetTargetFrameRate(30);
        ASSERT_TRUE(scene.game->Scenes().LoadSceneNow("start"));
    }

    UiScene scene;
};

TEST_F(SceneLoaderTest, TheLoaderIsKeptAndSetsTheFrameRate) {
    EXPECT_EQ(scene.game->TargetFrameRate(), 60);
    // The services must be in the kept scene and gone from the active one, which shows that the
    // object was moved and not copied.
    EXPECT_NE(scene.game->Scenes().Kept().Find("Services"), nullptr);
    EXPECT_EQ(scene.game->Scenes().Active().Find("Services"), nullptr);
    EXPECT_EQ(Awakened::count, 1) << "objects after the kept one are still woken";
}

TEST_F(SceneLoaderTest, LoadOpensThePlaySceneWithItsMusic) {
    SceneLoader* loader = SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    loader->Load();
    // The scene change is checked after a frame has run, not directly after Load().
    scene.Frames(1);
    EXPECT_EQ(scene.game->Scenes().Active().Name(), "main");
    EXPECT_NE(scene.game->Scenes().Find("MainThing"), nullptr);
    // The same pointer as before the change means the loader itself survived, not that a new one
    // took its place.
    EXPECT_EQ(SceneLoader::Instance(), loader);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->Channels().size(), 1u);
    EXPECT_TRUE(audio->Channels()[0]->IsPlaying());
    EXPECT_EQ(audio->Channels()[0]->Clip()->Name(), "main");
}

TEST_F(SceneLoaderTest, ReloadGoesBackToTheStartWithOneLoader) {
    SceneLoader::Instance()->Load();
    scene.Frames(1);
    engine::LogCapture log;
    SceneLoader::Instance()->Reload();
    // This is checked before the next frame, while the old scene is still there. Handing the
    // object back lets it go away with that scene; if it stayed kept, the start scene would bring
    // a second loader beside it.
    EXPECT_NE(scene.game->Scenes().Active().Find("Services"), nullptr)
        << "the loader's object belongs to the loaded scene again";
    scene.Frames(1);
    EXPECT_EQ(scene.game->Scenes().Active().Name(), "start");
    // One live loader, found again in the kept scene, shows that the old one went and the new one
    // took over its role.
    EXPECT_EQ(SceneLoader::LiveCount(), 1);
    EXPECT_NE(SceneLoader::Instance(), nullptr);
    EXPECT_NE(scene.game->Scenes().Kept().Find("Services"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace zeph::test
