// SingletonBehaviour: registration on creation, the duplicate log, and clearing only when the
// registered instance is destroyed.
#include "core/SingletonBehaviour.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// Passing itself as the template argument gives this type its own instance and live count.
class AudioManagerProbe : public SingletonBehaviour<AudioManagerProbe> {
public:
    bool awoken = false;  // the derived Awake still runs

protected:
    void Awake() override { awoken = true; }
};

engine::GameObject* NewObject(engine::Game& game, const char* name) {
    return game.Scenes().Active().CreateObject(name);
}

}  // namespace

TEST(SingletonBehaviour, FirstInstanceRegistersAndDuplicatesAreLogged) {
    engine::Game game;
    // The registration is static and not part of the Game, so this also relies on tests run
    // earlier in the process having left none behind.
    EXPECT_EQ(AudioManagerProbe::Instance(), nullptr);
    auto* first = NewObject(game, "A")->AddComponent<AudioManagerProbe>();
    EXPECT_EQ(AudioManagerProbe::Instance(), first);
    // No frame has been stepped yet: AddComponent itself runs Awake.
    EXPECT_TRUE(first->awoken);

    // Opened after the first probe exists, so what it finds comes from adding the second.
    engine::LogCapture log;
    auto* second = NewObject(game, "B")->AddComponent<AudioManagerProbe>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Multi objects of singleton behaviour type AudioManagerProbe has been "
                             "created.Count:2"));
    EXPECT_EQ(AudioManagerProbe::Instance(), first) << "the first one stays registered";
    EXPECT_TRUE(second->awoken);
}

TEST(SingletonBehaviour, DestroyingADuplicateKeepsTheRegistration) {
    engine::Game game;
    auto* first = NewObject(game, "A")->AddComponent<AudioManagerProbe>();
    engine::GameObject* duplicate = NewObject(game, "B");
    {
        // Covers just the creation of the duplicate, whose error is expected here.
        engine::LogCapture quiet;
        duplicate->AddComponent<AudioManagerProbe>();
    }
    duplicate->Destroy();
    // Destruction takes effect when the frame ends, so a step has to run before the live count
    // drops from 2 to 1.
    game.Step();
    EXPECT_EQ(AudioManagerProbe::Instance(), first);
    EXPECT_EQ(AudioManagerProbe::LiveCount(), 1);

    first->Object().Destroy();
    EXPECT_EQ(AudioManagerProbe::Instance(), first) << "still there until the frame ends";
    game.Step();
    EXPECT_EQ(AudioManagerProbe::Instance(), nullptr);
    EXPECT_EQ(AudioManagerProbe::LiveCount(), 0);

    engine::LogCapture log;
    auto* next = NewObject(game, "C")->AddComponent<AudioManagerProbe>();
    EXPECT_EQ(AudioManagerProbe::Instance(), next);
    // The count was back at 0 before this probe was added, so it is the first again and logs
    // nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "one live instance is no duplicate";
}

TEST(SingletonBehaviour, SceneChangeClearsTheInstanceOfTheUnloadedScene) {
    engine::Game game;
    NewObject(game, "A")->AddComponent<AudioManagerProbe>();
    // Replacing the scene destroys its objects without waiting for a step, so the instance is
    // already gone on the next line.
    game.Scenes().NewScene("main");
    EXPECT_EQ(AudioManagerProbe::Instance(), nullptr);
}

}  // namespace zeph
