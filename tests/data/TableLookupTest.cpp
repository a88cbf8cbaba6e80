/*
 * Checks the lookups of the table classes on small tables built in place, so the results do not
 * depend on shipped data. Each case is a function that runs one or more lookups and turns the
 * outcome into text, and a single parametrised test compares that text with the expected one. The
 * helpers keep outcomes apart: a missing record reads "none" and a logged error adds "(logged)".
 * The functions run inside the test body, under the fixed clock that the fixture sets and
 * afterwards releases.
 */
#include "config/tables/BonusTbl.h"
#include "config/tables/CellTbl.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/HeroTbl.h"
#include "config/tables/IntListText.h"
#include "config/tables/OnlineRewardTbl.h"
#include "config/tables/RouletteTbl.h"
#include "config/tables/SevenGoalTbl.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "config/tables/ShopTbl.h"
#include "config/tables/TaskTbl.h"
#include "config/tables/TechnologyTbl.h"
#include "config/tables/WinPhoneMiscTbl.h"
#include "config/tables/WithDrawNewPlayerTbl.h"
#include "config/tables/WithDrawTbl.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace zeph {
namespace {

// A table of the given type holding these records.
template <class TTable>
TTable Make(std::vector<typename TTable::Record> records) {
    // Filling `list` is the whole setup, and fields that a case leaves out of its initialiser keep
    // their defaults.
    TTable table;
    table.list = std::move(records);
    return table;
}

// A found record shown by one of its fields, or "none".
template <class TRecord, class TField>
std::string Shown(const TRecord* record, TField TRecord::*field) {
    if (!record) {
        return "none";
    }
    // The choice has to be made at compile time, as std::to_string has no overload for a string
    // and the other branch would not compile.
    if constexpr (std::is_same_v<TField, std::string>) {
        return record->*field;
    } else {
        return std::to_string(record->*field);
    }
}

// Runs a lookup and notes whether it logged an error.
std::string Logged(const std::function<std::string()>& lookup) {
    // The capture has to open before the lookup runs, and the result is stored first so that the
    // count is read after the lookup has finished.
    engine::LogCapture log;
    const std::string result = lookup();
    return log.Count(engine::LogLevel::Error) > 0 ? result + " (logged)" : result;
}

std::string Text(bool value) {
    return value ? "true" : "false";
}

std::string Joined(const std::optional<std::vector<int32_t>>& values) {
    // A failed parse gives "none" and a parsed but empty list gives "[]", so a case can tell the
    // two apart.
    if (!values) {
        return "none";
    }
    std::string text;
    for (int32_t value : *values) {
        // The text is empty only before the first value, so 4 and 7 become "4" and then "4,7".
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return "[" + text + "]";
}

const HeroTbl kHeroes = Make<HeroTbl>({{.Level = 1}, {.Level = 2}});
// The cell at position 1 has level 5: it is usable at level 6 but still locked at 5. Positions 2
// and -1 lie outside the table.
const CellTbl kCells = Make<CellTbl>({{.ID = 0, .Level = 0}, {.ID = 1, .Level = 5}});
const ShopTbl kShop = Make<ShopTbl>({{.TechID = 3}, {.TechID = 7}});
const TechnologyTbl kStudies = Make<TechnologyTbl>({{.TechID = 1}, {.TechID = 12}});
// Kind 5 occurs on both days and day 2 has two kinds, so a lookup by day and kind succeeds only if
// it matches both fields.
const SevenGoalTbl kGoals = Make<SevenGoalTbl>({{.day = 1, .type = 5, .desc = "d1"},
                                                {.day = 2, .type = 7, .desc = "d2a"},
                                                {.day = 2, .type = 5, .desc = "d2b"}});
// The stored days differ from the positions 1 to 3, which shows which of the two the lookup uses.
const BonusTbl kBonus = Make<BonusTbl>({{.day = 7}, {.day = 8}, {.day = 9}});
// The two options cover both forms: a single cost that serves any use, with a count of -1, and a
// list with one cost for each of three uses.
const WithDrawTbl kOptions =
    Make<WithDrawTbl>({{.id = 1, .costAdCoin = "5", .maxCount = -1},
                       {.id = 2, .costAdCoin = "10,20,30", .maxCount = 3}});

RouletteTbl Wheel(std::initializer_list<int> weights) {
    RouletteTbl wheel;
    int index = 0;
    for (int weight : weights) {
        RouletteConfig slot;
        // Slots are numbered in the order of the weights, so weights 0, 5, 0, 3 belong to slots 0,
        // 1, 2, 3.
        slot.index = index++;
        slot.weight = weight;
        wheel.list.push_back(slot);
    }
    return wheel;
}

// The slots that 50 draws give.
std::string Drawn(const RouletteTbl& wheel) {
    // The set drops repeats and sorts, so the text does not depend on the order of the draws: 3,
    // 1, 3 reads "13".
    std::set<int> slots;
    // If draws follow the weights, 50 are enough for a stable result: with weights 5 and 3, slot 3
    // stays out with a chance of (5/8)^50, under one in a billion.
    for (int i = 0; i < 50; ++i) {
        // Dereferenced without a check, so the wheel must have at least one slot.
        slots.insert(wheel.Random()->index);
    }
    std::string text;
    for (int slot : slots) {
        text += std::to_string(slot);
    }
    return text;
}

std::string Cost(const WithDrawConfig& option, int used) {
    const std::optional<int32_t> cost = option.GetCostAdCoin(used);
    return cost ? std::to_string(*cost) : "none";
}

WinPhoneMiscTbl Misc(bool open, std::string chips) {
    return Make<WinPhoneMiscTbl>({{.openFunction = open, .signPhoneChipStr = std::move(chips)}});
}

std::string Draws(const WithDrawNewPlayerConfig& step) {
    for (int i = 0; i < 50; ++i) {
        const float ratio = step.RandomResult();
        // The bounds are sorted first, since a step may give them in reverse: 0.4 and 0.2 still
        // mean the range 0.2 to 0.4. Both ends are allowed.
        if (ratio < std::min(step.randomRatioMin, step.randomRatioMax) ||
            ratio > std::max(step.randomRatioMin, step.randomRatioMax)) {
            return "out of range: " + std::to_string(ratio);
        }
    }
    return "in range";
}

struct LookupCase {
    const char* name;
    // Stored as a function so that the lookup runs during the test, after the fixture has set the
    // clock, and not while the list of cases is built.
    std::function<std::string()> lookup;
    std::string expected;
};

class TableLookupTest : public testing::TestWithParam<LookupCase> {
protected:
    // A fixed "now" (2026-12-10 12:00) for the opening test of the turntable.
    TableLookupTest() {
        engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 12, 10, 12, 0, 0}));
    }
    // The clock is set for the whole process, so without this, tests that run later would still
    // see the fixed time.
    ~TableLookupTest() override { engine::Clock::UseSystemClock(); }
};

TEST_P(TableLookupTest, FindsWhatTheTableHolds) {
    EXPECT_EQ(GetParam().lookup(), GetParam().expected);
}

const LookupCase kCases[] = {
    {"HeroByLevel", [] { return Shown(kHeroes.GetConfig(2), &HeroConfig::Level); }, "2"},
    {"HeroOfUnknownLevel", [] { return Shown(kHeroes.GetConfig(3), &HeroConfig::Level); }, "none"},
    {"ConfigKeyTwiceGivesTheFirst",
     [] {
         // Key "b" stands twice, with values 2 and 3, and the earlier record must win.
         const auto table = Make<ConfigTbl>({{"a", "1", ""}, {"b", "2", ""}, {"b", "3", ""}});
         return Shown(table.GetConfig(std::string("b")), &ConfigConfig::value);
     },
     "2"},
    {"CellBelowTopLevelIsUsable", [] { return Text(kCells.GetCanUse(1, 6)); }, "true"},
    {"CellAtTopLevelIsLocked", [] { return Text(kCells.GetCanUse(1, 5)); }, "false"},
    {"CellPastTheTableIsLocked",
     [] { return Logged([] { return Text(kCells.GetCanUse(2, 99)); }); }, "false (logged)"},
    {"CellAtNegativePositionIsLocked",
     [] { return Logged([] { return Text(kCells.GetCanUse(-1, 99)); }); }, "false (logged)"},
    {"ShopByDecimalText",
     [] { return Shown(kShop.GetConfig(std::string("7")), &ShopConfig::TechID); }, "7"},
    {"ShopByPaddedTextFindsNothing",
     [] { return Shown(kShop.GetConfig(std::string("007")), &ShopConfig::TechID); }, "none"},
    {"TechnologyByDecimalText",
     [] { return Shown(kStudies.GetConfig(std::string("12")), &TechnologyConfig::TechID); }, "12"},
    {"TaskById",
     [] {
         const auto tasks =
             Make<TaskTbl>({{.taskId = "t1", .desc = "one"}, {.taskId = "t2", .desc = "two"}});
         return Shown(tasks.GetConfig(std::string("t2")), &TaskConfig::desc);
     },
     "two"},
    {"SevenGoalByDayAndKind",
     [] { return Shown(kGoals.GetSevenGoalItemByDayType(2, 5), &SevenGoalConfig::desc); }, "d2b"},
    {"SevenGoalsOfADayInTableOrder",
     [] {
         // Both goals of day 2 are joined in the order returned, so a lookup that reordered them
         // would give a different text.
         std::string descs;
         for (const SevenGoalConfig* goal : kGoals.GetSevenGoalItemByDay(2)) {
             descs += goal->desc + ";";
         }
         return descs;
     },
     "d2a;d2b;"},
    {"SevenGoalCashMilestoneById",
     [] {
         const auto items = Make<SevenGoalWithDrawItemTbl>({{.id = 1, .maxProgress = 100}});
         return Shown(items.GetWithDrawItem(1), &SevenGoalWithDrawItemConfig::maxProgress) + "/" +
                Shown(items.GetWithDrawItem(9), &SevenGoalWithDrawItemConfig::maxProgress);
     },
     "100/none"},
    {"NextOnlineRewardIsAlwaysTheFirst",
     [] {
         const auto rewards = Make<OnlineRewardTbl>({{.id = 1}, {.id = 2}});
         // The argument 2 still gives id 1, so it does not steer the choice. An empty table gives
         // no record.
         return Shown(rewards.NextReward(2), &OnlineRewardConfig::id) + "/" +
                Shown(OnlineRewardTbl().NextReward(0), &OnlineRewardConfig::id);
     },
     "1/none"},
    {"RouletteDrawsOnlyWeightedSlots",
     [] {
         return Drawn(Wheel({0, 5, 0, 3}));
     },
     "13"},
    {"RouletteRepeatsItsDrawsFromTheSeededSharedGenerator",
     [] {
         const RouletteTbl wheel = Wheel({1, 1, 1, 1});
         auto draws = [&wheel] {
             // The generator is shared, so each run seeds it again. Otherwise the second run would
             // continue the sequence of the first and the two could not be compared.
             engine::Random::Seed(5);
             std::string drawn;
             for (int i = 0; i < 20; ++i) {
                 drawn += std::to_string(wheel.Random()->index);
             }
             return drawn;
         };
         const std::string first = draws();
         // The second half compares the draws with a text of one repeated digit, so a generator
         // stuck on a single slot would not pass as repeatable.
         return Text(first == draws()) + "/" + Text(first != std::string(first.size(), first[0]));
     },
     "true/true"},
    {"RouletteWithoutWeightsGivesTheFirst",
     [] { return Logged([] {
              // With a total weight of 0 there is nothing to draw by, so slot 0 is returned and an
              // error is logged.
              return std::to_string(Wheel({0, 0}).Random()->index);
          }); },
     "0 (logged)"},
    {"RouletteOfAnEmptyTableGivesNone",
     [] { return Logged([] { return Text(RouletteTbl().Random() == nullptr); }); },
     "true (logged)"},
    {"BonusByPositionNotByDay",
     [] {
         std::string shown;
         // Positions count from 1: position 1 holds day 7 and position 3 holds day 9, while 0 and
         // 4 fall outside the three records.
         for (int day : {0, 1, 3, 4}) {
             shown += Shown(kBonus.GetBonusConfig(day), &BonusConfig::day) + ",";
         }
         return shown;
     },
     "none,7,9,none,"},
    {"WithDrawMaxCountById",
     [] {
         return std::to_string(kOptions.GetMaxCountById(2)) + "/" +
                std::to_string(kOptions.GetMaxCountById(9));
     },
     "3/0"},
    {"WithDrawOptionById",
     [] { return Shown(kOptions.GetDrawItemById(2), &WithDrawConfig::costAdCoin); }, "10,20,30"},
    {"RandomWithDrawOfAnEmptyTableIsNone",
     [] { return Shown(WithDrawTbl().GetRandomConfig(), &WithDrawConfig::id); }, "none"},
    {"RandomWithDrawIsATableOption",
     [] {
         std::set<int> ids;
         for (int i = 0; i < 50; ++i) {
             // An empty table would give null here, as the case above shows, so this dereference
             // relies on the two options.
             ids.insert(kOptions.GetRandomConfig()->id);
         }
         return std::to_string(ids.size()) + " ids from " + std::to_string(*ids.begin());
     },
     "2 ids from 1"},
    {"WithDrawCostPerUse",
     [] {
         const WithDrawConfig& option = kOptions.list[1];
         // Uses count from 0, so 0, 1 and 2 take the three listed costs, and use 3 runs past the
         // list, which logs an error and gives no cost.
         return Cost(option, 0) + "," + Cost(option, 1) + "," + Cost(option, 2) + "," +
                Logged([&option] { return Cost(option, 3); });
     },
     "10,20,30,none (logged)"},
    {"OneTimeWithDrawCostIsItsSingleCost", [] { return Cost(kOptions.list[0], 4); }, "5"},
    {"WithDrawCostThatIsNoNumberRefuses",
     [] {
         const WithDrawConfig option{.id = 3, .costAdCoin = "a,b", .maxCount = 2};
         return Logged([&option] { return Cost(option, 0); });
     },
     "none (logged)"},
    {"WithDrawOrdinal",
     [] {
         // The one-time option stays at 1 even after 5 uses, while the other counts on: after 2
         // uses the next is the third.
         return std::to_string(kOptions.list[0].GetWithDrawTimes(5)) + "/" +
                std::to_string(kOptions.list[1].GetWithDrawTimes(2));
     },
     "1/3"},
    {"NewPlayerStepById",
     [] {
         const auto steps =
             Make<WithDrawNewPlayerTbl>({{.id = 1, .amount = 0.3f}, {.id = 2, .unlockLevel = 5}});
         return Shown(steps.GetConfig(2), &WithDrawNewPlayerConfig::unlockLevel);
     },
     "5"},
    {"RandomRatioStaysWithinItsBounds",
     [] {
         return Draws({.randomRatioMin = 0.2f, .randomRatioMax = 0.4f}) + "/" +
                Draws({.randomRatioMin = 0.4f, .randomRatioMax = 0.2f});
     },
     "in range/in range"},
    {"SignInChipsOfTheFirstSignIns",
     [] {
         const WinPhoneMiscTbl misc = Misc(true, "5,2,9");
         // The chips of the first sign-ins are added up: none gives 0, two give 5 + 2 = 7, and 99
         // stops at the end of the list with 5 + 2 + 9 = 16.
         return std::to_string(misc.GetSignPhoneCount(0)) + "," +
                std::to_string(misc.GetSignPhoneCount(2)) + "," +
                std::to_string(misc.GetSignPhoneCount(99));
     },
     "0,7,16"},
    {"SignInChipsThatAreNoNumbersCountNothing",
     [] { return Logged([] { return std::to_string(Misc(true, "5,x").GetSignPhoneCount(2)); }); },
     "0 (logged)"},
    {"TurntableOpensDuringTheSevenDayEvent",
     [] {
         const WinPhoneMiscTbl open = Misc(true, "");
         // The fixed time is noon on 2026-12-10. The first call starts a day earlier and is open.
         // The others each change one thing: a second argument of -1, a start still to come, the
         // switch off, and a table without a record.
         return Text(open.IsOpen("2026-12-09", 2)) + "," + Text(open.IsOpen("2026-12-09", -1)) +
                "," + Text(open.IsOpen("2026-12-11", 1)) + "," +
                Text(Misc(false, "").IsOpen("2026-12-09", 2)) + "," +
                Text(WinPhoneMiscTbl().IsOpen("2026-12-09", 2));
     },
     "true,false,false,false,false"},
    {"TurntableWithABadStartDateStaysClosed",
     [] { return Logged([] { return Text(Misc(true, "").IsOpen("12/09/2026", 2)); }); },
     "false (logged)"},
    {"IntegerListsOfTableTexts",
     [] {
         // Spaces around a piece are ignored and an empty text is an empty list. One bad piece
         // rejects the whole text: an empty one, a decimal, or 99999999999, which exceeds 32 bits.
         return Joined(IntListText::Parse(" 4, 7 ,10")) + Joined(IntListText::Parse("")) +
                Joined(IntListText::Parse("4,,7")) + Joined(IntListText::Parse("4.5")) +
                Joined(IntListText::Parse("99999999999"));
     },
     "[4,7,10][]nonenonenone"},
    {"IntegerListPiecesReadAsTuningNumbers",
     [] { return Joined(IntListText::Parse("+4,\v7\f")) + Joined(IntListText::Parse("+-4")); },
     "[4,7]none"},
};

INSTANTIATE_TEST_SUITE_P(Lookups, TableLookupTest, testing::ValuesIn(kCases), test::CaseName{});

}  // namespace
}  // namespace zeph
