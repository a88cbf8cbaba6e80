// The tips window: its message, the buttons locked while the feed ad shows (or for the same
// delay in audit mode), and the confirm button closing it.
#include "UiScene.h"

#include "config/Config.h"
#include "config/TableManager.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "tests/support/CaseName.h"
#include "ui/TipsPage.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeph::test {
namespace {

constexpr std::string_view kLayout = R"({"objects": [
  {"include": "ui_services"},
  {"name": "Host", "components": [{"type": "SDKManager"}]},
  {"name": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"type": "UIManager", "refs": {"AllUI": "UI/*"}}],
   "children": [{"include": "ui_tipsView"}]}
]})";

// Frames of the buttons' delay, and one more.
int DelayFrames() {
    // The delay is configured in seconds and a frame is 1/60 s: at the fallback of 2.5 this gives
    // 150 + 1 = 151 frames. Rounding up covers a delay that ends partway through a frame.
    return static_cast<int>(std::ceil(Config::Get<float>(TipsPage::kDelayKey, 2.5f) * 60)) + 1;
}

class TipsPageTest : public testing::TestWithParam<bool> {
protected:
    // The audit flag is set after loading but before a window is shown, which is early enough
    // because the ad and the lock begin with ShowUI. The pointers lead into the scene and hold for
    // the length of one test.
    void SetUp() override {
        TableManager::Init(false);
        ASSERT_TRUE(scene.Load("tipsPage", kLayout));
        sdk = &scene.Get<SDKManager>("Host");
        sdk->SetInAudit(GetParam());
        manager = &scene.Get<UIManager>("UI");
        sure = &scene.Get<engine::Button>("UI/ui_tipsView/Panel/SureBtn");
        close = &scene.Find("UI/ui_tipsView/Panel/CloseBtn");
    }
    bool FeedAdAsked() const { return scene.host.Count("showFeedAd") > 0; }

    UiScene scene;
    SDKManager* sdk = nullptr;
    UIManager* manager = nullptr;
    engine::Button* sure = nullptr;
    engine::GameObject* close = nullptr;
};

TEST_P(TipsPageTest, ShowsTheMessageAndLocksTheButtonsForTheDelay) {
    manager->ShowUI(TipsPage::kName, {std::string("背包已满")});
    EXPECT_EQ(scene.Get<engine::Text>("UI/ui_tipsView/Panel/DesLabel").text, "背包已满");
    EXPECT_EQ(FeedAdAsked(), !GetParam()) << "a feed ad only outside audit mode";
    EXPECT_FALSE(sure->interactable);
    EXPECT_TRUE(sure->GetComponent<engine::Image>()->grey);
    EXPECT_FALSE(close->ActiveSelf());

    // A frame runs after the click so that a wrongly accepted one would have had time to close the
    // window.
    scene.game->Events().Click(sure->Object());  // locked: nothing happens
    scene.Frames(1);
    EXPECT_EQ(manager->CurrentUI()->Object().Name(), TipsPage::kName);

    // One frame of the delay has already passed above, so the wait in all is a frame longer than
    // DelayFrames gives.
    scene.Frames(DelayFrames());
    EXPECT_TRUE(sure->interactable);
    EXPECT_FALSE(sure->GetComponent<engine::Image>()->grey);
    EXPECT_FALSE(scene.Get<engine::Text>("UI/ui_tipsView/Panel/SureBtn/Label").grey);
    EXPECT_TRUE(close->ActiveSelf());

    // The same click now closes the window; with no other entry on the stack nothing is restored,
    // and ShowingUI turns false.
    scene.game->Events().Click(sure->Object());
    scene.Frames(1);
    EXPECT_EQ(manager->CurrentUI(), nullptr);
    EXPECT_FALSE(manager->ShowingUI());
}

TEST_P(TipsPageTest, TheCloseButtonAlsoClosesAndALiteralMessageIsShown) {
    manager->ShowUI(TipsPage::kName, {"文字"});
    EXPECT_EQ(scene.Get<engine::Text>("UI/ui_tipsView/Panel/DesLabel").text, "文字");
    // The close button stays inactive until the delay is over, so the click has to come after the
    // wait.
    scene.Frames(DelayFrames());
    scene.game->Events().Click(*close);
    scene.Frames(1);
    EXPECT_EQ(manager->CurrentUI(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AuditOrNot, TipsPageTest, testing::Bool(), test::AuditName);

}  // namespace
}  // namespace zeph::test
