// The energy, box, ad-reward and boss windows on the shipped layout: a watched video, a video
// not watched, a free take and closing, each granting what it should exactly once.
#include "RewardScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/ERewardType.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "rewards/RewardView.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zeph::test {

namespace {

// What a window changed for the player.
struct Gain {
    std::int64_t money = 0;  // coins
    int energy = 0;          // energy
    int boxes = 0;           // gift boxes on the grid
    int bossPockets = 0;     // pending boss red pockets
};

// One window, the button pressed, the video's result and what follows.
struct OfferCase {
    const char* name;                      // test name
    const char* window;                    // window opened
    UIArgs args;                           // its arguments (the caller's action is appended)
    bool takesAction;                      // the window takes a caller's action
    const char* button;                    // button pressed
    std::optional<bool> video;             // the video's result, when the button plays one
    Gain gain;                             // what the player gains
    std::optional<ERewardType> confirmed;  // what "ui_reward" then shows (none: not opened)
};

const OfferCase kCases[] = {
    {"FreeEnergy",
     "ui_getEnergy",
     {true, 5},
     true,
     "FreeSureBtn",
     std::nullopt,
     {0, 5, 0, 0},
     ERewardType::Energy},
    {"EnergyVideoWatched",
     "ui_getFreeEnergy",
     {false, 40},
     true,
     "SureBtn",
     true,
     {0, 40, 0, 0},
     ERewardType::Energy},
    {"EnergyVideoNotWatched",
     "ui_getFreeEnergy",
     {false, 40},
     true,
     "SureBtn",
     false,
     {},
     std::nullopt},
    {"EnergyClosed", "ui_getEnergy", {true, 5}, true, "CloseBtn", std::nullopt, {}, std::nullopt},
    {"FreeBoxes",
     "ui_getBox",
     {true, 2},
     true,
     "FreeGetBtn",
     std::nullopt,
     {0, 0, 2, 0},
     ERewardType::Box},
    {"BoxVideoWatched",
     "ui_getBox",
     {false, 2},
     true,
     "AdGetBtn",
     true,
     {0, 0, 2, 0},
     ERewardType::Box},
    {"BoxVideoNotWatched", "ui_getBox", {false, 2}, true, "AdGetBtn", false, {}, std::nullopt},
    {"BoxClosed", "ui_getBox", {false, 2}, true, "CloseBtn", std::nullopt, {}, std::nullopt},
    {"AdRewardWatched",
     "ui_adReward",
     {ERewardType::Energy, 30},
     false,
     "AdSureButton",
     true,
     {0, 30, 0, 0},
     ERewardType::Energy},
    {"AdRewardNotWatched",
     "ui_adReward",
     {ERewardType::Energy, 30},
     false,
     "AdSureButton",
     false,
     {},
     std::nullopt},
    {"AdRewardClosed",
     "ui_adReward",
     {ERewardType::Energy, 30},
     false,
     "CloseBtn",
     std::nullopt,
     {},
     std::nullopt},
    {"BossWatched",
     "ui_getbossmoney",
     {},
     false,
     "GetMoneyButton",
     true,
     {288, 0, 0, -1},
     ERewardType::Money},
    {"BossNotWatched", "ui_getbossmoney", {}, false, "GetMoneyButton", false, {}, std::nullopt},
    {"BossClosed", "ui_getbossmoney", {}, false, "CloseButton", std::nullopt, {}, std::nullopt},
};

class OfferWindowsTest : public RewardScene, public testing::WithParamInterface<OfferCase> {
protected:
    // What the player holds now.
    Gain Holdings() const {
        int boxes = 0;
        for (const PackageItem* cell : PackageItemContainer::Instance().Cells()) {
            boxes += cell->CurrentType == ItemType::Box ? 1 : 0;
        }
        return {Player().Money, Player().Energy, boxes,
                static_cast<int>(Player().BossRedPocketList.size())};
    }
};

}  // namespace

TEST_P(OfferWindowsTest, GrantsOnceWhatTheChoiceEarns) {
    const OfferCase& c = GetParam();
    OpenScene([](PlayerData& player) { player.BossRedPocketList = {288, 150}; });
    const Gain before = Holdings();
    UIArgs args = c.args;
    if (c.takesAction) {
        args.Add(Action("done"));
    }
    Show(c.window, args);
    ASSERT_EQ(ShownName(), c.window);
    WaitForButtons();
    ASSERT_TRUE(Pressable(c.button)) << c.button;
    Press(c.button);
    if (c.video) {
        ASSERT_EQ(host->Count("playVideoAd"), 1);
        AnswerVideo(*c.video);
    }
    const Gain after = Holdings();
    EXPECT_EQ(after.money - before.money, c.gain.money);
    EXPECT_EQ(after.energy - before.energy, c.gain.energy);
    EXPECT_EQ(after.boxes - before.boxes, c.gain.boxes);
    EXPECT_EQ(after.bossPockets - before.bossPockets, c.gain.bossPockets);
    if (c.confirmed) {
        const PlayerData stored = Stored();
        EXPECT_EQ(stored.Money, Player().Money) << "saved";
        EXPECT_EQ(stored.Energy, Player().Energy) << "saved";
        EXPECT_EQ(stored.BossRedPocketList, Player().BossRedPocketList) << "saved";
    }
    if (c.gain.bossPockets < 0) {
        EXPECT_EQ(Player().BossRedPocketList, std::vector<std::int32_t>{150})
            << "the oldest pending amount is the one paid";
    }
    if (c.confirmed) {
        ASSERT_EQ(ShownName(), "ui_reward");
        EXPECT_EQ(static_cast<RewardView*>(Shown())->type, *c.confirmed);
    } else if (c.video) {
        EXPECT_EQ(ShownName(), c.window) << "a video not watched leaves the offer open";
        EXPECT_TRUE(Pressable(c.button));
    } else {
        EXPECT_EQ(ShownName(), "");
    }
    const bool granted = c.confirmed.has_value();
    EXPECT_EQ(actions.size(), c.takesAction && granted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, OfferWindowsTest, testing::ValuesIn(kCases), test::CaseName{});

namespace {

// The player's energy, the kind of energy offer, and the description it shows.
struct EnergyTextCase {
    const char* name;     // the case's test name
    std::int32_t energy;  // the player's energy
    bool free;            // a free offer (else a video offer, as the lucky draw's prize)
    const char* text;     // the description shown
};

class EnergyOfferTextTest : public RewardScene,
                            public testing::WithParamInterface<EnergyTextCase> {};

}  // namespace

TEST_P(EnergyOfferTextTest, TheDescriptionSaysWhatIsTrue) {
    const EnergyTextCase& c = GetParam();
    OpenScene([&](PlayerData& player) { player.Energy = c.energy; });
    Show("ui_getEnergy", {c.free, 5});
    EXPECT_EQ(Find("UI/ui_getEnergy/Panel/Des").GetComponent<engine::Text>()->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Energy, EnergyOfferTextTest,
    testing::Values(EnergyTextCase{"FullVideoOffer", 40, false,
                                   "观看视频领取体力"},  // full: not "short"
                    EnergyTextCase{"VideoOffer", 12, false, "观看视频领取体力"},
                    EnergyTextCase{"EmptyVideoOffer", 0, false, "体力不足，观看视频领取体力"},
                    EnergyTextCase{"FreeOffer", 40, true, "获得体力"}),
    test::CaseName{});

}  // namespace zeph::test
