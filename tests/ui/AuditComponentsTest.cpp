// The audit-mode components: hidden when created, shown or hidden on the first frame, and the
// cash picture replaced by a flower of the size its type asks for.
#include "UiScene.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "host/SDKManager.h"
#include "tests/support/CaseName.h"
#include "ui/AuditImage.h"

#include <gtest/gtest.h>

namespace zeph::test {
namespace {

// The bridge is created (and its flag set) by the start scene before these objects exist.
constexpr std::string_view kLayout = R"({"objects": [
  {"name": "False", "components": [{"type": "AuditFalse"}]},
  {"name": "Shown", "components": [{"type": "AuditHide"}]},
  {"name": "Img0", "rect": {"size": [10, 20]}, "image": {"sprite": "icon_cash"},
   "components": [{"type": "AuditImage", "fields": {"type": 0}}]},
  {"name": "Img1", "rect": {"size": [10, 20]}, "image": {"sprite": "icon_cash"},
   "components": [{"type": "AuditImage", "fields": {"type": 1}}]},
  {"name": "Img2", "rect": {"size": [10, 20]}, "image": {"sprite": "icon_cash"},
   "components": [{"type": "AuditImage", "fields": {"type": 2}}]},
  {"name": "Img7", "rect": {"size": [10, 20]}, "image": {"sprite": "icon_cash"},
   "components": [{"type": "AuditImage", "fields": {"type": 7}}]},
  {"name": "Coin", "rect": {"size": [10, 20]}, "image": {"sprite": "icon_cash"},
   "components": [{"type": "AuditImage", "fields": {"type": 7, "sprite": "icon_coin"}}]}
]})";

// The parameter is the audit flag, so the one test body runs once in audit mode and once outside
// it, and its expectations are written for both.
class AuditComponentsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The bridge goes into the kept scene, apart from the active one the layout fills, and has
        // its flag before the components that depend on it are built. One frame then runs, because
        // the components settle what they show on their first frame.
        engine::GameObject* host = scene.game->Scenes().Kept().CreateObject("Host");
        host->AddComponent<SDKManager>()->SetInAudit(GetParam());
        ASSERT_TRUE(scene.Load("audit", kLayout));
        scene.Frames(1);
    }

    UiScene scene;
};

TEST_P(AuditComponentsTest, HideOrReskinInAuditModeOnly) {
    const bool audit = GetParam();
    EXPECT_EQ(scene.game->Scenes().Active().Find("False")->ActiveSelf(), !audit);
    EXPECT_EQ(scene.game->Scenes().Active().Find("Shown")->ActiveSelf(), !audit);

    // Type 0 takes the flower's own size, so the expected numbers come from the sprite library;
    // the assertion stops the test before a null sprite is read for them.
    const engine::Sprite* flower = engine::SpriteLibrary::Current().Find(AuditImage::kSprite);
    ASSERT_NE(flower, nullptr);
    struct Case {
        const char* path;
        float w, h;
        const char* auditSprite;  // the sprite audit mode shows
    };
    // In audit mode type 1 gives a 60 by 60 picture and type 2 one of 100 by 100, while type 7
    // keeps the layout's 10 by 20. Coin names its own sprite and shows that in place of the
    // flower. Outside audit mode each size is the layout's.
    const std::vector<Case> cases = {
        {"Img0", audit ? static_cast<float>(flower->w) : 10,
         audit ? static_cast<float>(flower->h) : 20, "ui_icon_hua_1"},
        {"Img1", audit ? 60.0f : 10, audit ? 60.0f : 20, "ui_icon_hua_1"},
        {"Img2", audit ? 100.0f : 10, audit ? 100.0f : 20, "ui_icon_hua_1"},
        {"Img7", 10, 20, "ui_icon_hua_1"},
        {"Coin", 10, 20, "icon_coin"},
    };
    for (const Case& c : cases) {
        auto& image = scene.Get<engine::Image>(c.path);
        // Outside audit mode even Coin keeps icon_cash: its sprite field counts only in audit
        // mode.
        EXPECT_EQ(image.sprite, audit ? c.auditSprite : "icon_cash") << c.path;
        EXPECT_FLOAT_EQ(image.Transform().Size().x, c.w) << c.path;
        EXPECT_FLOAT_EQ(image.Transform().Size().y, c.h) << c.path;
    }
}

INSTANTIATE_TEST_SUITE_P(AuditOrNot, AuditComponentsTest, testing::Bool(), test::AuditName);

}  // namespace
}  // namespace zeph::test
