// The main scene with every cell holding a hero, drawn by the software renderer over several
// frames (sprites made at their drawn sizes, later frames drawing only what changed), against a
// stored image of it.
#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/grid/GridScene.h"
#include "tests/support/StoredImage.h"

namespace zeph::test {
namespace {

using MainSceneFrameTest = GridScene;

TEST_F(MainSceneFrameTest, AFullGridLooksAsStored) {
    Open([](PlayerData& player) {
        player.InGuide = false;
        player.Level = 72;
        player.TopGameLevel = 100;
    });
    for (int cell = 0; cell < 20; ++cell) {
        Place(cell, ItemType::Item, 72 - cell * 3);
    }
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    ASSERT_NE(target, nullptr);
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    game->SetRenderer(&renderer);
    game->RunFixed(3);
    game->SetRenderer(nullptr);
    EXPECT_TRUE(zeph_test::LooksAsStored(*target, "main_full_grid"));
}

}  // namespace
}  // namespace zeph::test
