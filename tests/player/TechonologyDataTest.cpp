// The study and exchange records: one entry per table and item number, the new day's reset by
// each entry's own row, and saves written before entries carried their table.
#include "PlayerFixture.h"

#include "engine/json/Json.h"
#include "player/BookItemState.h"
#include "player/PlayerDataRecords.h"
#include "player/PlayerFactory.h"
#include "player/SaveCodec.h"
#include "player/TechonologyData.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph {
namespace {

constexpr auto kWait = static_cast<std::int32_t>(BookItemState::WaitStudy);
constexpr auto kUnder = static_cast<std::int32_t>(BookItemState::UnderStudy);
constexpr auto kDone = static_cast<std::int32_t>(BookItemState::AlreadyReward);

// Study 1 counts three a day, study 2 none; exchange 1 counts two a day, exchange 2 none.
class TechonologyDataTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetTable("Technology", R"([{"TechID":1,"PerNeedTime":60,"WatchCount":3},)"
                               R"({"TechID":2,"PerNeedTime":60,"WatchCount":0}])");
        SetTable("Shop", R"([{"TechID":1,"PerNeedTime":100,"WatchCount":0},)"
                         R"({"TechID":2,"PerNeedTime":100,"WatchCount":2}])");
    }

    // Stores a player record whose study record is `techData` as JSON text, logged in at
    // `login`, the rest as a current save writes it.
    void StoreSave(const std::string& techData, const std::string& login) {
        PlayerData player = PlayerFactory::CreatePlayerData(nullptr);
        player.IsNewPlayer = false;
        player.EndTime = engine::Clock::Now();
        player.LoginDateTime = login;
        engine::Json text = engine::Json::parse(engine::RecordToText(player));
        text["TechData"] = engine::Json::parse(techData);
        const std::optional<SaveCodec> codec = SaveCodec::Create(kTestSaveKey);
        ASSERT_TRUE(prefs->SetString(PlayerStore::kPlayerKey, *codec->Encrypt(text.dump())));
    }
};

TEST_F(TechonologyDataTest, AStudyAndAnExchangeWithTheSameNumberKeepEntriesOfTheirOwn) {
    TechonologyData data;
    data.GetData(StudyTable::Technology, 2).TodayCurrentStudyCount = 3;
    data.GetData(StudyTable::Shop, 2).TodayCurrentStudyCount = 1;
    data.GetData(StudyTable::Technology, 1).StudyState = kUnder;

    EXPECT_EQ(data.Datas.size(), 3u);
    EXPECT_EQ(data.GetData(StudyTable::Technology, 2).TodayCurrentStudyCount, 3);
    EXPECT_EQ(data.GetData(StudyTable::Shop, 2).TodayCurrentStudyCount, 1);
    EXPECT_EQ(data.GetData(StudyTable::Shop, 1).StudyState, kWait);
    EXPECT_EQ(data.Datas.size(), 4u);
    EXPECT_EQ(data.Datas.back().Table, StudyTable::Shop);
    EXPECT_EQ(data.Datas.back().Id, 1);
}

TEST_F(TechonologyDataTest, ANewDayResetsTheEntriesThatCountByTheirOwnRow) {
    TechonologyData data;
    data.Datas = {{1, kDone, 3, 10, StudyTable::Technology},
                  {2, kDone, 5, 10, StudyTable::Technology},
                  {1, kWait, 4, 0, StudyTable::Shop},
                  {2, kWait, 2, 0, StudyTable::Shop},
                  {9, kDone, 1, 0, StudyTable::Technology}};

    data.newDay();

    // Study 1 and exchange 2 count a day; study 2 and exchange 1 do not; study 9 has no row.
    EXPECT_EQ(data.Datas[0].TodayCurrentStudyCount, 0);
    EXPECT_EQ(data.Datas[0].StudyState, kWait);
    EXPECT_EQ(data.Datas[1].TodayCurrentStudyCount, 5);
    EXPECT_EQ(data.Datas[1].StudyState, kDone);
    EXPECT_EQ(data.Datas[2].TodayCurrentStudyCount, 4);
    EXPECT_EQ(data.Datas[3].TodayCurrentStudyCount, 0);
    EXPECT_EQ(data.Datas[4].StudyState, kDone);
    EXPECT_EQ(data.Datas[0].LastTotalSeconds, 10);
}

TEST_F(TechonologyDataTest, ASaveWithoutTablesLoadsItsEntriesAsStudies) {
    const std::string oldTechData =
        R"({"ResetLastTotalDays":20520.0,"Datas":[)"
        R"({"Id":1,"StudyState":1,"TodayCurrentStudyCount":3,"LastTotalSeconds":1773144000.5},)"
        R"({"Id":2,"StudyState":3,"TodayCurrentStudyCount":2,"LastTotalSeconds":1773140000.0}]})";
    struct Case {
        const char* login;
        int studyOneCount;  // after loading
        std::int32_t studyTwoState;
    };
    const Case cases[] = {
        {"2026-03-10 08:00:00", 3, kDone},  // the same day: as saved
        {"2026-03-09 08:00:00", 0, kDone},  // a new day: study 1 counts a day, study 2 not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        StoreSave(oldTechData, c.login);

        const std::unique_ptr<PlayerStore> store = OpenStore();
        TechonologyData& data = *store->Player().TechData;

        ASSERT_FALSE(store->Player().IsNewPlayer);
        ASSERT_EQ(data.Datas.size(), 2u);
        const TechonologyItemData& one = data.GetData(StudyTable::Technology, 1);
        EXPECT_EQ(one.StudyState, kUnder);
        EXPECT_EQ(one.TodayCurrentStudyCount, c.studyOneCount);
        EXPECT_EQ(one.LastTotalSeconds, 1773144000.5);
        EXPECT_EQ(data.GetData(StudyTable::Technology, 2).StudyState, c.studyTwoState);
        // The exchange of the same number starts afresh instead of sharing the study's count.
        EXPECT_EQ(data.GetData(StudyTable::Shop, 2).TodayCurrentStudyCount, 0);
        EXPECT_EQ(data.Datas.size(), 3u);
    }
}

}  // namespace
}  // namespace zeph
