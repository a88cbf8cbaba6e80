/*
 * Checks how TableManager loads, replaces and searches tables, using small table types of its own.
 * A test writes files to temporary assets, may put a downloaded text into Prefs, and then calls
 * the fixture's Init, which passes the test's type registry to the manager. For each resource the
 * manager adds "Tbl" to its name, finds the type and parses a JSON array into records. Results are
 * checked through the lookups, the table count and the captured log, as most failures are logged
 * and not thrown. The manager is static, so each test must call Init before it reads any table.
 */
#include "config/TableManager.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// Test-only record and table types, so the framework is tested apart from the game's tables.
struct PetConfig {
    // These initial values are what a record keeps for members its text leaves out.
    int id = 0;
    std::string name;
    float speed = 0.0f;
    bool tame = false;

    // Names the members to read from the JSON keys; a key that is not listed, like "extra" in
    // kPets, is ignored.
    ZEPH_RECORD(PetConfig, id, name, speed, tame)
};

class PetTbl : public TableClass<PetConfig> {
public:
    // The table name must match the resource name plus "Tbl", and the record name appears in the
    // messages for failed lookups.
    ZEPH_TABLE_NAMES(PetTbl, PetConfig)
    using TableClass::GetConfig;

    // Both id lookups hand a condition to the base class's GetConfig. The overrides would hide
    // that overload, which is why the using line above is needed.
    const PetConfig* GetConfig(int id) const override {
        return GetConfig([id](const PetConfig& pet) { return pet.id == id; });
    }
    const PetConfig* GetConfig(const std::string& id) const override {
        return GetConfig([&id](const PetConfig& pet) { return pet.name == id; });
    }
};

// Has neither a number nor a name to search by, so its table leaves the base class's id lookups as
// they are.
struct NoteConfig {
    std::string text;

    ZEPH_RECORD(NoteConfig, text)
};

// A table without lookups by id.
class NoteTbl : public TableClass<NoteConfig> {
public:
    ZEPH_TABLE_NAMES(NoteTbl, NoteConfig)
};

// A table type named like the localised texts, so that reading one of them as a table shows.
struct ZhhansConfig {
    std::string key;

    ZEPH_RECORD(ZhhansConfig, key)
};

class ZhhansTbl : public TableClass<ZhhansConfig> {
public:
    ZEPH_TABLE_NAMES(ZhhansTbl, ZhhansConfig)
};

class TableManagerTest : public testing::Test {
protected:
    // Prepares types and an empty store but does not load, since each test has to write its files
    // first. A text left in the store would replace a built-in table.
    TableManagerTest() {
        _types.Add<PetTbl>();
        _types.Add<NoteTbl>();
        _types.Add<ZhhansTbl>();
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    }

    // Passes the test's own registry, so the game's table types play no part here.
    void Init(bool inAudit = false) { TableManager::Init(inAudit, _types); }

    static const char* const kPets;

    zeph_test::TempAssets assets;
    engine::LogCapture log;

private:
    TableRegistry _types;
};

// The cat has every member plus an unknown one; the dog lacks speed and tame, which tests the
// initial values.
const char* const TableManagerTest::kPets =
    R"([{"id":1,"name":"cat","speed":2.5,"tame":true,"extra":"ignored"},{"id":2,"name":"dog"}])";

bool HasError(const engine::LogCapture& log, std::string_view text) {
    return log.Contains(engine::LogLevel::Error, text);
}

TEST_F(TableManagerTest, LoadsEveryTableAndSkipsStrayAndLocalisationFiles) {
    assets.Write("Config/Pet.json", kPets);
    assets.Write("Config/Note.json", R"([{"text":"hi"}])");
    assets.Write("Config/Stray.json", "[]");
    assets.Write("Config/zhhans.txt", "a=b");
    assets.Write("Config/zhhans_audit.txt", "a=b");
    Init();

    const PetTbl* pets = TableManager::GetTable<PetTbl>();
    ASSERT_NE(pets, nullptr);
    ASSERT_EQ(pets->list.size(), 2u);
    EXPECT_EQ(pets->list[0].name, "cat");
    EXPECT_FLOAT_EQ(pets->list[0].speed, 2.5f);
    EXPECT_TRUE(pets->list[0].tame);
    // Members missing from the text keep their zero value.
    EXPECT_EQ(pets->list[1].speed, 0.0f);
    EXPECT_FALSE(pets->list[1].tame);
    ASSERT_NE(TableManager::GetTable<NoteTbl>(), nullptr);
    // Only Pet and Note count. The stray file has no registered type and is logged without
    // stopping the others, and the two localisation files are passed over.
    EXPECT_EQ(TableManager::AllDics().size(), 2u);
    EXPECT_TRUE(HasError(log, "获取表格出错，请检查是否有该表格StrayTbl ,并生成了相关的类"));
    EXPECT_FALSE(HasError(log, "zhhans"));
}

TEST_F(TableManagerTest, AuditModeReadsTheAuditFolderWithoutSkipping) {
    assets.Write("Config/Pet.json", kPets);
    assets.Write("Config_Audit/Pet.json", R"([{"id":9,"name":"audit"}])");
    assets.Write("Config_Audit/zhhans.txt", R"([{"key":"k"}])");
    Init(true);
    const PetTbl* pets = TableManager::GetTable<PetTbl>();
    ASSERT_NE(pets, nullptr);
    // One record shows that the audit folder is read in place of the normal one, whose Pet table
    // has two.
    ASSERT_EQ(pets->list.size(), 1u);
    EXPECT_EQ(pets->list[0].name, "audit");
    // Not skipped in audit mode: the localised texts are read as a table like any other file.
    EXPECT_EQ(TableManager::AllDics().size(), 2u);
    // The key is built from the file name with its case kept, although the type found for it is
    // ZhhansTbl.
    EXPECT_EQ(TableManager::AllDics().count("zhhansTbl"), 1u);
}

TEST_F(TableManagerTest, EmptyFolderIsLoggedAndLeavesNoTables) {
    Init();
    // Init reports the empty folder itself; the later lookup returns null and logs a second
    // message naming the table.
    EXPECT_TRUE(TableManager::AllDics().empty());
    EXPECT_TRUE(HasError(log, "加载资源出错 请检查路径或者名字是否正确 :ResManager"));
    EXPECT_EQ(TableManager::GetTable<PetTbl>(), nullptr);
    EXPECT_TRUE(HasError(log, "没有该表格的数据 PetTbl"));
}

TEST_F(TableManagerTest, TypeIsFoundIgnoringCaseButRegisteredUnderTheResourceName) {
    assets.Write("Config/pet.json", kPets);
    Init();
    EXPECT_EQ(TableManager::AllDics().count("petTbl"), 1u);
    // GetTable asks for exactly "PetTbl" while the table is kept under "petTbl", so it is loaded
    // but cannot be reached by its type.
    EXPECT_EQ(TableManager::GetTable<PetTbl>(), nullptr);
}

TEST_F(TableManagerTest, EmptyArrayLoadsAsEmptyTable) {
    assets.Write("Config/Pet.json", "[]");
    Init();
    const PetTbl* pets = TableManager::GetTable<PetTbl>();
    // An empty array is a valid table: GetTable gives a pointer, and only the lookup of a record
    // returns null and logs.
    ASSERT_NE(pets, nullptr);
    EXPECT_TRUE(pets->list.empty());
    EXPECT_EQ(TableManager::GetConfig<PetTbl>(1), nullptr);
    EXPECT_TRUE(HasError(log, "没有找到id为1的PetConfig数据"));
}

TEST_F(TableManagerTest, BadTableTextsAreLoggedAndSkipped) {
    struct Case {
        const char* text;
    };
    // Not JSON; JSON but not an array (the text is parsed as it stands, never wrapped);
    // a record of the wrong shape; a member of the wrong type.
    const Case cases[] = {
        {"[{"},
        {R"([{"id":1}], "list": [{"id":2}])"},
        {R"({"list":[{"id":1}]})"},
        {"null"},
        {"[1, 2]"},
        {R"([{"id":"one"}])"},
    };
    // Each round loads afresh with a cleared log, so a message cannot come from the round before.
    // The Note table shows that one bad text does not stop the rest. The second text would become
    // valid JSON if it were placed inside {"list": ...}, so it reveals any wrapping.
    for (const Case& c : cases) {
        log.Clear();
        assets.Write("Config/Pet.json", c.text);
        assets.Write("Config/Note.json", "[]");
        Init();
        EXPECT_EQ(TableManager::AllDics().count("PetTbl"), 0u) << c.text;
        EXPECT_EQ(TableManager::AllDics().count("NoteTbl"), 1u) << c.text;
        EXPECT_TRUE(HasError(log, std::string("获取表格出错，生成的json有误 ") + c.text)) << c.text;
    }
}

TEST_F(TableManagerTest, ByteOrderMarkIsIgnored) {
    assets.Write("Config/Pet.json", std::string("\xEF\xBB\xBF") + kPets);
    // The store is keyed by the resource name alone, without folder or extension. Pet tests the
    // mark in a built-in file and Note tests it in a stored text; "stored" can only come from the
    // latter, since the file is an empty array.
    engine::Prefs::Current().SetString("Note", "\xEF\xBB\xBF[{\"text\":\"stored\"}]");
    assets.Write("Config/Note.json", "[]");
    Init();
    ASSERT_NE(TableManager::GetTable<PetTbl>(), nullptr);
    EXPECT_EQ(TableManager::GetTable<PetTbl>()->list.size(), 2u);
    ASSERT_NE(TableManager::GetTable<NoteTbl>(), nullptr);
    ASSERT_EQ(TableManager::GetTable<NoteTbl>()->list.size(), 1u);
    EXPECT_EQ(TableManager::GetTable<NoteTbl>()->list[0].text, "stored");
}

TEST_F(TableManagerTest, StoredDownloadReplacesTheBuiltInText) {
    assets.Write("Config/Pet.json", kPets);
    engine::Prefs::Current().SetString("Pet", R"([{"id":5,"name":"fox"}])");
    Init();
    const PetConfig* fox = TableManager::GetConfig<PetTbl>(5);
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->name, "fox");
    // One record, not three: the stored text takes the place of the built-in one and is not merged
    // with it.
    EXPECT_EQ(TableManager::GetTable<PetTbl>()->list.size(), 1u);
}

TEST_F(TableManagerTest, EmptyStoredDownloadIsIgnored) {
    assets.Write("Config/Pet.json", kPets);
    // An empty text counts as no download, so the two built-in records are loaded.
    engine::Prefs::Current().SetString("Pet", "");
    Init();
    ASSERT_NE(TableManager::GetTable<PetTbl>(), nullptr);
    EXPECT_EQ(TableManager::GetTable<PetTbl>()->list.size(), 2u);
}

TEST_F(TableManagerTest, BadStoredDownloadFallsBackToTheBuiltInText) {
    assets.Write("Config/Pet.json", kPets);
    engine::Prefs::Current().SetString("Pet", "[{\"id\":");
    Init();
    const PetTbl* pets = TableManager::GetTable<PetTbl>();
    ASSERT_NE(pets, nullptr);
    // The broken stored text is logged, yet the table still loads with the two records of the
    // built-in file.
    EXPECT_EQ(pets->list.size(), 2u);
    EXPECT_TRUE(HasError(log, "获取表格出错，生成的json有误 [{\"id\":"));
}

TEST_F(TableManagerTest, SecondResourceOfTheSameNameIsLoggedAndTheFirstKept) {
    assets.Write("Config/Pet.json", kPets);
    // The extension is not part of the name, so both files claim "Pet". The second is logged and
    // dropped whole; its record with id 7 is not added.
    assets.Write("Config/Pet.txt", R"([{"id":7,"name":"late"}])");
    Init();
    EXPECT_TRUE(HasError(log, "获取表格出错，字典中已存在表格 Pet"));
    ASSERT_NE(TableManager::GetTable<PetTbl>(), nullptr);
    EXPECT_EQ(TableManager::GetTable<PetTbl>()->list[0].name, "cat");
}

TEST_F(TableManagerTest, RefreshReplacesTheTableAndKeepsOldPointersValid) {
    assets.Write("Config/Pet.json", kPets);
    Init();
    // Both pointers are taken before the refresh, one to the table and one to a record inside it,
    // to check that neither is left dangling.
    const PetTbl* before = TableManager::GetTable<PetTbl>();
    const PetConfig* cat = TableManager::GetConfig<PetTbl>(1);
    ASSERT_NE(cat, nullptr);

    TableManager::RefreshTbl("Pet", R"([{"id":3,"name":"owl"}])");
    const PetTbl* after = TableManager::GetTable<PetTbl>();
    ASSERT_NE(after, nullptr);
    // A refresh builds a new table object and does not change the old one in place, so a caller
    // may hold records across it.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->list[0].name, "owl");
    // The caller that took the old table still reads it.
    EXPECT_EQ(before->list.size(), 2u);
    EXPECT_EQ(cat->name, "cat");
}

TEST_F(TableManagerTest, FailedRefreshKeepsThePreviousTable) {
    assets.Write("Config/Pet.json", kPets);
    Init();
    // Two ways to fail: a text that does not parse, and a name without a registered type. Each is
    // logged and leaves the loaded tables as they were, so the count stays at one.
    TableManager::RefreshTbl("Pet", "not json");
    EXPECT_TRUE(HasError(log, "获取表格出错，生成的json有误 not json"));
    TableManager::RefreshTbl("Unknown", "[]");
    EXPECT_TRUE(HasError(log, "获取表格出错，请检查是否有该表格UnknownTbl ,并生成了相关的类"));
    ASSERT_NE(TableManager::GetTable<PetTbl>(), nullptr);
    EXPECT_EQ(TableManager::GetTable<PetTbl>()->list.size(), 2u);
    EXPECT_EQ(TableManager::AllDics().size(), 1u);
}

TEST_F(TableManagerTest, RefreshAddsATableThatWasNotLoaded) {
    // No files were written, so this loads nothing; the refresh must create the entry and not just
    // replace one.
    Init();
    TableManager::RefreshTbl("Note", R"([{"text":"new"}])");
    ASSERT_NE(TableManager::GetTable<NoteTbl>(), nullptr);
    EXPECT_EQ(TableManager::GetTable<NoteTbl>()->list[0].text, "new");
}

TEST_F(TableManagerTest, LookupsByIdTextAndCondition) {
    assets.Write("Config/Pet.json", kPets);
    Init();
    ASSERT_NE(TableManager::GetConfig<PetTbl>(2), nullptr);
    EXPECT_EQ(TableManager::GetConfig<PetTbl>(2)->name, "dog");
    // The explicit std::string selects the lookup by text, which PetTbl compares with the name.
    ASSERT_NE(TableManager::GetConfig<PetTbl>(std::string("cat")), nullptr);
    EXPECT_EQ(TableManager::GetConfig<PetTbl>(std::string("cat"))->id, 1);
    const PetConfig* fast =
        TableManager::GetConfig<PetTbl>([](const PetConfig& pet) { return pet.speed > 1.0f; });
    // The cat's speed of 2.5 passes the condition, while the dog's missing speed stays 0 and does
    // not.
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->id, 1);

    // A lookup that finds nothing returns null and logs; the message quotes the id, or says that
    // nothing matched when a condition was given.
    EXPECT_EQ(TableManager::GetConfig<PetTbl>(std::string("owl")), nullptr);
    EXPECT_TRUE(HasError(log, "没有找到id为owl的PetConfig数据"));
    EXPECT_EQ(TableManager::GetConfig<PetTbl>([](const PetConfig&) { return false; }), nullptr);
    EXPECT_TRUE(HasError(log, "没有找到匹配的PetConfig数据"));

    const auto all = TableManager::GetTable<PetTbl>()->GetConfigAll(
        [](const PetConfig& pet) { return pet.id > 0; });
    // The matches are pointers in table order, so the dog comes second.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name, "dog");
}

TEST_F(TableManagerTest, LookupByIdOnATableWithoutOneRaises) {
    assets.Write("Config/Note.json", R"([{"text":"hi"}])");
    Init();
    // NoteTbl does not override the id lookup, so the base class logs and throws. This differs
    // from an id that is merely not found, which gives null.
    EXPECT_THROW(TableManager::GetConfig<NoteTbl>(1), std::logic_error);
    EXPECT_TRUE(HasError(log, "请在子类中实现查找方法"));
}

}  // namespace
}  // namespace zeph
