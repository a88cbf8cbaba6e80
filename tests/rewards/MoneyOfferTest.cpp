// The money offer "ui_getmoney" on the shipped layout: which offer a type, amount and bag count
// make, what its buttons say and pay, and which caller action runs.
#include "RewardScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/EGetMoneyType.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "rewards/GetMoneyView.h"
#include "rewards/RewardView.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zeph::test {

namespace {

enum class Offer { Plain, Doubled, AdOnly };

// One offer, the button pressed and what it pays.
struct MoneyCase {
    const char* name;           // test name
    EGetMoneyType type;         // source of the offer
    int amount;                 // coins offered
    int bags;                   // red bags on the grid
    Offer offer;                // the offer made
    const char* label;          // text of the shown video button ("" for a plain offer)
    const char* button;         // the button pressed
    std::optional<bool> video;  // the video's result when the button plays one
    int paid;                   // coins received
    const char* action;         // the caller action that runs ("" for none)
};

const MoneyCase kCases[] = {
    {"TaskBelowLimitDoubles", EGetMoneyType::Task, 499, 0, Offer::Doubled, "领取 998",
     "AdDoubleGetBtn", true, 998, "adGet"},
    {"TaskBelowLimitSmallTake", EGetMoneyType::Task, 499, 0, Offer::Doubled, "领取 998",
     "SmallGetBtn", std::nullopt, 499, "get"},
    {"TaskAtLimitIsAdOnly", EGetMoneyType::Task, 500, 0, Offer::AdOnly, "领取 500", "AdGetBtn",
     true, 500, "adGet"},
    {"FailedVideoPaysNothing", EGetMoneyType::Task, 500, 0, Offer::AdOnly, "领取 500", "AdGetBtn",
     false, 0, ""},
    {"BagWithFewBagsIsAdOnly", EGetMoneyType::Board, 30, 2, Offer::AdOnly, "领取 30", "AdGetBtn",
     true, 30, "adGet"},
    {"BagWithThreeBagsIsPlain", EGetMoneyType::Board, 30, 3, Offer::Plain, "", "GetBtn",
     std::nullopt, 30, "get"},
    {"SaleIsPlain", EGetMoneyType::Sell, 200, 0, Offer::Plain, "", "GetBtn", std::nullopt, 200,
     "get"},
    {"CloseRunsOnlyOnClose", EGetMoneyType::Merge, 150, 0, Offer::Doubled, "领取 300", "CloseBtn",
     std::nullopt, 0, "close"},
};

class MoneyOfferTest : public RewardScene, public testing::WithParamInterface<MoneyCase> {};

// The video button a kind of offer shows, or "" for the plain one.
std::string VideoButton(Offer offer) {
    return offer == Offer::Doubled ? "AdDoubleGetBtn" : offer == Offer::AdOnly ? "AdGetBtn" : "";
}

}  // namespace

TEST_P(MoneyOfferTest, OffersLabelsPaysAndRunsTheCallersAction) {
    const MoneyCase& c = GetParam();
    OpenScene();
    for (int i = 0; i < c.bags; ++i) {
        Place(i, ItemType::Bag);
    }
    const std::int64_t before = Player().Money;
    Show("ui_getmoney", {c.amount, c.type, Action("close"), Action("get"), Action("adGet")});
    ASSERT_EQ(ShownName(), "ui_getmoney");
    const auto& view = *static_cast<GetMoneyView*>(Shown());
    EXPECT_EQ(view.AdOnly(), c.offer == Offer::AdOnly);
    EXPECT_EQ(view.Doubled(), c.offer == Offer::Doubled);
    EXPECT_FALSE(Pressable("CloseBtn")) << "the close button waits for the feed ad";
    if (c.offer == Offer::Plain) {
        EXPECT_FALSE(Pressable("GetBtn")) << "the plain take waits for the feed ad";
    } else {
        const std::string video = VideoButton(c.offer);
        EXPECT_EQ(
            Find("UI/ui_getmoney/Panel/" + video + "/Label").GetComponent<engine::Text>()->text,
            c.label);
        EXPECT_FALSE(Find("UI/ui_getmoney/Panel/GetBtn").ActiveSelf());
    }
    WaitForButtons();
    ASSERT_TRUE(Pressable(c.button)) << c.button;
    EXPECT_EQ(Pressable("SmallGetBtn"), c.offer == Offer::Doubled);
    Press(c.button);
    if (c.video) {
        EXPECT_EQ(host->Count("playVideoAd"), 1);
        AnswerVideo(*c.video);
    }
    EXPECT_EQ(Player().Money - before, c.paid);
    EXPECT_EQ(Stored().Money, Player().Money) << "the record is saved after a take";
    EXPECT_EQ(actions,
              c.action[0] ? std::vector<std::string>{c.action} : std::vector<std::string>{});
    if (c.paid > 0) {
        ASSERT_EQ(ShownName(), "ui_reward");
        const auto& confirmation = *static_cast<RewardView*>(Shown());
        EXPECT_EQ(confirmation.type, ERewardType::Money);
        EXPECT_EQ(confirmation.num, c.paid);
        EXPECT_EQ(confirmation.ad, c.video.has_value());
    } else if (c.video) {
        EXPECT_EQ(ShownName(), "ui_getmoney") << "a failed video leaves the offer open";
        EXPECT_TRUE(Pressable(c.button)) << "and its button alive";
    } else {
        EXPECT_EQ(ShownName(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, MoneyOfferTest, testing::ValuesIn(kCases), test::CaseName{});

namespace {

// The pictures of a red envelope.
const std::vector<std::string> kRedEnvelopes{"icon_redpocket", "ui_icon_hb_1", "ui_icon_hb_2",
                                             "icon_flyreward"};

// The red-envelope pictures drawn below an object.
std::vector<std::string> RedEnvelopesIn(const engine::GameObject& root) {
    std::vector<std::string> found;
    for (const engine::Image* image : root.GetComponentsInChildren<engine::Image>()) {
        if (std::find(kRedEnvelopes.begin(), kRedEnvelopes.end(), image->sprite) !=
            kRedEnvelopes.end()) {
            found.push_back(image->Object().Path());
        }
    }
    return found;
}

}  // namespace

// Audit mode shows coins where the game otherwise offers red envelopes: the offer's title and
// picture, and the confirmation after the take.
TEST_F(RewardScene, AMoneyOfferShowsCoinsInAuditModeAndARedEnvelopeOtherwise) {
    struct Case {
        bool audit;
        const char* window;
        EGetMoneyType type;
        const char* title;  // the title shown
        const char* icon;   // the offer's picture
    };
    const Case cases[] = {
        {false, "ui_getmoney", EGetMoneyType::Merge, "红包", "icon_redpocket"},
        {true, "ui_getmoney", EGetMoneyType::Merge, "金币", "icon_coin"},
        {true, "ui_getAuditMoney", EGetMoneyType::Sell, "金币", "icon_coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.audit ? " in audit mode" : ""));
        OpenScene([&c](PlayerData&) { SDKManager::Instance()->SetInAudit(c.audit); });
        Seconds(0.1);
        Show(c.window, {150, c.type});
        ASSERT_EQ(ShownName(), c.window);
        Seconds(0.1);
        const std::string panel = "UI/" + std::string(c.window) + "/Panel/";
        EXPECT_EQ(Find(panel + "Title/Label").GetComponent<engine::Text>()->text, c.title);
        EXPECT_EQ(Find(panel + "MoneyIcon").GetComponent<engine::Image>()->sprite, c.icon);
        if (!c.audit) {
            continue;
        }
        EXPECT_EQ(RedEnvelopesIn(Find("UI/" + std::string(c.window))), std::vector<std::string>{});
        WaitForButtons();
        Press(Pressable("GetBtn") ? "GetBtn" : "SmallGetBtn");
        ASSERT_EQ(ShownName(), "ui_reward");
        EXPECT_EQ(RedEnvelopesIn(Find("UI/ui_reward")), std::vector<std::string>{});
    }
}

}  // namespace zeph::test
