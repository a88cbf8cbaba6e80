// The demo scene's video button plays a rewarded video of the desktop host and shows a tip.
#include "HostFixture.h"

#include "desktop/DesktopHost.h"
#include "desktop/VideoDemoButton.h"
#include "engine/input/EventSystem.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "player/PlayerData.h"

namespace zeph {
namespace {

// Drives the demo from a click on the scene's own button to the payout, with a DesktopHost
// answering in place of the recording host. The base SetUp has to run first, because loading the
// scene needs its preferences, tables and registered layout types.
class HostDemoTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        DesktopHostSettings settings;
        settings.videoSeconds = 1;
        desktop = std::make_unique<DesktopHost>(game, settings, "");
        LoadScene(*desktop);
    }

    std::unique_ptr<DesktopHost> desktop;
};

TEST_F(HostDemoTest, TheLayoutLoadsWithEveryBindingResolved) {
    engine::LayoutLoader loader(engine::ComponentRegistry::Shared());
    EXPECT_TRUE(loader.CheckFile("host_demo", game)) << testing::PrintToString(loader.Errors());
    EXPECT_NE(game.Scenes().Find("Canvas/Panel/CountButton"), nullptr);  // the demo below it
}

TEST_F(HostDemoTest, TheVideoButtonPlaysAVideoAndShowsATipWhenItPays) {
    engine::GameObject* button = game.Scenes().Find("VideoButton");
    ASSERT_NE(button, nullptr);
    // Read from the loaded component, so the test follows the layout when its wording changes.
    const std::string tip = button->GetComponent<VideoDemoButton>()->rewardTip;
    const int adCount = store->Player().AdConut;
    game.Events().Click(*button);
    game.Step();
    ASSERT_NE(desktop->Showing(DesktopHost::Ad::RewardVideo), nullptr);
    EXPECT_TRUE(MaskShown());
    // Shows that the tip matched after the video comes from the payout and was not already there.
    EXPECT_NE(TipText(), tip);
    // At 60 frames a second, 65 frames cover the one-second video with 5 to spare.
    game.RunFixed(65);
    EXPECT_EQ(desktop->Showing(DesktopHost::Ad::RewardVideo), nullptr);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(TipText(), tip);
    EXPECT_EQ(store->Player().AdConut, adCount + 1);

    // Within the cool-down the button is refused with the seconds left.
    game.Events().Click(*button);
    // The payout came only a few frames ago, so most of the 3-second cool-down set by ADCD
    // remains.
    game.Step();
    EXPECT_EQ(desktop->Showing(DesktopHost::Ad::RewardVideo), nullptr);
    EXPECT_NE(TipText().find("秒后再试"), std::string::npos) << TipText();
}

}  // namespace
}  // namespace zeph
