// The study window and its exchange window on the shipped main scene, over small tables of their
// own: a study counting down on the fixed clock and collected through its pop-up, the daily
// counts, the video before a study, and exchanges paid only when their pop-up grants.
#include "RewardScene.h"

#include "activities/study/BookItem.h"
#include "activities/study/BookItemStateUnderStudy.h"
#include "config/TableManager.h"
#include "core/Utils.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/BookItemState.h"
#include "player/TechonologyData.h"
#include "tests/support/CaseName.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zeph::test {
namespace {

// Study 1: 60 s for 50 coins, three a day. Study 2: 30 s for 5 energy after a video, no count.
// Study 3: 10 s for a gift box, no count.
constexpr std::string_view kStudies = R"([
  {"TechID":1,"Desc":"速读","IconName":"icon_study_1","PerNeedTime":60,"AwardType":1,
   "AwardCount":50.7,"LookAdvertising":0,"WatchCount":3,"ResourcesPicture":"icon_redpocket"},
  {"TechID":2,"Desc":"冥想","IconName":"icon_study_2","PerNeedTime":30,"AwardType":2,
   "AwardCount":5.0,"LookAdvertising":1,"WatchCount":0,"ResourcesPicture":"icon_energy"},
  {"TechID":3,"Desc":"推演","IconName":"icon_study_3","PerNeedTime":10,"AwardType":3,
   "AwardCount":1.0,"LookAdvertising":0,"WatchCount":0,"ResourcesPicture":"icon_box"}
])";
// Exchange 1: 10 energy for 100 coins, two a day. Exchange 2: a gift box for 50 coins.
// Exchange 3: 30 coins after a video, once a day.
constexpr std::string_view kExchanges = R"([
  {"TechID":1,"Desc":"体力x10","IconName":"icon_shop_1","PerNeedTime":100,"AwardType":2,
   "AwardCount":10.0,"LookAdvertising":0,"WatchCount":2},
  {"TechID":2,"Desc":"礼盒x1","IconName":"icon_shop_5","PerNeedTime":50,"AwardType":3,
   "AwardCount":1.0,"LookAdvertising":0,"WatchCount":0},
  {"TechID":3,"Desc":"看视频得30金币","IconName":"icon_shop_9","PerNeedTime":0,"AwardType":4,
   "AwardCount":30.0,"LookAdvertising":1,"WatchCount":1}
])";

class StudyWindowTest : public RewardScene {
protected:
    // The base set-up runs first, then the small tables replace "Technology" and "Shop". Each case
    // opens the scene afterwards, so the windows build their rows from these tables.
    void SetUp() override {
        RewardScene::SetUp();
        TableManager::RefreshTbl("Technology", kStudies);
        TableManager::RefreshTbl("Shop", kExchanges);
    }

    // Opens the study or the exchange window and waits for its rows.
    void ShowList(std::string_view name) const {
        Show(name);
        Seconds(0.2);
    }
    // The object of a study row ("Wait", "Under"...), or the row itself for "".
    engine::GameObject& Study(int id, std::string_view part = "") const {
        // Rows are found by name, BookItem plus the number, and the cases use the TechID values 1
        // to 3 of kStudies. An empty part gives the row itself, without a trailing slash in the
        // path.
        std::string path = "UI/ui_technology/Panel/List/Content/BookItem" + std::to_string(id);
        return Find(part.empty() ? path : path + "/" + std::string(part));
    }
    // The state a study row shows.
    BookItemState StateOf(int id) const { return Study(id).GetComponent<BookItem>()->State(); }
    // The text of a label below the shown window's panel.
    std::string TextAt(std::string_view path) const {
        // The path follows the window in front, so the same call reads another window once a
        // pop-up opens. Callers check ShownName first where it matters.
        return Find("UI/" + ShownName() + "/Panel/" + std::string(path))
            .GetComponent<engine::Text>()
            ->text;
    }
    // The study's time left as shown.
    std::string TimeLeft(int id) const {
        return Study(id, "Under/residueTime").GetComponent<engine::Text>()->text;
    }
    // The tip shown last.
    static std::string Tip() { return TipsView::Instance()->TipsText->text; }
    // The stored entry of an item.
    TechonologyItemData StoredEntry(StudyTable table, int id) const {
        // Returns a copy, so a value kept from here stays as it was when read, even after the
        // study moves on.
        return Stored().TechData->GetData(table, id);
    }
    // The live entry of an item.
    TechonologyItemData& Entry(StudyTable table, int id) const {
        // Returns a reference into the live player, so it shows changes not yet stored.
        return Player().TechData->GetData(table, id);
    }
};

// The time left is the study's seconds plus one, minus the time since the start, with the fraction
// dropped and the result held between 0 and 61. Half a second in, 61 - 0.5 = 60.5 gives 60; after
// 60 s it gives 1; after 61 s it gives 0. The extra second is there because the first tick comes
// at the very start and takes one off at once.
TEST(StudyCountdownTest, TheTimeLeftComesFromTheStoredStartAndNeverGoesOutsideTheStudy) {
    struct Case {
        const char* name;
        double start;
        double now;
        std::int32_t residue;
    };
    // The quarter second is exact in a double, and so are the sums with 0.5, 60 and 61. The
    // expected whole numbers therefore do not hang on rounding.
    const double t = 1'773'144'000.25;
    // The last rows hold the limits for a record that makes no sense. A start in the future counts
    // as just started (61), one far in the past as over (0). With 1e300 the difference is far
    // outside a 32-bit integer, so it has to be limited before it is narrowed. A NaN fails every
    // ordered comparison, so it needs an outcome of its own: 0, which lets the player collect
    // instead of waiting forever.
    const Case cases[] = {
        {"just started", t, t, 61},
        {"half a second in", t, t + 0.5, 60},
        {"one second left to tick", t, t + 60, 1},
        {"over", t, t + 61, 0},
        {"long over", t, t + 100'000, 0},
        {"the clock was set back", t + 5'000, t, 61},
        {"a start far in the past", -1e300, t, 0},
        {"a start far in the future", 1e300, t, 61},
        {"an unreadable start", std::nan(""), t, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BookItemStateUnderStudy::Residue(60, c.start, c.now), c.residue) << c.name;
    }
}

// Follows one study from the press to the paid reward. The checks go between the row's state, the
// label and the stored entry, because the three must change together: a study has to survive a
// closed game from its stored state and start alone.
TEST_F(StudyWindowTest, AStudyOfSixtySecondsIsCollectableOnItsSixtyFirstTick) {
    OpenScene();
    ShowList("ui_technology");
    EXPECT_EQ(Study(1).Find("desc")->GetComponent<engine::Text>()->text, "速读");
    EXPECT_EQ(Study(1).Find("totalTime")->GetComponent<engine::Text>()->text, "1分钟");
    // The table's AwardCount is 50.7. The label drops the fraction, and the payment at the end is
    // 50 as well, so the player receives what was shown.
    EXPECT_EQ(Study(1).Find("earningValue")->GetComponent<engine::Text>()->text, "50");
    EXPECT_EQ(Study(1).Find("studyCount")->GetComponent<engine::Text>()->text, "今日剩余3/3次");

    Press("List/Content/BookItem1/Wait/StudyBtn");
    EXPECT_EQ(StateOf(1), BookItemState::UnderStudy);
    EXPECT_EQ(TimeLeft(1), "1分钟");  // 60 at once
    EXPECT_EQ(Study(1).Find("studyCount")->GetComponent<engine::Text>()->text, "今日剩余2/3次");
    // A copy from just after the press. It shows that state, count and start time are all stored
    // when the study begins, not when it is collected.
    const TechonologyItemData started = StoredEntry(StudyTable::Technology, 1);
    EXPECT_EQ(started.StudyState, static_cast<std::int32_t>(BookItemState::UnderStudy));
    // The day's count goes up at the start. Collecting does not count again, which is why the
    // label still reads 2/3 after the reward is taken.
    EXPECT_EQ(started.TodayCurrentStudyCount, 1);
    EXPECT_EQ(started.LastTotalSeconds, Utils::GetNowGreenwichTotalSeconds());

    // The extra half second puts this and the later checks between two ticks, so none depends on
    // which side of a tick it falls. The label shows 60 - 29 = 31 and the slider the part done, 29
    // / 60.
    Seconds(29.5);  // 29 ticks after the first, at 1 s ... 29 s
    EXPECT_EQ(TimeLeft(1), "31秒");
    EXPECT_NEAR(Study(1, "Under/Progress").GetComponent<engine::Slider>()->Value(), 29.0 / 60,
                1e-6);
    // Now 59.5 s after the start: the label has gone down 59 times from 60. One second left is
    // still under study, so the reward must not open yet.
    Seconds(30);  // the 60th tick, at 59 s
    EXPECT_EQ(TimeLeft(1), "1秒");
    EXPECT_EQ(StateOf(1), BookItemState::UnderStudy);
    // The tick at 60 s finds 61 - 60 = 1 and lowers it to 0, which finishes the study. A full 60
    // seconds have passed, no less, in spite of the tick at the start.
    Seconds(1);  // the 61st tick, 60 seconds after the start
    EXPECT_EQ(StateOf(1), BookItemState::CanReward);
    EXPECT_TRUE(Study(1, "Reward").ActiveSelf());
    EXPECT_FALSE(Study(1, "Under").ActiveSelf());
    // The finished state is stored by the tick itself, with no press from the player.
    EXPECT_EQ(StoredEntry(StudyTable::Technology, 1).StudyState,
              static_cast<std::int32_t>(BookItemState::CanReward));

    // Closing the pop-up grants nothing and leaves the reward to collect.
    const std::int64_t money = Player().Money;
    Press("List/Content/BookItem1/Reward/CanReward");
    ASSERT_EQ(ShownName(), "ui_getmoney");
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(ShownName(), "ui_technology");
    EXPECT_EQ(Player().Money, money);
    Seconds(3);  // the state is shown again from the record
    EXPECT_EQ(StateOf(1), BookItemState::CanReward);

    Press("List/Content/BookItem1/Reward/CanReward");
    WaitForButtons();
    Press("SmallGetBtn");
    EXPECT_EQ(ShownName(), "ui_reward");
    EXPECT_EQ(Stored().Money, money + 50);
    // The entry is already back to waiting while the reward window is still open. The change
    // belongs to the grant, so leaving the game at this point could not pay the same study twice.
    EXPECT_EQ(StoredEntry(StudyTable::Technology, 1).StudyState,
              static_cast<std::int32_t>(BookItemState::WaitStudy));
    WaitForButtons();
    Press("SureButton");
    EXPECT_EQ(ShownName(), "ui_technology");
    Seconds(0.2);
    EXPECT_EQ(StateOf(1), BookItemState::WaitStudy);
    EXPECT_EQ(Study(1).Find("studyCount")->GetComponent<engine::Text>()->text, "今日剩余2/3次");
}

// WatchCount limits the studies started in a day, and these cases stand on both sides of the
// limit. With 2 of 3 used, a press starts and makes it 3; with 3 of 3 it is refused with a tip and
// stays 3. A WatchCount of 0 means no limit: the label is hidden, and a count of 50 stays 50
// because such starts are not counted.
TEST_F(StudyWindowTest, TheDailyCountAllowsExactlyItsNumberOfStudies) {
    struct Case {
        const char* name;
        int id;
        int countBefore;
        bool starts;
        int countAfter;
        bool countShown;
    };
    const Case cases[] = {
        {"the last study of the day", 1, 2, true, 3, true},
        {"the fourth study of three", 1, 3, false, 3, true},
        {"a study without a daily count", 3, 50, true, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenScene([&c](PlayerData& player) {
            TechonologyItemData& entry = player.TechData->GetData(StudyTable::Technology, c.id);
            // The values are id, state, today's count, start time and table. State 0 and start 0
            // describe a study not begun, so the row offers its StudyBtn.
            entry = {c.id, 0, c.countBefore, 0, StudyTable::Technology};
        });
        ShowList("ui_technology");
        EXPECT_EQ(Study(c.id, "studyCount").ActiveSelf(), c.countShown);

        Press("List/Content/BookItem" + std::to_string(c.id) + "/Wait/StudyBtn");

        EXPECT_EQ(StateOf(c.id), c.starts ? BookItemState::UnderStudy : BookItemState::WaitStudy);
        EXPECT_EQ(StoredEntry(StudyTable::Technology, c.id).TodayCurrentStudyCount, c.countAfter);
        // The tip must be on screen and carry the right words exactly when the start was refused.
        // The text alone would also match words left over from an earlier tip.
        EXPECT_EQ(TipsView::Instance()->Showing() && Tip() == "今日次数已用完", !c.starts);
        // Without this wait, the tip of the refused case could still be showing when the next case
        // checks that there is none.
        Seconds(2);  // the tip goes
    }
}

// Study 2 has LookAdvertising set, so the press asks for a video and the start hangs on its
// answer. Study 1, without it, shows no video icon.
TEST_F(StudyWindowTest, AStudyThatAsksForAVideoStartsOnlyWhenTheVideoWasWatched) {
    OpenScene();
    ShowList("ui_technology");
    EXPECT_TRUE(Study(2, "Wait/StudyBtn/ADIcon").ActiveSelf());
    EXPECT_FALSE(Study(1, "Wait/StudyBtn/ADIcon").ActiveSelf());

    Press("List/Content/BookItem2/Wait/StudyBtn");
    ASSERT_TRUE(SDKManager::Instance()->VideoPending());
    EXPECT_EQ(SDKManager::Instance()->PendingAdType(), AdType::Technology);
    // An unwatched video must leave no trace: the row still waits and the stored start time stays
    // 0. The same button can then be pressed again.
    AnswerVideo(false);
    EXPECT_EQ(StateOf(2), BookItemState::WaitStudy);
    EXPECT_EQ(StoredEntry(StudyTable::Technology, 2).LastTotalSeconds, 0);

    Press("List/Content/BookItem2/Wait/StudyBtn");
    AnswerVideo(true);
    EXPECT_EQ(StateOf(2), BookItemState::UnderStudy);
    // The countdown begins with the answer to the video: 30 + 1, lowered to 30 by the first tick.
    EXPECT_EQ(TimeLeft(2), "30秒");
    EXPECT_EQ(StoredEntry(StudyTable::Technology, 2).StudyState,
              static_cast<std::int32_t>(BookItemState::UnderStudy));
}

TEST_F(StudyWindowTest, AStudyWhoseTimeRanOutMeanwhileShowsFinishedAtOnce) {
    // Both entries are seeded as under study with start times in the past, as if the game had been
    // closed meanwhile. Study 1 began 1000 s ago and needs 60, so 61 - 1000 is held at 0.
    OpenScene([](PlayerData& player) {
        const double now = Utils::GetNowGreenwichTotalSeconds();
        const auto under = static_cast<std::int32_t>(BookItemState::UnderStudy);
        player.TechData->GetData(StudyTable::Technology, 1) = {1, under, 1, now - 1000,
                                                               StudyTable::Technology};
        player.TechData->GetData(StudyTable::Technology, 3) = {3, under, 0, now - 10,
                                                               StudyTable::Technology};
    });
    ShowList("ui_technology");
    // Long over, and exactly over at the first tick (10 s + 1 - 10 s = 1, lowered to 0).
    for (int id : {1, 3}) {
        EXPECT_EQ(StateOf(id), BookItemState::CanReward) << id;
        EXPECT_TRUE(Study(id, "Reward").ActiveSelf()) << id;
        EXPECT_FALSE(Study(id, "Under").ActiveSelf()) << id;
    }
    // Further seconds must not move a finished row on or back; it waits for the player to collect.
    Seconds(3);
    EXPECT_EQ(StateOf(1), BookItemState::CanReward);
    // Showing the list is enough to turn the stored state from under study to collectable.
    EXPECT_EQ(StoredEntry(StudyTable::Technology, 1).StudyState,
              static_cast<std::int32_t>(BookItemState::CanReward));
}

TEST_F(StudyWindowTest, AnExchangeIsPaidOnlyWhenItsPopUpGrants) {
    // One coin short of the first exchange's price of 100, so the press below must end in the tip
    // and open no pop-up.
    OpenScene([](PlayerData& player) { player.Money = 99; });
    ShowList("ui_technology");
    Press("ExchangeTab");
    ASSERT_EQ(ShownName(), "ui_shop");
    Seconds(0.2);
    EXPECT_EQ(TextAt("MoneyText"), "99");
    EXPECT_EQ(TextAt("List/Content/TechnologyItem1/BuyButton/Price"), "100");

    Press("List/Content/TechnologyItem1/BuyButton");
    EXPECT_EQ(ShownName(), "ui_shop");
    EXPECT_EQ(Tip(), "金币不足");

    // The live record is raised while the window stays open. The price is compared at the press,
    // and 100 for 100 is enough: the balance may go down to exactly 0.
    Player().Money = 100;
    const std::int32_t energy = Player().Energy;
    Press("List/Content/TechnologyItem1/BuyButton");
    ASSERT_EQ(ShownName(), "ui_getEnergy");
    // Opening the pop-up takes no coins. Price and reward change hands together in its grant, so
    // closing it needs no refund.
    EXPECT_EQ(Player().Money, 100);
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(ShownName(), "ui_shop");
    EXPECT_EQ(Player().Money, 100);
    EXPECT_EQ(Player().Energy, energy);
    EXPECT_EQ(Entry(StudyTable::Shop, 1).TodayCurrentStudyCount, 0);

    Press("List/Content/TechnologyItem1/BuyButton");
    WaitForButtons();
    Press("FreeSureBtn");
    EXPECT_EQ(ShownName(), "ui_reward");
    // Coins and energy are both read from the stored player, so the two sides of the exchange were
    // saved: 100 - 100 = 0 and 10 more energy.
    EXPECT_EQ(Stored().Money, 0);
    EXPECT_EQ(Stored().Energy, energy + 10);
    EXPECT_EQ(StoredEntry(StudyTable::Shop, 1).TodayCurrentStudyCount, 0)
        << "an energy exchange is not counted";
    WaitForButtons();
    Press("SureButton");
    ASSERT_EQ(ShownName(), "ui_shop");
    EXPECT_EQ(TextAt("MoneyText"), "0");
    Press("StudyTab");
    EXPECT_EQ(ShownName(), "ui_technology");
    // The tabs replace the window in front instead of piling up. After going to the exchange and
    // back, one window is on the stack.
    EXPECT_EQ(UIManager::Instance()->Stack().size(), 1u);
}

TEST_F(StudyWindowTest, TheEnergyExchangeIsNotCountedAndItsCountKeepsApartFromTheStudy) {
    OpenScene([](PlayerData& player) {
        player.Money = 1000;
        // Study 1 and exchange 1 share the number 1. Giving only the study a count shows that
        // entries are told apart by table and number together.
        player.TechData->GetData(StudyTable::Technology, 1).TodayCurrentStudyCount = 1;
    });
    ShowList("ui_shop");
    EXPECT_FALSE(Find("UI/ui_shop/Panel/List/Content/TechnologyItem1/studyCount").ActiveSelf())
        << "a daily count limits the video exchange only";
    // Three purchases against a WatchCount of 2: the third would be refused if the count held for
    // energy. Each costs 100, which leaves 1000 - 300 = 700.
    for (int bought = 1; bought <= 3; ++bought) {
        SCOPED_TRACE(bought);
        Press("List/Content/TechnologyItem1/BuyButton");
        ASSERT_EQ(ShownName(), "ui_getEnergy") << "past its table's count of 2";
        WaitForButtons();
        Press("FreeSureBtn");
        WaitForButtons();
        Press("SureButton");
        ASSERT_EQ(ShownName(), "ui_shop");
        Seconds(0.2);
    }
    EXPECT_EQ(Stored().Money, 700);
    EXPECT_EQ(StoredEntry(StudyTable::Shop, 1).TodayCurrentStudyCount, 0);
    EXPECT_EQ(StoredEntry(StudyTable::Technology, 1).TodayCurrentStudyCount, 1);
    // The box exchange also opens its pop-up; its price of 50 is covered by the 700 left.
    Press("List/Content/TechnologyItem2/BuyButton");
    EXPECT_EQ(ShownName(), "ui_getBox");
}

// Order matters here: the day's count goes up when the video was watched, before the coins are
// taken. Taking them pays 30 and must not count a second time, so the stored count is 1 on both
// sides of GetBtn.
TEST_F(StudyWindowTest, TheVideoExchangeCountsEachWatchedVideoAndOffersItsCoins) {
    OpenScene();
    ShowList("ui_shop");
    // A video exchange swaps the coin button for AdBuyButton, so the cases choose the button by
    // the kind of exchange.
    EXPECT_FALSE(Find("UI/ui_shop/Panel/List/Content/TechnologyItem3/BuyButton").ActiveSelf());
    EXPECT_EQ(TextAt("List/Content/TechnologyItem3/studyCount"), "今日剩余1/1次");
    const std::int64_t money = Player().Money;

    Press("List/Content/TechnologyItem3/AdBuyButton");
    ASSERT_TRUE(SDKManager::Instance()->VideoPending());
    EXPECT_EQ(SDKManager::Instance()->PendingAdType(), AdType::Technology);
    AnswerVideo(true);
    ASSERT_EQ(ShownName(), "ui_getAuditMoney");
    EXPECT_EQ(StoredEntry(StudyTable::Shop, 3).TodayCurrentStudyCount, 1) << "the video counts";
    WaitForButtons();
    Press("GetBtn");
    EXPECT_EQ(Stored().Money, money + 30);
    EXPECT_EQ(StoredEntry(StudyTable::Shop, 3).TodayCurrentStudyCount, 1);
    WaitForButtons();
    Press("SureButton");
    ASSERT_EQ(ShownName(), "ui_shop");
    Seconds(0.2);
    EXPECT_EQ(TextAt("List/Content/TechnologyItem3/studyCount"), "今日剩余0/1次");

    // With 0 of 1 left, the press must stop before a video is asked for; otherwise the player
    // would watch one for nothing.
    Press("List/Content/TechnologyItem3/AdBuyButton");
    EXPECT_FALSE(SDKManager::Instance()->VideoPending()) << "the day's one video is used";
    EXPECT_EQ(ShownName(), "ui_shop");
}

// One exchange row (award type and daily count), the exchanges made today, and what a press
// opens: a video, a pop-up, or nothing.
struct ExchangeLimitCase {
    const char* name;   // the case's test name
    int awardType;      // 2 energy, 3 boxes, 4 coins after a video
    int watchCount;     // the row's daily count
    int madeToday;      // exchanges counted today
    const char* opens;  // "video", a window name, or "" for nothing
};

// Takes the windows and helpers of StudyWindowTest. Its set-up loads kExchanges first, and the
// test body then puts a single row in their place.
class ExchangeLimitTest : public StudyWindowTest,
                          public testing::WithParamInterface<ExchangeLimitCase> {};

TEST_P(ExchangeLimitTest, TheDailyCountHoldsForTheVideoExchangeOnlyAndExactly) {
    const ExchangeLimitCase& c = GetParam();
    const bool video = c.awardType == 4;
    // The braces nest as array, row, and key with value, giving one row with TechID 1. It has to
    // be loaded before OpenScene so that the window is built from it. A video row costs nothing,
    // the others cost 10.
    TableManager::RefreshTbl("Shop", engine::Json::array({{{"TechID", 1},
                                                           {"Desc", "x"},
                                                           {"IconName", "icon_shop_1"},
                                                           {"PerNeedTime", video ? 0 : 10},
                                                           {"AwardType", c.awardType},
                                                           {"AwardCount", 5.0},
                                                           {"LookAdvertising", video ? 1 : 0},
                                                           {"WatchCount", c.watchCount}}})
                                         .dump());
    // 100 coins cover the price of 10, so a press that opens nothing can only be due to the daily
    // count.
    OpenScene([&](PlayerData& player) {
        player.Money = 100;
        player.TechData->GetData(StudyTable::Shop, 1).TodayCurrentStudyCount = c.madeToday;
    });
    ShowList("ui_shop");
    Press(video ? "List/Content/TechnologyItem1/AdBuyButton"
                : "List/Content/TechnologyItem1/BuyButton");
    const std::string opens = c.opens;
    EXPECT_EQ(SDKManager::Instance()->VideoPending(), opens == "video");
    // While a video is pending, or when the press is refused, the exchange window stays in front.
    // VideoPending above is what tells those two apart.
    EXPECT_EQ(ShownName(), opens == "video" || opens.empty() ? "ui_shop" : opens);
}

// For coins, the count is compared with the row's limit: 0 of 1 and 1 of 2 ask for a video, 1 of 1
// opens nothing, and a limit of 0 lets even a tenth through. Energy at 2 of 2 and boxes at 5 of 1
// still open, because their WatchCount is not looked at.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExchangeLimitTest,
    testing::Values(
        ExchangeLimitCase{"EnergyNeverLimited", 2, 2, 2, "ui_getEnergy"},  // energy: never limited
        ExchangeLimitCase{"BoxesNeverLimited", 3, 1, 5, "ui_getBox"},      // boxes: never limited
        ExchangeLimitCase{"CoinsFirstToday", 4, 1, 0, "video"},
        ExchangeLimitCase{"CoinsCountReached", 4, 1, 1,
                          ""},  // the count reached: exactly one a day
        ExchangeLimitCase{"CoinsBelowTheCount", 4, 2, 1, "video"},
        ExchangeLimitCase{"CoinsWithNoCount", 4, 0, 9, "video"}),  // no limit
    test::CaseName{});

}  // namespace
}  // namespace zeph::test
