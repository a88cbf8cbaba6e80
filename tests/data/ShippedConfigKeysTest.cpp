/*
 * Compares a hand-written list of tuning keys with the shipped configuration table in both
 * directions, then checks relations between values that a plain type check cannot see. The
 * inherited fixture loads one table set before each test body runs, and its parameter picks the
 * normal or the audit set, so both tests run once for each. The first test proves that a key
 * converts and is not negative, and the second builds on that with upper bounds, ordered pairs, a
 * date and a number list.
 */
#include "ShippedSet.h"
#include "config/Config.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/IntListText.h"
#include "engine/time/Clock.h"
#include "tests/support/CaseName.h"

#include <set>
#include <string>

namespace zeph {
namespace {

using test::ShippedSet;

// Selects the Config::Get instantiation in ReadNumber. A new kind needs its own case there, since
// the fallback result 0 would satisfy the caller's check.
enum class KeyType { Int, Long, Float, Text };

// Every tuning key the game reads, with its type; `required` when a caller passes no default.
struct KeyCase {
    const char* key;
    KeyType type;
    bool required;
};

// Must match the keys of both shipped sets: a row without a shipped record fails its read, and a
// shipped record without a row is reported as having no reader. Keys are compared as whole
// strings, so upper and lower case count.
constexpr KeyCase kKeys[] = {
    {"ADCD", KeyType::Int, false},
    {"AdFeedAdDelaySeconds", KeyType::Float, false},
    {"AdGetMoneyLimit", KeyType::Int, false},
    {"bossMoneyMin", KeyType::Int, false},
    {"bossMoneyMax", KeyType::Int, false},
    {"BonusOpenTime", KeyType::Text, true},
    {"BossNextTime", KeyType::Float, true},
    {"CreateEnergyTime", KeyType::Int, true},
    {"enemyDelaySeconds", KeyType::Float, true},
    {"EnemyNextTime", KeyType::Float, true},
    {"EnergyDailyCount", KeyType::Int, false},
    {"EnergyDailyFLAchieveBtnCD", KeyType::Int, false},
    {"EnergyFSADPro", KeyType::Float, true},
    {"FeedAdDelaySeconds", KeyType::Float, false},
    {"FlyRedPocketCD", KeyType::Int, false},
    {"FlyRedPocketDailyCount", KeyType::Int, false},
    {"FlyRedPocketMoneyMin", KeyType::Int, false},
    {"FlyRedPocketMoneyMax", KeyType::Int, false},
    {"FreeEnergy", KeyType::Int, true},
    {"gameLevelUpMoneyMin", KeyType::Int, false},
    {"gameLevelUpMoneyMax", KeyType::Int, false},
    {"GuideMaxLevel", KeyType::Int, true},
    {"GuideStopSeconds", KeyType::Int, true},
    {"LevelRewardCoe", KeyType::Float, true},
    {"LevelRewardMax", KeyType::Long, true},
    {"LevelUpExp_1", KeyType::Int, true},
    {"LevelUpExp_2", KeyType::Int, true},
    {"LevelUpExp_3", KeyType::Int, true},
    {"LevelUpExp_4", KeyType::Int, true},
    {"LevelUpExp_5", KeyType::Int, true},
    {"LevelUpExp_6", KeyType::Int, true},
    {"LevelUpExp_7", KeyType::Int, true},
    {"MaxEnergy", KeyType::Int, true},
    {"MaxLevelEnergy", KeyType::Int, true},
    {"MaxLv", KeyType::Int, false},
    {"maxScale", KeyType::Float, true},
    {"minScale", KeyType::Float, true},
    {"MergeEnergy", KeyType::Int, true},
    {"NewPlayerEnergy", KeyType::Int, false},
    {"PackageMoneyTimeMin", KeyType::Int, true},
    {"PackageMoneyTimeMax", KeyType::Int, true},
    {"RecommendationLimitLevel", KeyType::Int, true},
    {"RedBagMoreMin", KeyType::Int, true},
    {"RedBagMoreMax", KeyType::Int, true},
    {"RedBagLessMin", KeyType::Int, true},
    {"RedBagLessMax", KeyType::Int, true},
    {"RewardEnergLevel", KeyType::Int, true},
    {"RewardViewInteractionAdDelaySeconds", KeyType::Float, false},
    {"RewardViewInteractionAdPro", KeyType::Float, false},
    {"RouletteAdCountList", KeyType::Text, false},
    {"RouletteCount", KeyType::Int, false},
    {"TotalEnemy", KeyType::Int, true},
};

// Reads the key as its type, as the game does; throws when it is missing or does not convert.
double ReadNumber(const KeyCase& key) {
    // Every kind is folded into one double so that the caller needs a single check. A text gives
    // its length, so "1,2" becomes 3 and an empty text becomes 0, which the caller still accepts.
    switch (key.type) {
        case KeyType::Int:
            return Config::Get<int>(key.key);
        case KeyType::Long:
            return static_cast<double>(Config::Get<int64_t>(key.key));
        case KeyType::Float:
            return Config::Get<float>(key.key);
        case KeyType::Text:
            return static_cast<double>(Config::Get<std::string>(key.key).size());
    }
    // Reached only by a value outside the enumerators, as each named kind returns above.
    return 0;
}

// A fixture type of its own gives this suite a separate name, to which the tests and their
// instantiation below are bound.
class ShippedConfigKeysTest : public ShippedSet {};

TEST_P(ShippedConfigKeysTest, EveryKeyIsPresentOnceAndConvertsToItsType) {
    std::set<std::string> listed;
    for (const KeyCase& key : kKeys) {
        SCOPED_TRACE(key.key);
        listed.insert(key.key);
        // Starts at 0 so that a read that throws is reported once, and the comparison after it
        // still has a defined value.
        double value = 0;
        EXPECT_NO_THROW(value = ReadNumber(key));
        EXPECT_GE(value, 0);
    }
    std::set<std::string> shipped;
    for (const ConfigConfig& record : Table<ConfigTbl>().list) {
        // Walks the raw list because a lookup by key returns the first match and would hide a
        // second record with the same key.
        EXPECT_TRUE(shipped.insert(record.key).second) << "duplicate " << record.key;
        EXPECT_TRUE(listed.contains(record.key)) << "no reader for " << record.key;
    }
}

TEST_P(ShippedConfigKeysTest, RangesChancesDatesAndListsAreUsable) {
    // Pairs whose upper bound is excluded need room between the bounds.
    for (const auto& [low, high] : {std::pair{"bossMoneyMin", "bossMoneyMax"},
                                    {"gameLevelUpMoneyMin", "gameLevelUpMoneyMax"},
                                    {"PackageMoneyTimeMin", "PackageMoneyTimeMax"},
                                    {"RedBagMoreMin", "RedBagMoreMax"},
                                    {"RedBagLessMin", "RedBagLessMax"},
                                    {"FlyRedPocketMoneyMin", "FlyRedPocketMoneyMax"}}) {
        // The bounds must differ: 5 and 5 would leave nothing in the range, while 5 and 6 leave
        // exactly one value.
        EXPECT_LT(Config::Get<int>(low), Config::Get<int>(high)) << low;
    }
    // Only the upper limit is needed here, as the previous test already demands at least 0 for
    // each key.
    for (const char* chance : {"EnergyFSADPro", "RewardViewInteractionAdPro"}) {
        EXPECT_LE(Config::Get<float>(chance), 1.0f) << chance;
    }
    EXPECT_LE(Config::Get<float>("minScale"), Config::Get<float>("maxScale"));
    // Zero passes the general check on all keys, so this one needs a strict comparison.
    EXPECT_GT(Config::Get<int>("CreateEnergyTime"), 0);
    // The other test looks only at the length of this text, so a malformed date would pass there.
    EXPECT_TRUE(engine::Clock::ParseDate(Config::Get<std::string>("BonusOpenTime")).has_value());
    const auto adDraws = IntListText::Parse(Config::Get<std::string>("RouletteAdCountList"));
    // Must stop the test on failure, because the next line dereferences the optional. An empty
    // text parses to an empty list and not to a failure, hence the second check.
    ASSERT_TRUE(adDraws.has_value());
    EXPECT_FALSE(adDraws->empty());
}

// Bool() supplies false and true, the normal and the audit set.
INSTANTIATE_TEST_SUITE_P(BothSets, ShippedConfigKeysTest, testing::Bool(), test::AuditName);

}  // namespace
}  // namespace zeph
