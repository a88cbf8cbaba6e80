/*
 * Checks how Config::Get finds a key in the Config table and converts its text to the type asked
 * for. The fixture writes a table to temporary assets and loads it through TableManager::Init;
 * tests that need other data refresh or reload the table afterwards. The cases keep two failures
 * apart: a missing key, which a default can cover, and a value that does not convert, which raises
 * even with a default.
 */
#include "config/Config.h"

#include "config/TableManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace zeph {
namespace {

class ConfigTest : public testing::Test {
protected:
    ConfigTest() {
        // The store must be empty before Init, because a text stored under a table's name takes
        // the place of the built-in one.
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        assets.Write("Config/Config.json", R"([
            {"key": "Count", "value": "3", "desc": "int"},
            {"key": "Big", "value": "5000000000"},
            {"key": "Delay", "value": "2.5"},
            {"key": "List", "value": "4,7,10"},
            {"key": "Padded", "value": " 7 "},
            {"key": "Plus", "value": "+5"},
            {"key": "Negative", "value": "-12"},
            {"key": "Empty", "value": ""},
            {"key": "Word", "value": "seven"},
            {"key": "NotANumber", "value": "nan"},
            {"key": "Comma", "value": "1,5"},
            {"key": "Hex", "value": "0x10"},
            {"key": "Twice", "value": "1"},
            {"key": "Twice", "value": "2"}
        ])");
        TableManager::Init(false);
    }

    zeph_test::TempAssets assets;
};

TEST_F(ConfigTest, ReadsEachValueType) {
    EXPECT_EQ(Config::Get<int>("Count"), 3);
    // 5000000000 is above the int limit of 2147483647, so only the wider type can hold it; the
    // next test expects int to refuse it.
    EXPECT_EQ(Config::Get<std::int64_t>("Big"), 5'000'000'000LL);
    EXPECT_FLOAT_EQ(Config::Get<float>("Delay"), 2.5f);
    EXPECT_EQ(Config::Get<std::string>("List"), "4,7,10");
    EXPECT_EQ(Config::Get<int>("Padded"), 7);
    EXPECT_EQ(Config::Get<int>("Plus"), 5);
    EXPECT_EQ(Config::Get<int>("Negative"), -12);
    EXPECT_FLOAT_EQ(Config::Get<float>("Count"), 3.0f);
    EXPECT_EQ(Config::Get<std::string>("Empty"), "");
}

TEST_F(ConfigTest, WholeTextMustConvert) {
    // A partial read is not enough: "2.5" would give 2, "1,5" would give 1 and "0x10" would give 0
    // if the rest of the text were ignored.
    for (const char* key : {"Delay", "Big", "Empty", "Word", "Comma", "Hex"}) {
        EXPECT_THROW(Config::Get<int>(key), ConfigFormatError) << key;
    }
    // "Delay" and "Big" are absent here because both are valid as float, while "nan" is refused
    // although common parsers accept it.
    for (const char* key : {"Empty", "Word", "NotANumber", "Comma", "Hex"}) {
        EXPECT_THROW(Config::Get<float>(key), ConfigFormatError) << key;
    }
    EXPECT_THROW(Config::Get<std::int64_t>("Delay"), ConfigFormatError);
    // A default does not hide a value that is present but wrong.
    EXPECT_THROW(Config::Get<int>("Delay", 1), ConfigFormatError);
}

TEST_F(ConfigTest, MissingKeyRaisesAndLogsWithoutDefault) {
    engine::LogCapture log;
    // Caught by hand, not with EXPECT_THROW, so that the key carried by the exception can be
    // checked.
    try {
        Config::Get<int>("Nope");
        FAIL() << "no error for a missing key";
    } catch (const ConfigKeyNotFound& e) {
        EXPECT_EQ(e.Key(), "Nope");
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不存在的配置,key:Nope"));
    // Keys are compared exactly.
    EXPECT_THROW(Config::Get<int>("count"), ConfigKeyNotFound);
}

TEST_F(ConfigTest, MissingKeyGivesTheDefaultSilently) {
    engine::LogCapture log;
    EXPECT_EQ(Config::Get("Nope", 999), 999);
    EXPECT_FLOAT_EQ(Config::Get("Nope", 2.5f), 2.5f);
    // The type is spelled out because a string literal alone would not deduce std::string.
    EXPECT_EQ(Config::Get<std::string>("Nope", "4,7,10"), "4,7,10");
    EXPECT_EQ(Config::Get("Count", 999), 3);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigTest, FirstOfTwoEqualKeysWins) {
    // The table holds 1 and then 2 under this key, and the later record is ignored.
    EXPECT_EQ(Config::Get<int>("Twice"), 1);
}

TEST_F(ConfigTest, RefreshedTableIsReadByTheNextGet) {
    TableManager::RefreshTbl("Config", R"([{"key": "Count", "value": "8"}])");
    EXPECT_EQ(Config::Get<int>("Count"), 8);
    // A refresh replaces the whole table and does not merge: "Delay" was 2.5 before, but the new
    // text lacks it, so the default comes back.
    EXPECT_EQ(Config::Get("Delay", 1.0f), 1.0f);
}

TEST_F(ConfigTest, MissingTableMeansMissingKeys) {
    const zeph_test::TempAssets empty;
    engine::LogCapture log;
    // Loading again from an empty folder drops the table the fixture loaded, so "Count" gives the
    // default 4 and no longer 3.
    TableManager::Init(false);
    EXPECT_EQ(Config::Get("Count", 4), 4);
    EXPECT_THROW(Config::Get<int>("Count"), ConfigKeyNotFound);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有该表格的数据 ConfigTbl"));
}

// Decimal separator of a comma locale, for streams and the C library.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

TEST_F(ConfigTest, NumbersDoNotDependOnTheProcessLocale) {
    // The locale object takes ownership of the facet, so it needs no delete.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimal));
    // Copied into a string because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // Taken when the system has such a locale; the stream locale above applies regardless.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const float delay = Config::Get<float>("Delay");
    // The result is only recorded here and checked after both locales are restored. A parser that
    // followed the comma locale would read "1,5" as 1.5 and not raise.
    const bool commaRejected = [] {
        try {
            Config::Get<float>("Comma");
            return false;
        } catch (const ConfigFormatError&) {
            return true;
        }
    }();
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_FLOAT_EQ(delay, 2.5f);
    EXPECT_TRUE(commaRejected);
}

}  // namespace
}  // namespace zeph
