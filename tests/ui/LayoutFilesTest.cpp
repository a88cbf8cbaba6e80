// Every layout file of assets/layouts builds with all its component types known and every
// reference bound, with the component types of the engine, the game and the app's demo scenes
// registered.
#include "desktop/DesktopComponentTypes.h"
#include "engine/demo/DemoTypes.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "game/GameComponentTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The registry with every component type of the engine, the game and the demo scenes.
engine::ComponentRegistry& AllTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    zeph::GameComponentTypes::Register(registry);
    engine::DemoTypes::Register(registry);
    zeph::DesktopComponentTypes::Register(registry);
    return registry;
}

}  // namespace

TEST(LayoutFiles, EveryShippedLayoutLoadsWithAllBindingsResolved) {
    engine::ComponentRegistry& registry = AllTypes();
    engine::Game game;
    const std::vector<std::string> files = engine::Resources::List("layouts");
    ASSERT_FALSE(files.empty()) << "no layouts under " << engine::Resources::Root();
    for (const std::string& file : files) {
        ASSERT_TRUE(file.ends_with(".json")) << "not a layout: " << file;
        const std::string name = file.substr(0, file.size() - 5);
        engine::LayoutLoader loader(registry);
        std::string errors;
        if (!loader.CheckFile(name, game)) {
            for (const std::string& error : loader.Errors()) {
                errors += error + "\n";
            }
        }
        EXPECT_TRUE(errors.empty()) << errors;
    }
}
