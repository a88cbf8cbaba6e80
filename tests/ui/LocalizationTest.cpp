// Localised texts: lookups, composite formatting (including too few arguments), the stored
// download, the audit table and the label component.
#include "UiScene.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

#include <gtest/gtest.h>

namespace zeph::test {
namespace {

// Each line exercises one parsing rule: a comment line, spaces around the equals sign that must be
// dropped, two placeholders, an escape, and a value that is blank once trimmed. The doubled
// backslash puts a backslash and an n in the file, which the lookup must return as a real line
// break.
constexpr std::string_view kTexts =
    "// texts of the test\n"
    "addValue = 攻击力+{0}\n"
    "lock_level=第{0}章第{1}关\n"
    "two_lines=one\\ntwo\n"
    "blank= \n";

constexpr std::string_view kLayout = R"({"objects": [
  {"name": "Texts", "components": [{"type": "LocalizationManager"}]},
  {"name": "Label", "text": {"text": "unset"},
   "components": [{"type": "UILocalize", "fields": {"LanguageKey": "addValue"}}]}
]})";

class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        // The files are written before the scene loads, because the tests look texts up straight
        // after SetUp without running a frame.
        scene.assets.Write("Config/zhhans.txt", kTexts);
        scene.assets.Write("Config/zhhans_audit.txt", "addValue=金币+{0}\n");
        ASSERT_TRUE(scene.Load("localization", kLayout));
        texts = &scene.Get<LocalizationManager>("Texts");
    }

    UiScene scene;
    LocalizationManager* texts = nullptr;
};

TEST_F(LocalizationTest, FormatsWithTheArgumentsGiven) {
    struct Case {
        const char* key;
        std::vector<FormatArg> args;
        std::string expected;
        bool warned;  // too few arguments for the placeholders
    };
    // Surplus arguments are ignored, so {2, 5, 9} reads the same as {2, 5}. A placeholder without
    // an argument stays in the text: {2} gives 第2章第{1}关. With no arguments both placeholders stay,
    // yet the call still logs a single warning.
    const std::vector<Case> cases = {
        {"addValue", {25}, "攻击力+25", false},
        {"addValue", {2.5f}, "攻击力+2.5", false},
        {"addValue", {std::int64_t{12345678901}}, "攻击力+12345678901", false},
        {"lock_level", {2, 5}, "第2章第5关", false},
        {"lock_level", {2, 5, 9}, "第2章第5关", false},
        {"lock_level", {2}, "第2章第{1}关", true},
        {"lock_level", {}, "第{0}章第{1}关", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's warning out of the next count.
        engine::LogCapture log;
        EXPECT_EQ(texts->GetStringFormat(c.key, c.args), c.expected) << c.key;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warned ? 1 : 0) << c.expected;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.expected;
    }
}

TEST_F(LocalizationTest, AMissingOrEmptyTextGivesTheKeyAndLogs) {
    engine::LogCapture log;
    EXPECT_EQ(texts->GetString("nope"), "nope");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "can not find key in zhhans.txt, key : nope"));
    log.Clear();
    EXPECT_EQ(texts->GetStringFormat("nope", {1}), "nope");
    // A blank entry counts as missing when formatting, so the key comes back and an error is
    // logged. Together with the unknown key above, that makes the two errors expected below.
    // GetString instead returns the blank text as it is, without logging.
    EXPECT_EQ(texts->GetStringFormat("blank", {1}), "blank");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    log.Clear();
    EXPECT_EQ(texts->GetString("blank"), "");
    EXPECT_EQ(texts->GetString("two_lines"), "one\ntwo");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LocalizationTest, AStoredDownloadReplacesTheBuiltInTable) {
    EXPECT_EQ(texts->TextName(), "zhhans");
    // The download is stored under the same name that TextName() returns, and Init() reads it
    // again.
    engine::Prefs::Current().SetString("zhhans", "addValue=下载+{0}\n");
    texts->Init();
    EXPECT_EQ(texts->GetStringFormat("addValue", {7}), "下载+7");
    // A count of one shows that the download replaces the whole table instead of being merged into
    // it: the built-in file has four entries.
    EXPECT_EQ(texts->Count(), 1);

    // An empty download would blank every text: the built-in table is used instead.
    engine::Prefs::Current().SetString("zhhans", "");
    texts->Init();
    EXPECT_EQ(texts->GetStringFormat("addValue", {7}), "攻击力+7");
}

TEST_F(LocalizationTest, AuditAndRefreshReplaceTheTable) {
    texts->SwitchAudit();
    EXPECT_EQ(texts->GetStringFormat("addValue", {3}), "金币+3");
    EXPECT_EQ(texts->Count(), 1);
    // RefreshDic takes the table's raw text, not a file name, and the same escape rule applies to
    // it.
    texts->RefreshDic("a=b\\nc\n");
    EXPECT_EQ(texts->GetString("a"), "b\nc");
    engine::LogCapture log;
    // The refreshed table holds only the key a, so addValue is now unknown and comes back as its
    // own key.
    EXPECT_EQ(texts->GetString("addValue"), "addValue");
}

TEST_F(LocalizationTest, TheLabelShowsItsKeyTextOnItsFirstFrame) {
    auto& label = scene.Get<engine::Text>("Label");
    scene.Frames(1);
    // The label shows the text unformatted, so the placeholder stays visible until other code
    // fills it in.
    EXPECT_EQ(label.text, "攻击力+{0}");
}

}  // namespace
}  // namespace zeph::test
