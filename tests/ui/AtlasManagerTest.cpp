// Sprites by atlas, and greying of buttons, images and whole hierarchies.
#include "UiScene.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AtlasManager.h"

#include <gtest/gtest.h>

namespace zeph::test {
namespace {

// Btn carries both the image and the button, and the tests reach the AtlasManager through the
// included ui_services. Deep starts inactive and sits two levels down, so a greying pass that
// skipped inactive objects or stopped at direct children would fail here.
constexpr std::string_view kLayout = R"({"objects": [
  {"include": "ui_services"},
  {"name": "Btn", "image": {"sprite": "btn_green"}, "button": {},
   "children": [{"name": "Label", "text": {"text": "ok"}},
                {"name": "Icon", "image": {"sprite": "icon_coin"},
                 "children": [{"name": "Deep", "active": false, "image": {}}]}]}
]})";

class AtlasManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The layout must be loaded before Instance() is asked for, as the manager arrives with
        // it. A failed ASSERT in SetUp skips the test body, so no test dereferences a null atlas.
        ASSERT_TRUE(scene.Load("atlas", kLayout));
        atlas = AtlasManager::Instance();
        ASSERT_NE(atlas, nullptr);
    }

    UiScene scene;
    AtlasManager* atlas = nullptr;
};

TEST_F(AtlasManagerTest, SpritesComeFromTheirOwnAtlasOnly) {
    struct Case {
        const char* name;
        // A pointer to member lets one table drive all three getters. The same name can then be
        // expected from one atlas and refused by another.
        const engine::Sprite* (AtlasManager::*get)(std::string_view) const;
        bool found;
    };
    const std::vector<Case> cases = {
        {"btn_green", &AtlasManager::GetSprite, true},
        {"hero_12", &AtlasManager::GetRoleSprite, true},
        {"icon_coin", &AtlasManager::GetDangaoSprite, true},
        {"hero_12", &AtlasManager::GetSprite, false},
        {"icon_coin", &AtlasManager::GetRoleSprite, false},
        {"no_such_sprite", &AtlasManager::GetSprite, false},
        {"", &AtlasManager::GetSprite, false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the error count starts at zero and belongs to one lookup.
        engine::LogCapture log;
        const engine::Sprite* sprite = (atlas->*c.get)(c.name);
        EXPECT_EQ(sprite != nullptr, c.found) << c.name;
        if (sprite) {
            EXPECT_EQ(sprite->name, c.name);
        }
        // This parses as (found || empty name) ? 0 : 1. Asking GetSprite for hero_12 must log one
        // error, while the empty name also gives null but must log nothing.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.found || !*c.name ? 0 : 1) << c.name;
    }
}

TEST_F(AtlasManagerTest, DisablingAButtonGreysEveryGraphicBelowIt) {
    auto& button = scene.Get<engine::Button>("Btn");
    // The list mixes images and a text from different depths, including the inactive Deep. The
    // same pointers are checked again after enabling, so each graphic must also come back.
    const std::vector<engine::Graphic*> graphics = {
        &scene.Get<engine::Image>("Btn"), &scene.Get<engine::Text>("Btn/Label"),
        &scene.Get<engine::Image>("Btn/Icon"),
        scene.Find("Btn").FindInDescendants("Deep")->GetComponent<engine::Image>()};
    AtlasManager::SetButtonEnable(button, false);
    EXPECT_FALSE(button.interactable);
    for (engine::Graphic* graphic : graphics) {
        EXPECT_TRUE(graphic->grey) << graphic->Object().Name();
    }
    AtlasManager::SetButtonEnable(button, true);
    EXPECT_TRUE(button.interactable);
    for (engine::Graphic* graphic : graphics) {
        EXPECT_FALSE(graphic->grey) << graphic->Object().Name();
    }
}

TEST_F(AtlasManagerTest, ImagesAndHierarchiesAreGreyedAndRestored) {
    auto& icon = scene.Get<engine::Image>("Btn/Icon");
    AtlasManager::SetImageGray(icon);
    EXPECT_TRUE(icon.grey);
    AtlasManager::SetImageNormal(icon);
    EXPECT_FALSE(icon.grey);

    // Unlike SetButtonEnable, this call touches images only: the label keeps its colour and the
    // button still accepts clicks.
    AtlasManager::SetGameObjectInChildGray(scene.Find("Btn"), true);
    EXPECT_TRUE(scene.Get<engine::Image>("Btn").grey);
    EXPECT_TRUE(icon.grey);
    EXPECT_FALSE(scene.Get<engine::Text>("Btn/Label").grey) << "only images";
    EXPECT_TRUE(scene.Get<engine::Button>("Btn").interactable);
    AtlasManager::SetGameObjectInChildGray(scene.Find("Btn"), false);
    EXPECT_FALSE(icon.grey);
}

}  // namespace
}  // namespace zeph::test
