// The draw rules of the roulette and the lucky draw over a stored player record, on the frozen
// clock: the draws of a period and the ones that need a video, the count restarting at the start
// hours, each draw counted and saved before its prize, the prize drawn by weight with a seeded
// generator, and the pop-up each kind of prize goes to.
#include "ActivityFixture.h"

#include "activities/roulette/RouletteDraw.h"
#include "config/TableManager.h"
#include "config/tables/RouletteTbl.h"
#include "engine/json/Json.h"
#include "player/EGetMoneyType.h"
#include "player/RouletteData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalItemData.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace zeph {
namespace {

// The wheel of the shipped table's weights; slot 3 never comes up.
const std::vector<int> kWeights{25, 20, 15, 0, 12, 8, 5, 3};

class RouletteDrawTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        SetWheel(kWeights);
    }
    // The tuning: draws per period and the numbers of the video draws (with the fixture's).
    static void SetTuning(int count, std::string_view adDraws) {
        engine::Json rows = engine::Json::array();
        for (const auto& [key, value] :
             std::map<std::string, std::string>{{"CreateEnergyTime", "300"},
                                                {"MaxEnergy", "100"},
                                                {"RouletteCount", std::to_string(count)},
                                                {"RouletteAdCountList", std::string(adDraws)}}) {
            rows.push_back({{"key", key}, {"value", value}, {"desc", ""}});
        }
        TableManager::RefreshTbl("Config", rows.dump());
    }
    // A roulette table of these weights, slot i an energy prize of i + 1.
    static void SetWheel(const std::vector<int>& weights) {
        engine::Json rows = engine::Json::array();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            rows.push_back({{"index", i},
                            {"rewardType", 1},
                            {"count", i + 1},
                            {"rewardName", "x"},
                            {"icon", "icon_energy"},
                            {"weight", weights[i]},
                            {"ad", 0}});
        }
        TableManager::RefreshTbl("Roulette", rows.dump());
    }
};

// The tuning of a period and what each request of the period comes to, one letter a draw:
// N now, V after a video, then X: no draw left.
struct VideoCase {
    const char* name;      // the case's test name
    int count;             // "RouletteCount"
    const char* adDraws;   // "RouletteAdCountList"
    const char* requests;  // what the requests come to, in turn
};

class RouletteVideoDrawTest : public RouletteDrawTest,
                              public testing::WithParamInterface<VideoCase> {};

TEST_P(RouletteVideoDrawTest, EachRequestOfAPeriodIsFreeOrNeedsAVideoUntilNoneIsLeft) {
    SetTuning(GetParam().count, GetParam().adDraws);
    Launch(At(2026, 3, 10, 9));
    RouletteDraw draw(Player());
    std::string seen;
    for (const char expected : std::string(GetParam().requests)) {
        const RouletteDraw::Request request = draw.Check();
        seen += request == RouletteDraw::Request::Now     ? 'N'
                : request == RouletteDraw::Request::Video ? 'V'
                                                          : 'X';
        if (expected == 'X') {
            break;
        }
        ASSERT_NE(draw.Start(nullptr), nullptr);
    }
    EXPECT_EQ(seen, GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(Tuning, RouletteVideoDrawTest,
                         testing::Values(VideoCase{"FiveDraws", 5, "4,7,10", "NNNVNX"},
                                         VideoCase{"TenDraws", 10, "4,7,10", "NNNVNNVNNVX"},
                                         VideoCase{"NoVideoDraw", 3, "", "NNNX"},
                                         VideoCase{"FirstDrawAfterAVideo", 2, "1", "VNX"},
                                         // An unreadable list is the default one (logged).
                                         VideoCase{"UnreadableList", 5, "4,x", "NNNVNX"}),
                         test::CaseName{});

TEST_F(RouletteDrawTest, ADrawIsCountedAndSavedBeforeItsPrizeAndTheCountComesBackAtNoon) {
    SetTuning(5, "4,7,10");
    TableManager::RefreshTbl("SevenGoal", R"([{"day":1,"type":4,"maxProgress":9}])");
    Launch(At(2026, 3, 10, 11, 50));
    RouletteDraw draw(Player());
    for (int i = 0; i < 5; ++i) {
        draw.Start(nullptr);
    }
    PlayerData stored = StoredPlayer();
    EXPECT_EQ(stored.RouletteData->TodayCount, 5) << "saved with each draw";
    const SevenGoalItemData* goal = stored.SevenGoalDatas->GetByDayType(4, 1);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->CurrentProgress, 5) << "each start counts towards the seven-day goal";
    EXPECT_EQ(draw.LeaveCount(), 0);
    EXPECT_EQ(draw.Check(), RouletteDraw::Request::NoCount);

    Launch(At(2026, 3, 10, 12, 0));
    RouletteDraw noon(Player());
    EXPECT_EQ(noon.LeaveCount(), 5);
    EXPECT_EQ(StoredPlayer().RouletteData->TodayCount, 0) << "the restart is saved";
    EXPECT_EQ(StoredPlayer().RouletteData->LastResetHour, 12);

    noon.Start(nullptr);
    Launch(At(2026, 3, 11, 12, 30));
    EXPECT_EQ(RouletteDraw(Player()).LeaveCount(), 5) << "the same period of the next day";
}

TEST_F(RouletteDrawTest, WithoutATableNothingIsDrawnOrCounted) {
    Launch(At(2026, 3, 10, 9));
    TableManager::RefreshTbl("Roulette", "[]");
    RouletteDraw draw(Player());
    EXPECT_EQ(draw.Start(nullptr), nullptr);
    EXPECT_EQ(Player().RouletteData->TodayCount, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no prize to draw"));
}

// The slots `draws` draws of a generator seeded with `seed` give, in order.
std::vector<int> Slots(std::uint32_t seed, int draws) {
    const auto* table = TableManager::GetTable<RouletteTbl>();
    std::mt19937 generator(seed);
    std::vector<int> slots;
    for (int i = 0; i < draws; ++i) {
        slots.push_back(table->Random(generator)->index);
    }
    return slots;
}

TEST_F(RouletteDrawTest, ASeededGeneratorDrawsRepeatablyAndInProportionToTheWeights) {
    Launch(At(2026, 3, 10, 9));
    EXPECT_EQ(Slots(2026, 50), Slots(2026, 50)) << "the same seed, the same prizes";
    EXPECT_NE(Slots(2026, 50), Slots(7, 50));

    constexpr int kDraws = 8800;  // 100 per unit of the total weight 88
    std::map<int, int> drawn;
    for (const int slot : Slots(31, kDraws)) {
        drawn[slot] += 1;
    }
    EXPECT_EQ(drawn.count(3), 0u) << "a slot of weight 0 never comes up";
    for (std::size_t slot = 0; slot < kWeights.size(); ++slot) {
        if (kWeights[slot] == 0) {
            continue;
        }
        const double expected = 100.0 * kWeights[slot];
        EXPECT_NEAR(drawn[static_cast<int>(slot)], expected, 5 * std::sqrt(expected)) << slot;
    }
}

TEST_F(RouletteDrawTest, TheDrawRulesTakeTheSeededPrizeInOrder) {
    SetTuning(10, "");
    Launch(At(2026, 3, 10, 9));
    const std::vector<int> expected = Slots(99, 10);
    RouletteDraw draw(Player());
    std::mt19937 generator(99);
    std::vector<int> slots;
    for (int i = 0; i < 10; ++i) {
        slots.push_back(draw.Start(&generator)->index);
    }
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(Player().RouletteData->TodayCount, 10);
}

TEST(RouletteOfferTest, EachKindOfPrizeGoesToItsPopUp) {
    struct Case {
        int rewardType;      // the prize's kind
        int ad;              // its video flag
        const char* window;  // the pop-up
    };
    for (const Case c : {Case{1, 0, "ui_getEnergy"}, Case{1, 1, "ui_getEnergy"},
                         Case{2, 0, "ui_getmoney"}, Case{3, 0, "ui_getBox"},
                         Case{4, 0, "ui_getAuditMoney"}, Case{0, 0, ""}, Case{9, 0, ""}}) {
        SCOPED_TRACE(c.rewardType);
        RouletteConfig prize;
        prize.rewardType = c.rewardType;
        prize.count = 150;
        prize.ad = c.ad;
        const RouletteDraw::Offer offer = RouletteDraw::MakeOffer(prize);
        EXPECT_EQ(offer.window, c.window);
        switch (c.rewardType) {
            case 1:
                EXPECT_EQ(offer.args.Get<bool>(0, c.ad == 1), c.ad != 1) << "free unless ad";
                EXPECT_EQ(offer.args.Get<std::int32_t>(1), 150);
                break;
            case 2:
                EXPECT_EQ(offer.args.Get<std::int64_t>(0), 150);
                EXPECT_EQ(offer.args.Get<EGetMoneyType>(1), EGetMoneyType::Roulette);
                break;
            case 3:
                EXPECT_TRUE(offer.args.Get<bool>(0));
                EXPECT_EQ(offer.args.Get<std::int32_t>(1), 150);
                break;
            case 4:
                EXPECT_EQ(offer.args.Get<std::int64_t>(0), 150);
                EXPECT_EQ(offer.args.Get<EGetMoneyType>(1), EGetMoneyType::Sell);
                break;
            default:
                EXPECT_TRUE(offer.args.Empty());
        }
    }
}

}  // namespace
}  // namespace zeph
