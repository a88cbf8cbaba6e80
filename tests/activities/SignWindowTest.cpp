// The sign-in window on the shipped main scene and tables: signing in through the money offer
// (closed first, then taken), the second press of the day, an energy milestone through its
// pop-up, taken or closed, and the audit look.
#include "RewardScene.h"

#include "activities/sign/SignDayItem.h"
#include "activities/sign/SignView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/SignData.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::test {
namespace {

// Part looks below ui_sign whatever window is in front, while the short names given to Press
// belong to the window shown at that moment. That is why "SignButton" and a pop-up's "CloseBtn"
// can both be pressed by bare name.
class SignWindowTest : public RewardScene {
protected:
    // An object below the sign-in window's panel.
    engine::GameObject& Part(std::string_view path) const {
        return Find("UI/ui_sign/Panel/" + std::string(path));
    }
    // True when a button below the sign-in window's panel is drawn enabled (not grey).
    bool Enabled(std::string_view path) const {
        // Reads only the picture's grey flag. A grey button still takes a press here: the cases
        // press one and expect a tip in answer.
        return !Part(path).GetComponent<engine::Image>()->grey;
    }
};

TEST_F(SignWindowTest, SigningInPaysTheDayOnceAndAClosedOfferLeavesItToSign) {
    OpenScene();
    Show("ui_sign");
    EXPECT_TRUE(Part("Days/Day1/SelectBg").ActiveSelf());
    EXPECT_EQ(Part("Days/Day1/DayReward").GetComponent<engine::Text>()->text, "200");
    ASSERT_TRUE(Enabled("SignButton"));

    // The press only opens the offer. Neither the money nor the signed day may change until a
    // button in the pop-up takes it.
    Press("SignButton");
    ASSERT_EQ(ShownName(), "ui_getmoney");
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(ShownName(), "ui_sign");
    // Closing has to leave the day unsigned and the button lit, otherwise the player would lose
    // the day's reward by declining the pop-up.
    EXPECT_TRUE(Player().SignData->SignTimeList.empty());
    EXPECT_TRUE(Enabled("SignButton"));

    // Read after the closed offer, so the difference checked below belongs to the second offer
    // alone: the 200 that Day1 shows.
    const std::int64_t money = Player().Money;
    Press("SignButton");
    WaitForButtons();
    Press("SmallGetBtn");
    EXPECT_EQ(Player().Money, money + 200);
    // The stored record is checked as well as the live one, so the day must have been saved with
    // the grant. The list holds one date string per signed day.
    EXPECT_EQ(Stored().SignData->SignTimeList, (std::vector<std::string>{"2026-03-10"}));
    // Taking the offer puts the reward window in front, and the sign-in window shows again only
    // after its SureButton. The checks of the day's tick and grey background therefore wait until
    // then.
    ASSERT_EQ(ShownName(), "ui_reward");
    WaitForButtons();
    Press("SureButton");
    ASSERT_EQ(ShownName(), "ui_sign");
    EXPECT_TRUE(Part("Days/Day1/Gou").ActiveSelf());
    EXPECT_FALSE(Part("Days/Day1/SelectBg").ActiveSelf());
    EXPECT_TRUE(Part("Days/Day1/Bg").GetComponent<engine::Image>()->grey);
    EXPECT_FALSE(Enabled("SignButton"));

    // A second press the same day: the tip, no pop-up, nothing paid.
    Press("SignButton");
    EXPECT_EQ(ShownName(), "ui_sign");
    EXPECT_EQ(TipsView::Instance()->TipsText->text, "今天已经签到过了");
    EXPECT_EQ(Player().Money, money + 200);
}

TEST_F(SignWindowTest, AnEnergyMilestoneGivesItsEnergyOnceTakenOrClosed) {
    // Both buttons must give the same result: unlike the money offer, closing this pop-up still
    // grants. The scene is opened anew for each button, so the second run starts with the
    // milestone untaken.
    for (const char* button : {"FreeSureBtn", "CloseBtn"}) {
        SCOPED_TRACE(button);
        OpenScene([](PlayerData& player) {
            // OnlineTime is in seconds: 16 * 60 = 960 is past both marks. With 5 already in the
            // taken list, only the 15 minute milestone is due.
            player.SignData->OnlineTime = 16 * 60;  // the shipped 5 and 15 minute milestones
            player.SignData->OnlineRewardGet = {5};
        });
        Show("ui_sign");
        EXPECT_TRUE(Enabled("OnlineObj/OnlineButton"));
        const std::int32_t energy = Player().Energy;
        Press("OnlineObj/OnlineButton");
        ASSERT_EQ(ShownName(), "ui_getEnergy");
        WaitForButtons();
        Press(button);
        EXPECT_EQ(Player().Energy, energy + 10);
        EXPECT_EQ(Stored().SignData->OnlineRewardGet, (std::vector<std::int32_t>{5, 15}));
        UIManager* windows = UIManager::Instance();
        // Works for either button, however many windows are left above the sign-in window. The
        // CurrentUI test ends the loop once no window is left, so a failure reaches the assertion
        // below instead of looping forever.
        while (ShownName() != "ui_sign" && windows->CurrentUI()) {
            windows->CloseUI();
        }
        ASSERT_EQ(ShownName(), "ui_sign");
        EXPECT_TRUE(Part("OnlineObj/Process/Items/Item2/Gou").ActiveSelf());
        EXPECT_FALSE(Enabled("OnlineObj/OnlineButton"));
        // Pressing the taken milestone's own button opens nothing and leaves the energy at the
        // single +10.
        Press("OnlineObj/Process/OnlineBtn2");
        EXPECT_EQ(ShownName(), "ui_sign") << "taken today";
        EXPECT_EQ(Player().Energy, energy + 10);
    }
}

TEST_F(SignWindowTest, TheOnlineButtonSaysWhenNoMilestoneIsDue) {
    OpenScene([](PlayerData& player) { player.SignData->OnlineTime = 60; });
    Show("ui_sign");
    EXPECT_FALSE(Enabled("OnlineObj/OnlineButton"));
    Press("OnlineObj/OnlineButton");
    EXPECT_EQ(ShownName(), "ui_sign");
    EXPECT_EQ(TipsView::Instance()->TipsText->text, "在线时长不足");
    // The first stretch of the bar, up to the 5 minute mark, is 0.075 of the whole. One minute of
    // five fills 0.2 * 0.075 = 0.015.
    EXPECT_NEAR(Part("OnlineObj/Process/Bar/Fill").GetComponent<engine::Image>()->fillAmount,
                1.0f / 5 * 0.075f, 1e-6);
}

TEST_F(SignWindowTest, AuditModeShowsTheDaysAloneWithTheTablePictures) {
    OpenScene();
    // Audit mode is switched on before the window is shown, so the case sees the look the window
    // takes on opening.
    SDKManager::Instance()->SetInAudit(true);
    Show("ui_sign");
    EXPECT_FALSE(Part("OnlineObj").ActiveSelf());
    const engine::RectTransform& panel = Find("UI/ui_sign/Panel").Transform();
    EXPECT_FLOAT_EQ(panel.Size().y, SignView::kAuditHeight);
    const auto* icon = Part("Days/Day2/Icon").GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite, "icon_energy");
    EXPECT_FLOAT_EQ(icon->Transform().Size().x, SignDayItem::kAuditIconSize);
}

}  // namespace
}  // namespace zeph::test
