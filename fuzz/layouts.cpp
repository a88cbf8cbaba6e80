// A layout file: built into a fresh scene with every component type of the game, as a scene or
// a window is built from its file.
#include "fuzz/support/FuzzEnvironment.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameComponentTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    static const bool registered = [] {
        zeph::GameComponentTypes::Register(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
    engine::LogCapture quiet;
    engine::Game game;
    engine::LayoutLoader loader(engine::ComponentRegistry::Shared());
    loader.BuildText(zeph::FuzzEnvironment::Text(data, size), "fuzz",
                     game.Scenes().Active().RootObject());
    return 0;
}
