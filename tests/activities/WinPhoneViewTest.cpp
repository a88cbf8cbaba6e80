// The turntable window on the shipped main scene, played as a player would: the day's sign-in
// chips, a free spin that turns the wheel onto the drawn slot and confirms that prize, the video
// turns, the round advance and the delivery form, which stays in the player record only.
#include "RewardScene.h"

#include "activities/winphone/TurntableSpin.h"
#include "activities/winphone/WinPhoneView.h"
#include "config/TableManager.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/WinPhoneData.h"
#include "ui/TipsView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeph::test {
namespace {

// Plays the turntable window through the scene's own objects, found by path under this prefix, and
// compares what is on screen with the player record. Each test first calls OpenTurntable, then
// presses buttons, answers videos and lets game time pass, since the wheel, the confirmation and
// the labels change only as time advances. A spin is followed with SpinToRest, which reads the
// slot from the wheel's angle alone, so that the tests can hold it against the recorded draw and
// the shipped prize table.
constexpr std::string_view kPanel = "UI/ui_winPhone/Panel/";

class WinPhoneViewTest : public RewardScene {
protected:
    // Opens the scene for a new player (`prepare` edits the record first) and the window.
    void OpenTurntable(const std::function<void(PlayerData&)>& prepare = {}) {
        // The edits are made inside OpenScene's callback, so the record already holds them when
        // Show opens the window. The test for an empty function is needed because calling an empty
        // std::function throws.
        OpenScene([&](PlayerData& player) {
            if (prepare) {
                prepare(player);
            }
        });
        Show("ui_winPhone");
    }
    std::string TextAt(std::string_view path) const {
        return Find(std::string(kPanel) + std::string(path)).GetComponent<engine::Text>()->text;
    }
    // A text of the confirmation window.
    std::string RewardText(std::string_view name) const {
        return Find("UI/ui_reward/Panel/" + std::string(name)).GetComponent<engine::Text>()->text;
    }
    // The wheel's clockwise angle.
    float WheelAngle() const {
        // The sign is flipped because localRotation falls as the wheel turns clockwise: -90 reads
        // as 90. The angle is not brought into 0 to 360 here.
        return -Find(std::string(kPanel) + "Wheel").Transform().localRotation;
    }
    // The shipped prize of a round's slot.
    const WinPhoneTurntableRewardsConfig& Prize(int round, int slot) const {
        // A linear search on both round and slot, since slot numbers repeat from round to round.
        // The result refers to a record inside the loaded table, not to a copy.
        for (const auto& record : TableManager::GetTable<WinPhoneTurntableRewardsTbl>()->list) {
            if (record.round == round && record.rewardIndex == slot) {
                return record;
            }
        }
        // With no matching record there is nothing to return a reference to; the exception ends
        // the test as failed.
        throw std::runtime_error("no such prize");
    }
    // Spins through to the confirmation and returns the slot the wheel rests on.
    int SpinToRest() const {
        // The extra tenth of a second goes past the end of the spin, so the angle is read at rest.
        // The glow is checked before the award delay is waited out, and the confirmation is up
        // only after it. A missing glow does not stop the helper, so the slot is still returned.
        Seconds(TurntableSpin::kSeconds + 0.1);
        const int slot = TurntableSpin::SlotAt(WheelAngle());
        EXPECT_TRUE(Find(std::string(kPanel) + "Wheel/Slot" + std::to_string(slot) + "/Occlude")
                        .ActiveSelf())
            << "the slot under the pointer glows";
        Seconds(WinPhoneView::kAwardDelay);
        return slot;
    }
    // Types into a field of the form and moves on, as the player does.
    void Type(std::string_view field, std::string_view text) const {
        // The tap on this field is also what leaves the one before it, and leaving is when the
        // earlier value is checked. Text set without the tap would skip that step.
        auto& object = Find(std::string(kPanel) + "AddressGo/" + std::string(field));
        Tap(object);
        object.GetComponent<engine::InputField>()->OnTextInput(text);
    }
};

TEST_F(WinPhoneViewTest, AFreeSpinTurnsTheWheelOntoThePrizeItConfirms) {
    OpenTurntable();
    // Read right after opening, so that a rewrite during the following half second would show as a
    // difference.
    const std::string signedAt = Player().WinPhoneData->LastSignTime;
    Seconds(0.5);
    ASSERT_EQ(ShownName(), "ui_winPhone") << "opening grants no sign-in chips";
    EXPECT_EQ(Player().WinPhoneData->PhoneChipCount1, 0);
    EXPECT_EQ(Player().WinPhoneData->HasSignCount, 0);
    EXPECT_EQ(Player().WinPhoneData->LastSignTime, signedAt) << "written only when created";
    EXPECT_EQ(TextAt("Progress/Item0/ClipCount"), "0/100");
    EXPECT_EQ(TextAt("TurnCount"), "剩余次数：10");
    EXPECT_EQ(TextAt("TurnBtn/TurnLabel"), "免费抽奖");

    Press("TurnBtn");
    EXPECT_EQ(host->Count("playVideoAd"), 0) << "the first turn of the day is free";
    EXPECT_TRUE(Find(std::string(kPanel) + "Mask").ActiveSelf());
    Seconds(1);
    // Thirty single frames, so the motion is checked step by step and not only by where the wheel
    // ends.
    for (int frame = 0; frame < 30; ++frame) {
        const float before = WheelAngle();
        game->Step(kFrame);
        // Adding 360 before fmod keeps the step right across the wrap: from 359 to 3 is -356, then
        // 4. A wheel turning back by 1 degree gives 359 and fails the upper bound below.
        const float turned = std::fmod(WheelAngle() - before + 360.0f, 360.0f);
        EXPECT_GT(turned, 2.0f) << "the wheel visibly turns clockwise every frame";
        EXPECT_LT(turned, TurntableSpin::kSlotDegrees);
    }
    Press("TurnBtn");  // blocked by the mask: no second spin
    const int slot = SpinToRest();
    // Down from 10 by exactly one, although the button was pressed twice.
    EXPECT_EQ(Player().WinPhoneTurnCount, 9);
    EXPECT_EQ(Stored().WinPhoneTurnCount, 9) << "saved";
    // Asserted, not expected, because the next line reads element 0.
    ASSERT_EQ(Player().WinPhoneData->DrawCountList.size(), 1u);
    EXPECT_EQ(Player().WinPhoneData->DrawCountList[0].Id, slot) << "it rests on the drawn slot";
    ASSERT_EQ(ShownName(), "ui_reward");
    // The slot is drawn, so the expected number is looked up for whichever slot the wheel stopped
    // on.
    EXPECT_EQ(RewardText("Num"), std::to_string(Prize(1, slot).count));
    WaitForButtons();
    Press("SureButton");
    EXPECT_EQ(TextAt("TurnCount"), "剩余次数：9");
    EXPECT_EQ(TextAt("TurnBtn/TurnLabel"), "看视频抽奖");
    EXPECT_FALSE(Find(std::string(kPanel) + "Mask").ActiveSelf());
}

TEST_F(WinPhoneViewTest, LaterTurnsSpinOnlyAfterAWatchedVideo) {
    // One turn left and nine gone, so the free turn is not on offer and the next spin is also the
    // last.
    OpenTurntable([](PlayerData& player) { player.WinPhoneTurnCount = 1; });
    Press("TurnBtn");
    EXPECT_EQ(host->Count("playVideoAd"), 1);
    AnswerVideo(false);
    Seconds(1);
    EXPECT_EQ(Player().WinPhoneTurnCount, 1) << "a failed video spends nothing";
    EXPECT_EQ(Player().WinPhoneData->PlayCount, 0);
    Press("TurnBtn");
    EXPECT_EQ(host->Count("playVideoAd"), 2);
    AnswerVideo(true);
    // The turn is spent once the video is answered, before the wheel has come to rest.
    EXPECT_EQ(Player().WinPhoneTurnCount, 0);
    SpinToRest();
    EXPECT_EQ(ShownName(), "ui_reward");
    WaitForButtons();
    Press("SureButton");
    Press("TurnBtn");
    EXPECT_EQ(host->Count("playVideoAd"), 2) << "no turns left: a tip, no video";
    EXPECT_EQ(TextAt("TurnCount"), "剩余次数：0");
}

TEST_F(WinPhoneViewTest, TheSpinThatEndsARoundConfirmsItsOwnPrizeAndTheWheelShowsTheNextRound) {
    // Every limited prize of round 1 used up but cash: the next spin draws cash, then the pool
    // moves on to round 2.
    OpenTurntable([](PlayerData& player) {
        // Nine turns left means the free one is used, so this spin goes through a video.
        player.WinPhoneTurnCount = 9;
        // Slot 3, the cash, is the one left out; with the other seven at a count of 2 it is the
        // only possible draw.
        for (int slot : {0, 1, 2, 4, 5, 6, 7}) {
            player.WinPhoneData->DrawCountList.push_back({.Id = slot, .Count = 2});
        }
    });
    const WinPhoneTurntableRewardsConfig& cash = Prize(1, 3);
    EXPECT_EQ(TextAt("Wheel/Slot0/ReardName"), "旗舰手机碎片×" + std::to_string(Prize(1, 0).count));
    Press("TurnBtn");
    AnswerVideo(true);
    EXPECT_EQ(SpinToRest(), 3);
    EXPECT_EQ(Player().WinPhoneData->CurrentRound, 2);
    // The closing draw is not found here, as the list starts empty for round 2; the cash chips on
    // the next line show that it was granted.
    EXPECT_TRUE(Player().WinPhoneData->DrawCountList.empty());
    EXPECT_EQ(Player().WinPhoneData->RMBChipCount, cash.count);
    ASSERT_EQ(ShownName(), "ui_reward");
    EXPECT_EQ(RewardText("Num"), std::to_string(cash.count))
        << "the round-1 prize drawn, not the round-2 slot";
    EXPECT_EQ(RewardText("Des"), "获得现金碎片");
    WaitForButtons();
    Press("SureButton");
    // Slot 0 showed the round 1 count before the spin and shows the round 2 count once the prize
    // is confirmed.
    EXPECT_EQ(TextAt("Wheel/Slot0/ReardName"), "旗舰手机碎片×" + std::to_string(Prize(2, 0).count));
    // Chips won in round 1 still count after the round has moved on.
    EXPECT_EQ(TextAt("Progress/Item3/ClipCount"), std::to_string(cash.count) + "/100");
}

TEST_F(WinPhoneViewTest, TheDeliveryFormKeepsCheckedValuesInTheRecordOnly) {
    OpenTurntable();
    Press("Address");
    ASSERT_TRUE(Find(std::string(kPanel) + "AddressGo").ActiveSelf());
    Type("NameInput", "李四");
    Type("PhoneInput", "139-1234");  // refused when the next field is chosen: too short
    Type("AddressInput", "上海市");  // refused: too short
    Press("AddressGo/GetMessageBtn");
    EXPECT_EQ(TipsView::Instance()->TipsText->text, "请输入手机号");
    // The name was valid, yet it is not stored either: a refused save leaves all three entries
    // empty.
    EXPECT_EQ(Player().AddressList, (std::vector<std::string>{"", "", ""}));

    // Thirteen digits are typed and the first eleven stay. Nothing of the refused 139-1234 is left
    // in front of them.
    Type("PhoneInput", "1391234567890");
    EXPECT_EQ(Find(std::string(kPanel) + "AddressGo/PhoneInput")
                  .GetComponent<engine::InputField>()
                  ->Content(),
              "13912345678")
        << "digits only, eleven at most";
    Type("AddressInput", "上海市浦东新区世纪大道一百号");
    Press("AddressGo/GetMessageBtn");
    EXPECT_EQ(TipsView::Instance()->TipsText->text, "保存成功");
    const std::vector<std::string> form{"李四", "13912345678", "上海市浦东新区世纪大道一百号"};
    EXPECT_EQ(Player().AddressList, form);
    EXPECT_EQ(Stored().AddressList, form) << "saved at once";
    // Looks for each of the three values in every log message and every recorded host call, since
    // a delivery address must not leave the player record by either way.
    for (const std::string& value : form) {
        for (const engine::LogEntry& entry : log->Entries()) {
            EXPECT_EQ(entry.message.find(value), std::string::npos) << entry.message;
        }
        for (const std::string& call : host->calls) {
            EXPECT_EQ(call.find(value), std::string::npos) << call;
        }
    }
    Press("AddressGo/AddressCloseBtn");
    EXPECT_FALSE(Find(std::string(kPanel) + "AddressGo").ActiveSelf());
}

}  // namespace
}  // namespace zeph::test
