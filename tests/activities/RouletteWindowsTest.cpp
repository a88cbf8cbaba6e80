// The roulette and the lucky draw on the shipped main scene: a spin turns the wheel onto the drawn
// slot under the pointer while the input block holds, each prize is paid only when its pop-up
// grants it, the video draws start only when the video pays, and the lucky draw's icons come back
// to where they stood.
#include "RewardScene.h"

#include "activities/roulette/LuckDrawView.h"
#include "activities/roulette/RouletteDraw.h"
#include "activities/roulette/RouletteView.h"
#include "config/TableManager.h"
#include "config/tables/RouletteTbl.h"
#include "config/tables/TaskTbl.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/ETaskType.h"
#include "player/PackageData.h"
#include "player/RouletteData.h"
#include "player/TaskData.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zeph::test {
namespace {

// Every path helper starts from the window shown at the moment of the call, so the same path means
// another object once a pop-up opens. The windows share one stored draw count, which is what the
// tests follow from the press to the prize.
class RouletteWindowsTest : public RewardScene {
protected:
    // The shipped wheel with only `slot` weighted, its prize changed to this kind and count.
    static void OnlyPrize(int slot, int type, int count, int ad = 0) {
        // A copy is edited and loaded back as JSON, so names, icons and the other prizes stay as
        // loaded. With weight 1 on one slot and 0 on the rest, the total is 1 and the draw is
        // certain without a seed. The table must already be loaded, so the tests call this after
        // OpenScene.
        std::vector<RouletteConfig> rows = TableManager::GetTable<RouletteTbl>()->list;
        for (RouletteConfig& row : rows) {
            row.weight = row.index == slot ? 1 : 0;
            if (row.index == slot) {
                row.rewardType = type;
                row.count = count;
                row.ad = ad;
            }
        }
        TableManager::RefreshTbl("Roulette", engine::Json(rows).dump());
    }
    // The object at a path below the shown window's panel.
    engine::GameObject& InWindow(std::string_view path) const {
        return Find("UI/" + ShownName() + "/Panel/" + std::string(path));
    }
    // The text of a label below the shown window's panel.
    std::string TextAt(std::string_view path) const {
        return InWindow(path).GetComponent<engine::Text>()->text;
    }
    // The count of the roulette task of the task table.
    std::int64_t RouletteTaskCount() const {
        // The first row of the roulette kind decides, so the count belongs to one task even if the
        // table holds several.
        for (const TaskConfig& row : TableManager::GetTable<TaskTbl>()->list) {
            if (row.taskType == static_cast<int>(ETaskType::Roulette)) {
                return Player().TaskData->GetTask(row.taskId).Count;
            }
        }
        // ADD_FAILURE is used because googletest's fatal assertions need a function that returns
        // void. The test goes on with a count of 0 but is marked failed.
        ADD_FAILURE() << "no roulette task in the shipped table";
        return 0;
    }
    // The gift boxes on the grid.
    int Boxes() const {
        // This counts grid cells, not prize amounts.
        return static_cast<int>(std::count_if(
            Player().ItemDatas.begin(), Player().ItemDatas.end(),
            [](const PackageData& cell) { return cell.itemData.ItemType == ItemType::Box; }));
    }
    // Runs the roulette's spin to its end; the wheel's angle of every frame.
    std::vector<float> RunSpin() const {
        // The view is taken before the loop because the shown window changes to the pop-up when
        // the spin ends. If another window is shown the cast gives null, and the result is an
        // empty list, which callers can assert on. The limit of 1200 frames keeps a spin that
        // never finishes from hanging the test.
        auto* view = dynamic_cast<RouletteView*>(Shown());
        std::vector<float> angles;
        for (int frame = 0; view && view->Drawing() && frame < 60 * 20; ++frame) {
            game->Step(kFrame);
            angles.push_back(view->Table->Transform().localRotation);
        }
        return angles;
    }
};

TEST_F(RouletteWindowsTest, ASpinTurnsTheWheelOntoTheDrawnSlotWhileInputIsBlocked) {
    OpenScene();
    // Slot 5 is far enough from slot 0 that a wheel left at its starting angle could not pass the
    // angle checks below.
    OnlyPrize(5, 3, 2);
    Show("ui_roulette");
    EXPECT_EQ(TextAt("LeaveCount"), "剩余次数：5");
    EXPECT_EQ(TextAt("Table/Item5/RewardName"), "礼盒x2");
    EXPECT_FALSE(InWindow("BigMask").ActiveSelf());
    const std::int64_t tasks = RouletteTaskCount();
    const int boxes = Boxes();

    Press("Go");
    EXPECT_TRUE(InWindow("BigMask").ActiveSelf());
    EXPECT_EQ(TextAt("LeaveCount"), "剩余次数：4");
    EXPECT_EQ(Stored().RouletteData->TodayCount, 1) << "counted and saved before the prize";
    // One second in, the wheel is still turning, so the presses and the back key below meet the
    // input block in the middle of a spin.
    Seconds(1);
    Press("Go");
    Press("BackBtn");
    UIManager::Instance()->OnBack();
    EXPECT_EQ(ShownName(), "ui_roulette") << "neither the buttons nor the back key act";
    EXPECT_EQ(Player().RouletteData->TodayCount, 1);

    auto& view = dynamic_cast<RouletteView&>(*Shown());
    std::vector<float> angles;
    // The loop ends at the Stop state rather than at the end of the draw. That leaves the test in
    // the pause between the wheel coming to rest and the pop-up opening, which RunSpin would run
    // straight through.
    while (view.Spin().CurrentState() != RouletteView::State::Stop && angles.size() < 1200) {
        game->Step(kFrame);
        angles.push_back(view.Table->Transform().localRotation);
    }
    ASSERT_FALSE(angles.empty());
    // The last frame is left out of the order check; the next line checks it by its exact angle.
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end() - 1)) << "always forwards";
    // A slot covers 45 degrees, so slot 5 lies at 225, and five full turns add 1800: the wheel
    // ends at 2025.
    EXPECT_FLOAT_EQ(angles.back(), 5 * 45 + 1800);
    EXPECT_EQ(ShownName(), "ui_roulette") << "the wheel rests on the slot before the prize";
    EXPECT_TRUE(InWindow("BigMask").ActiveSelf());
    // This runs the rest of the draw, from the resting wheel to the pop-up. The angles are not
    // needed here. From now on the shown window is the pop-up, so the item below is looked up by
    // its full path and not through InWindow.
    RunSpin();
    // The slot under the pointer is the drawn one: its item stands upright.
    const float upright =
        std::fmod(Find("UI/ui_roulette/Panel/Table/Item5").Transform().WorldRotation(), 360.0f);
    EXPECT_NEAR(upright, 0, 1e-3);
    EXPECT_EQ(ShownName(), "ui_getBox");
    EXPECT_EQ(RouletteTaskCount(), tasks + 1) << "the result counts at once";

    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(ShownName(), "ui_roulette");
    EXPECT_EQ(Boxes(), boxes) << "closing the offer pays nothing";
    EXPECT_FALSE(InWindow("BigMask").ActiveSelf());
    EXPECT_FLOAT_EQ(std::fmod(view.Table->Transform().localRotation, 360.0f), 225)
        << "back in the window, the wheel still shows the drawn slot";

    // The next spin starts where the wheel rests: slot 0 from slot 5 turns 1575 degrees.
    OnlyPrize(0, 1, 10);
    // The wheel rests at 2025, which is 225 within one turn. The new spin ends at 0 * 45 + 1800 =
    // 1800, so it covers 1800 - 225 = 1575 degrees. The end angle depends on the slot alone, and
    // the distance shrinks by the angle the wheel rested at.
    const float rest = std::fmod(angles.back(), 360.0f);
    Press("Go");
    const std::vector<float> next = RunSpin();
    ASSERT_FALSE(next.empty());
    EXPECT_FLOAT_EQ(next.back() - rest, 1575);
    EXPECT_EQ(ShownName(), "ui_getEnergy");
}

// A prize kind, its pop-up and the button that takes it.
struct PrizeCase {
    int type;            // the prize's kind
    int count;           // its amount
    const char* window;  // its pop-up ("" for none)
    const char* take;    // the pop-up's take button
    bool audit;          // drawn in audit mode
};

// Each case runs the same path twice, closing the first offer and taking the second, so that one
// fixture shows both that closing pays nothing and that taking pays the exact amount.
class LuckDrawPrizeTest : public RouletteWindowsTest,
                          public testing::WithParamInterface<PrizeCase> {
protected:
    // What the player holds of the prize's kind.
    std::int64_t Held() const {
        // Kinds 2 and 4 both pay into Money, so the default covers them. The unknown kind 9 also
        // lands here, but its case returns before the amount is compared.
        switch (GetParam().type) {
            case 1:
                return Player().Energy;
            case 3:
                return Boxes();
            default:
                return Player().Money;
        }
    }
    // One lucky draw run to its end.
    void Draw() const {
        // The icons' movement lasts 0.6 seconds, so 0.7 runs past its end and the pop-up, if the
        // prize has one, is open on return.
        Press("GetBtn");
        Seconds(0.7);
    }
};

TEST_P(LuckDrawPrizeTest, ThePrizeIsPaidOnlyWhenItsPopUpGrantsIt) {
    const PrizeCase& c = GetParam();
    // Audit mode is set while the scene is being opened, before the window is shown and the prize
    // drawn.
    OpenScene([&c](PlayerData&) { SDKManager::Instance()->SetInAudit(c.audit); });
    OnlyPrize(2, c.type, c.count);
    Show("ui_luckdraw");
    const std::int64_t held = Held();
    const std::int64_t tasks = RouletteTaskCount();
    const std::int32_t exp = Player().Exp;
    const std::int32_t level = Player().PlayerLevel;

    Draw();
    // An empty window name marks a prize without a pop-up, and then the lucky draw itself must
    // still be in front.
    EXPECT_EQ(ShownName(), c.window[0] ? c.window : "ui_luckdraw");
    EXPECT_EQ(RouletteTaskCount(), tasks + 1);
    // Gaining a level can leave Exp lower or even equal to its old value, so a higher level is
    // accepted as proof as well.
    EXPECT_TRUE(Player().Exp != exp || Player().PlayerLevel > level) << "the draw's experience";
    EXPECT_EQ(Player().RouletteData->TodayCount, 1);
    if (!c.window[0]) {
        EXPECT_EQ(TextAt("Count"), "4") << "a prize of no known kind still redraws the window";
        return;
    }
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(ShownName(), "ui_luckdraw");
    EXPECT_EQ(Held(), held) << "closed: nothing paid";

    // This is the second draw of the period, still before the fourth, which is the first to need a
    // video, so the press starts it directly.
    Draw();
    ASSERT_EQ(ShownName(), c.window);
    WaitForButtons();
    Press(c.take);
    EXPECT_EQ(Held(), held + c.count) << "taken: paid once";
    EXPECT_EQ(ShownName(), "ui_reward");
}

INSTANTIATE_TEST_SUITE_P(Kinds, LuckDrawPrizeTest,
                         testing::Values(PrizeCase{1, 10, "ui_getEnergy", "FreeSureBtn", false},
                                         PrizeCase{2, 50, "ui_getmoney", "SmallGetBtn", false},
                                         PrizeCase{3, 1, "ui_getBox", "FreeGetBtn", false},
                                         PrizeCase{4, 150, "ui_getAuditMoney", "GetBtn", true},
                                         PrizeCase{9, 5, "", "", false}),
                         [](const testing::TestParamInfo<PrizeCase>& p) {
                             // Test names must be unique within the suite, so two cases may not
                             // share a prize kind unless this name changes too.
                             return "Type" + std::to_string(p.param.type);
                         });

TEST_F(RouletteWindowsTest, ASeededLuckyDrawOffersThePrizesOfItsGenerator) {
    OpenScene();
    Show("ui_luckdraw");
    auto* view = dynamic_cast<LuckDrawView*>(Shown());
    ASSERT_NE(view, nullptr);
    // The seed has to be set before the first press. From there the view's generator and the
    // test's own copy each give one prize per round; an extra draw on either side would put all
    // later rounds out of step.
    view->SeedDraws(2026);
    std::mt19937 same(2026);
    // Three rounds stay below the fourth draw, which would wait for a video instead of opening a
    // prize.
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        const RouletteConfig& expected = *TableManager::GetTable<RouletteTbl>()->Random(same);
        Press("GetBtn");
        Seconds(0.7);
        const RouletteDraw::Offer offer = RouletteDraw::MakeOffer(expected);
        ASSERT_EQ(ShownName(), offer.window);
        // The money pop-up names its amount label differently from the others. The check below
        // looks for the number inside the text, since the label may hold more than the bare
        // amount.
        const std::string count = TextAt(offer.window == "ui_getmoney" ? "MoneyCount" : "Count");
        EXPECT_NE(count.find(std::to_string(expected.count)), std::string::npos) << count;
        UIManager::Instance()->CloseUI();
        ASSERT_EQ(ShownName(), "ui_luckdraw");
    }
}

TEST_F(RouletteWindowsTest, TheFourthDrawStartsOnlyWhenItsVideoPays) {
    // With three draws used, the next request is number 4, a video draw.
    OpenScene([](PlayerData& player) { player.RouletteData->TodayCount = 3; });
    OnlyPrize(0, 1, 10);
    Show("ui_roulette");
    EXPECT_TRUE(InWindow("Go/GoVideo").ActiveSelf()) << "the go button shows the film";
    EXPECT_FLOAT_EQ(InWindow("Go/GoText").Transform().LocalPosition().x,
                    RouletteView::kGoTextVideoX);
    UIManager::Instance()->CloseUI();

    // Both windows read the same TodayCount, so the lucky draw meets the same video draw although
    // the roulette was opened first.
    Show("ui_luckdraw");
    auto* view = dynamic_cast<LuckDrawView*>(Shown());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(InWindow("GetBtn/GetVideo").ActiveSelf());
    Press("GetBtn");
    EXPECT_TRUE(SDKManager::Instance()->VideoPending());
    EXPECT_EQ(Player().RouletteData->TodayCount, 3);
    AnswerVideo(false);
    EXPECT_FALSE(view->Drawing());
    EXPECT_EQ(Player().RouletteData->TodayCount, 3) << "an unwatched video draws nothing";

    // The failed video left the count at 3, so this press is again the fourth draw and asks for a
    // new video. The count goes to 4 when that video pays, not when the button is pressed.
    Press("GetBtn");
    AnswerVideo(true);
    EXPECT_TRUE(view->Drawing());
    EXPECT_EQ(Player().RouletteData->TodayCount, 4);
    Seconds(0.7);
    EXPECT_EQ(ShownName(), "ui_getEnergy");

    UIManager::Instance()->CloseUI();
    ASSERT_EQ(ShownName(), "ui_luckdraw");
    EXPECT_FALSE(InWindow("GetBtn/GetVideo").ActiveSelf());
    EXPECT_FALSE(SDKManager::Instance()->VideoPending());
    Press("GetBtn");
    EXPECT_FALSE(SDKManager::Instance()->VideoPending()) << "the fifth draw is free";
    EXPECT_TRUE(view->Drawing());
}

TEST_F(RouletteWindowsTest, WithoutDrawsLeftTheButtonsAreGreyAndARequestOnlyTips) {
    OpenScene([](PlayerData& player) { player.RouletteData->TodayCount = 5; });
    Show("ui_luckdraw");
    EXPECT_EQ(TextAt("Count"), "0");
    EXPECT_FALSE(Pressable("GetBtn"));
    auto* view = dynamic_cast<LuckDrawView*>(Shown());
    ASSERT_NE(view, nullptr);
    // The grey button cannot be pressed, so the handler is called directly to show that it checks
    // the remaining draws itself and does not rely on the button's state.
    view->OnClickGet();
    EXPECT_TRUE(TipsView::Instance()->Showing());
    EXPECT_EQ(TipsView::Instance()->TipsText->text, "抽奖次数已用完，请稍后再来");
    EXPECT_FALSE(view->Drawing());
    EXPECT_EQ(Player().RouletteData->TodayCount, 5);
    UIManager::Instance()->CloseUI();
    Show("ui_roulette");
    EXPECT_FALSE(Pressable("Go"));
}

TEST_F(RouletteWindowsTest, TheLuckyDrawIconsJiggleAndComeBackToWhereTheyStood) {
    OpenScene();
    OnlyPrize(4, 9, 1);  // no pop-up: the window stays in view
    Show("ui_luckdraw");
    // The resting places are read before the press, because they are the base for both the halfway
    // and the final check.
    std::array<engine::Vec2, 4> rest{};
    for (int i = 0; i < 4; ++i) {
        rest[static_cast<std::size_t>(i)] =
            InWindow("GetImage/Icon" + std::to_string(i + 1)).Transform().LocalPosition();
    }
    Press("GetBtn");
    EXPECT_TRUE(InWindow("BigMask").ActiveSelf());
    Seconds(0.3);  // halfway: two of the four steps (and the frame of the press)
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 at =
            InWindow("GetImage/Icon" + std::to_string(i + 1)).Transform().LocalPosition();
        // The path entries are offsets added one after another, so after two steps an icon stands
        // at its rest plus the first two entries. The margin of 5 absorbs the extra frame of the
        // press.
        const engine::Vec2 expected = rest[static_cast<std::size_t>(i)] +
                                      LuckDrawView::kPaths[0][static_cast<std::size_t>(i)] +
                                      LuckDrawView::kPaths[1][static_cast<std::size_t>(i)];
        EXPECT_NEAR(at.x, expected.x, 5) << i;
        EXPECT_NEAR(at.y, expected.y, 5) << i;
    }
    // Together with the 0.3 seconds above this makes 0.7, past the 0.6 of the four steps.
    Seconds(0.4);
    EXPECT_FALSE(InWindow("BigMask").ActiveSelf());
    for (int i = 0; i < 4; ++i) {
        // The return is compared without the margin used halfway, so the icons must not drift from
        // one draw to the next.
        EXPECT_EQ(InWindow("GetImage/Icon" + std::to_string(i + 1)).Transform().LocalPosition(),
                  rest[static_cast<std::size_t>(i)])
            << i;
    }
}

}  // namespace
}  // namespace zeph::test
