// The money effects of the main screen and the heroes' shot sound: the rising amount, the small
// and the big red packet, the floating reward icon, and the shot channels following the
// sound-effect switch.
#include "BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/FlyBigRed.h"
#include "battle/FlyRed.h"
#include "battle/JumpMoney.h"
#include "battle/flyReward.h"
#include "engine/audio/AudioChannel.h"
#include "engine/scene/GameObject.h"
#include "host/SDKManager.h"
#include "mainscreen/MainPage.h"
#include "player/PlayerData.h"
#include "ui/AudioManager.h"

namespace zeph::test {

namespace {

// The tests drive the money effects and shot channels of an opened main scene and check the
// outcome after stepping game time. Each one launches an effect through the page or on the effect
// object itself, advances the clock to just before and just after an expected moment, and reads
// positions, activity, callbacks or the player's money. Frames advance only when a test asks for
// them, so checks made straight after a call see what that call did by itself.
class EffectsTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        SetLevels({});
        OpenAtLevel(1);
    }
    // Dereferences the page instance directly, so it is for use only after SetUp has opened the
    // scene.
    static MainPage& Effects() { return *MainPage::Instance(); }
};

}  // namespace

TEST_F(EffectsTest, RisingAmountCutShortPaysTheEarlierOneFirst) {
    const std::int64_t money = Player().Money;
    Effects().ShowJumpMoney(100, EGetMoneyType::Board, true);
    Seconds(0.2);
    EXPECT_EQ(Player().Money, money) << "paid when the rise ends";
    // This launch comes 0.2 s into the first rise. The first 100 is paid inside the call, while
    // the new 50 waits for its own end, giving 100 + 50 = 150 in total.
    Effects().ShowJumpMoney(50, EGetMoneyType::Board, true);
    EXPECT_EQ(Player().Money, money + 100) << "the earlier rise is cut short and paid";
    EXPECT_TRUE(Effects().JumpMoney->Playing());
    Seconds(1.1);
    EXPECT_FALSE(Effects().JumpMoney->Playing());
    EXPECT_FALSE(Effects().JumpMoney->Object().ActiveSelf());
    EXPECT_EQ(Player().Money, money + 150);
    EXPECT_EQ(Stored().Money, money + 150);
    Effects().ShowJumpMoney(30, EGetMoneyType::Enemy, false);
    Seconds(1.1);
    EXPECT_EQ(Player().Money, money + 150) << "a rise without the pay flag only shows";
}

TEST_F(EffectsTest, SmallPacketsLandInHalfASecondAndAreReusedOnceFree) {
    int landed = 0;
    const engine::Vec2 starts[] = {{360, 900}, {100, 100}, {700, 1200}};
    for (engine::Vec2 start : starts) {
        Effects().GenerateFlyRed(start, [&landed] { ++landed; });
    }
    // No frame has run since the first three launches, so none of them can be free and a fourth
    // packet has to be made.
    Effects().GenerateFlyRed({300, 300}, [&landed] { ++landed; });
    EXPECT_EQ(Effects().FlyReds().size(), 4u) << "a fourth while three are busy";
    Seconds(FlyRed::kFlightSeconds - 0.05);
    EXPECT_EQ(landed, 0);
    // The clock goes from 0.05 s before the flight time to 0.05 s after it, so all four landings
    // must fall inside this step.
    Seconds(0.1);
    EXPECT_EQ(landed, 4) << "every flight lasts half a second, whatever its length";
    EXPECT_EQ(Effects().FlyReds()[1]->Transform().Position(), Effects().FlyEndPoint->Position());
    // Landing alone does not free a packet. Waiting the whole playing time again, on top of what
    // has passed, puts all four beyond it.
    Seconds(FlyRed::kPlayingSeconds);
    Effects().GenerateFlyRed({200, 200}, {});
    EXPECT_EQ(Effects().FlyReds().size(), 4u) << "a free packet is reused";
}

TEST_F(EffectsTest, InAuditModeNoPacketFliesAndTheLandingRunsAtOnce) {
    SDKManager::Instance()->SetInAudit(true);
    bool landed = false;
    // No time is advanced before the check, so the callback must run within this call.
    Effects().GenerateFlyRed({360, 900}, [&landed] { landed = true; });
    EXPECT_TRUE(landed);
    EXPECT_TRUE(Effects().FlyReds().empty());
    Effects().ShowFlyRed();
    EXPECT_FALSE(Effects().flyBigRed->Playing()) << "nor does the big packet";
}

TEST_F(EffectsTest, BigPacketCreepsThenLandsAfterAboutOnePointThreeSeconds) {
    FlyBigRed& big = *Effects().flyBigRed;
    bool landed = false;
    big.Init([&landed] { landed = true; });
    EXPECT_EQ(big.Transform().Position(), big.Start->Position());
    Seconds(1.2);
    EXPECT_FALSE(landed);
    // Total time is now 1.2 + 0.15 = 1.35 s; the next wait brings it to 1.65 s, just past the 1.6
    // s at which the packet is free.
    Seconds(0.15);
    EXPECT_TRUE(landed);
    EXPECT_EQ(big.Transform().Position(), big.End->Position());
    EXPECT_TRUE(big.Playing());
    Seconds(0.3);
    EXPECT_FALSE(big.Playing()) << "free 1.6 s after launch";
}

TEST_F(EffectsTest, BigPacketLeavesTheCoinCounterOnceItIsDone) {
    const FlyBigRed& big = *Effects().flyBigRed;
    // The second pass shows that a packet hidden after its first run can be launched again.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Effects().ShowFlyRed();
        EXPECT_TRUE(big.Object().ActiveSelf());
        Seconds(1.4);
        EXPECT_EQ(big.Transform().Position(), big.End->Position()) << "on the counter";
        EXPECT_TRUE(big.Object().ActiveSelf());
        Seconds(0.25);
        EXPECT_FALSE(big.Playing());
        EXPECT_FALSE(big.Object().ActiveSelf()) << "gone, the counter's digits show again";
        Seconds(5);
        EXPECT_FALSE(big.Object().ActiveSelf()) << "and it stays gone";
    }
}

TEST_F(EffectsTest, FloatingIconCirclesItsPathUntilHidden) {
    flyReward& icon = *Effects().FlyReward;
    EXPECT_EQ(icon.CurrentType(), flyReward::state::end);
    // Three points give two segments, the fewest that make the index change and then wrap.
    icon.Points.resize(3);
    icon.ShowFly();
    EXPECT_EQ(icon.Transform().Position(), icon.Points[0]->Position());
    std::vector<int> segments{icon.Index()};
    // Stops at the fourth recorded segment, or after 3600 frames so that an icon that stands still
    // fails the comparison instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && segments.size() < 4; ++frame) {
        game->Step(kFrame);
        if (icon.Index() != segments.back()) {
            segments.push_back(icon.Index());
        }
    }
    EXPECT_EQ(segments, (std::vector<int>{0, 1, 0, 1})) << "0 to 1, 1 to 2, then back to 1";
    icon.Hide();
    EXPECT_FALSE(icon.Object().ActiveSelf());
    EXPECT_EQ(icon.CurrentType(), flyReward::state::end);
}

TEST_F(EffectsTest, ShotChannelsFollowTheSoundEffectSwitch) {
    const auto& channels = Battle().ShotChannels();
    // Stops here on a wrong count, because the loops below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(channels.size(), static_cast<size_t>(BattleManager::kShotChannels));
    for (const auto& channel : channels) {
        EXPECT_EQ(channel->Volume(), BattleManager::kShotVolume);
        EXPECT_NE(channel->Clip(), nullptr);
    }
    AudioManager::Instance()->ChangeSoundEffectStates(false);
    for (const auto& channel : channels) {
        EXPECT_EQ(channel->Volume(), 0);
    }
    AudioManager::Instance()->ChangeSoundEffectStates(true);
    for (const auto& channel : channels) {
        EXPECT_EQ(channel->Volume(), BattleManager::kShotVolume);
    }
}

}  // namespace zeph::test
