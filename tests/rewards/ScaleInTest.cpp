// Windows open with a short scale-in of their panel.
#include "RewardScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "player/ERewardType.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace zeph::test {

namespace {

class ScaleInTest : public RewardScene {};

}  // namespace

// The panel must sit below 0.9 right after each Show and reach exactly 1 within half a second, so
// the second opening has to drop the full size left by the first.
TEST_F(ScaleInTest, ThePanelGrowsToFullSizeAndStartsSmallAgainOnTheNextOpening) {
    OpenScene();
    Show("ui_reward", {ERewardType::Energy, 5});
    // This reference is read again after CloseUI and the second Show, so the window has to keep
    // the same panel object.
    const engine::RectTransform& panel = Find("UI/ui_reward/Panel").Transform();
    EXPECT_LT(panel.localScale.x, 0.9f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(panel.localScale.x, 1.0f);
    UIManager::Instance()->CloseUI();
    Show("ui_reward", {ERewardType::Energy, 5});
    EXPECT_LT(panel.localScale.x, 0.9f);
}

}  // namespace zeph::test
