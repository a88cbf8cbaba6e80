// Every layout file of assets/layouts builds with all its component types known and every
// reference bound, with the component types of the engine and the game registered.
#include "battle/BattleComponentTypes.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/demo/DemoTypes.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "grid/GridComponentTypes.h"
#include "host/HostComponentTypes.h"
#include "player/PlayerComponentTypes.h"
#include "ui/UIComponentTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The registry with the types of every folder that ships layouts; a folder whose components
// appear in layouts adds its registration here.
engine::ComponentRegistry& AllTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    engine::AnimationTypes::Register(registry);
    engine::DemoTypes::Register(registry);
    zeph::HostComponentTypes::Register(registry);
    zeph::UIComponentTypes::Register(registry);
    zeph::GridComponentTypes::Register(registry);
    zeph::BattleComponentTypes::Register(registry);
    zeph::PlayerComponentTypes::Register(registry);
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
