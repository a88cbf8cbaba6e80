/*
 * Checks that the JSON table files of both config folders match the C++ record types. A test case
 * takes one folder and goes through AllTables; for each type, ExpectRoundTrip reads the file into
 * records, turns each record back into JSON and compares the two member by member. The files are
 * read directly through engine::Resources, without TableManager. A table type takes part only if
 * it stands in AllTables, so the test first compares the length of that list with the game's
 * registry.
 */
#include "config/TableRegistry.h"
#include "config/tables/BonusTbl.h"
#include "config/tables/CellTbl.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/EnemyTbl.h"
#include "config/tables/HeroTbl.h"
#include "config/tables/LevelTbl.h"
#include "config/tables/LevelUpRewardTbl.h"
#include "config/tables/LevelUpTbl.h"
#include "config/tables/OnlineRewardTbl.h"
#include "config/tables/PigLevelTbl.h"
#include "config/tables/RobotTbl.h"
#include "config/tables/RouletteTbl.h"
#include "config/tables/SevenGoalTbl.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "config/tables/ShopTbl.h"
#include "config/tables/SignOnlineRewardTbl.h"
#include "config/tables/SignTbl.h"
#include "config/tables/TaskTbl.h"
#include "config/tables/TechnologyTbl.h"
#include "config/tables/WinPhoneMiscTbl.h"
#include "config/tables/WinPhoneNoticeConfigTbl.h"
#include "config/tables/WinPhoneRobotConfigTbl.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "config/tables/WithDrawNewPlayerTbl.h"
#include "config/tables/WithDrawTbl.h"
#include "config/tables/WithDrawVideoTbl.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

namespace zeph {
namespace {

using AllTables =
    std::tuple<BonusTbl, CellTbl, ConfigTbl, EnemyTbl, HeroTbl, LevelTbl, LevelUpRewardTbl,
               LevelUpTbl, OnlineRewardTbl, PigLevelTbl, RobotTbl, RouletteTbl, SevenGoalTbl,
               SevenGoalWithDrawItemTbl, ShopTbl, SignOnlineRewardTbl, SignTbl, TaskTbl,
               TechnologyTbl, WinPhoneMiscTbl, WinPhoneNoticeConfigTbl, WinPhoneRobotConfigTbl,
               WinPhoneTurntableRewardsTbl, WithDrawNewPlayerTbl, WithDrawTbl, WithDrawVideoTbl>;

// The table name of a table type: "HeroTbl" -> "Hero".
template <class TTable>
std::string TableName() {
    std::string name(TTable::kTypeName);
    // Cuts the last three characters, so kTypeName has to end in a three-letter suffix.
    return name.substr(0, name.size() - 3);
}

// Values equal as the record holds them: floats to single precision, the rest exactly.
bool SameValue(const engine::Json& written, const engine::Json& read) {
    // One float side is enough: a file may write 1 where the record gives back 1.0.
    if (written.is_number_float() || read.is_number_float()) {
        const double a = written.get<double>();
        const double b = read.get<double>();
        // The tolerance is absolute up to 1 and relative above it: 0.3 may differ by 0.000001,
        // 5000 by 0.005.
        return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a));
    }
    return written == read;
}

// Every record of the file, read into the game's record type and written back, gives the same
// members in the same order with the same values: no field is misnamed, missing, extra,
// misplaced or of the wrong type.
template <class TTable>
void ExpectRoundTrip(const std::string& folder) {
    const std::string path = folder + "/" + TableName<TTable>() + ".json";
    SCOPED_TRACE(path);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    // A failed ASSERT leaves only this function, so the test goes on with the next table.
    ASSERT_TRUE(text.has_value());
    const engine::Json file = engine::Json::parse(*text);
    TTable table;
    table.ReadList(file);
    ASSERT_EQ(table.list.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        engine::Json written;
        to_json(written, table.list[i]);
        // Equal sizes must be certain before the loop below, which steps both iterators but tests
        // only one for its end.
        ASSERT_EQ(written.size(), file[i].size()) << "record " << i;
        auto member = file[i].begin();
        for (auto field = written.begin(); field != written.end(); ++field, ++member) {
            // Stops at the first wrong key, since one shifted member would make the rest of the
            // record mismatch too.
            ASSERT_EQ(field.key(), member.key()) << "record " << i;
            EXPECT_TRUE(SameValue(member.value(), field.value()))
                << "record " << i << " " << field.key() << ": " << member.value() << " read as "
                << field.value();
        }
    }
}

class RecordLayoutTest : public testing::TestWithParam<const char*> {};

TEST_P(RecordLayoutTest, EveryShippedRecordMatchesItsRecordType) {
    // Fails when a table is registered but not added to AllTables. Only the counts are compared,
    // not the types.
    ASSERT_EQ(std::tuple_size_v<AllTables>, TableRegistry::Game().Size());
    const std::string folder = GetParam();
    // The default-built tables only carry their types; the fold calls ExpectRoundTrip once per
    // type, in list order.
    std::apply(
        [&folder](const auto&... tables) {
            (ExpectRoundTrip<std::remove_cvref_t<decltype(tables)>>(folder), ...);
        },
        AllTables{});
}

INSTANTIATE_TEST_SUITE_P(BothFolders, RecordLayoutTest, testing::Values("Config", "Config_Audit"),
                         [](const auto& testCase) {
                             return std::string(testCase.param) == "Config" ? "Normal" : "Audit";
                         });

}  // namespace
}  // namespace zeph
