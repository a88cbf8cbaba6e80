/*
 * Checks reading of assets by paths relative to one process-wide root. The fixture fills a
 * temporary folder, installs it as the root before each test and clears the setting afterwards,
 * while a second folder supplies a file that lies outside. The last test does without the fixture
 * because it sets the root and the environment variable itself.
 */
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

// An assets folder with a few files, used as the root for one test.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        _assets.Write("Config/Hero.json", "[{\"id\":1}]");
        _assets.Write("Config/Enemy.json", "[]");
        _assets.Write("Config/zhhans.txt", "key=value\n");
        _assets.Write("Config/readme.md", "ignored");
        _assets.Write("Config/Nested/Deep.json", "{}");
        // The length is given because the first byte is zero; built from the bare literal, the
        // string would be empty.
        _assets.Write("bytes.bin", std::string("\x00\x01\xff", 3));
        // Two dots inside a name are not a step to the parent folder, so a plain search for ".."
        // would wrongly refuse this file.
        _assets.Write("a..b.json", "dots in a name");
        Resources::SetRoot(_assets.Path());
    }
    // An empty path withdraws the setting; otherwise later tests in the process would still
    // resolve against this test's folder.
    void TearDown() override { Resources::SetRoot({}); }

    zeph_test::TempFolder _assets;
    zeph_test::TempFolder _outside;
};

}  // namespace

TEST_F(ResourcesTest, LoadsTextAndBytesRelativeToTheRoot) {
    EXPECT_EQ(Resources::LoadText("Config/Hero.json"), "[{\"id\":1}]");
    EXPECT_EQ(Resources::LoadText("./Config/Enemy.json"), "[]");
    EXPECT_EQ(Resources::LoadText("a..b.json"), "dots in a name");
    EXPECT_EQ(Resources::LoadBytes("bytes.bin"), (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_TRUE(Resources::Exists("Config/zhhans.txt"));
    EXPECT_FALSE(Resources::Exists("Config/Missing.json"));
    EXPECT_EQ(Resources::LoadText("Config/Missing.json"), std::nullopt);
    // A folder exists but has no text, so it gives the same result as a missing file.
    EXPECT_EQ(Resources::LoadText("Config"), std::nullopt);
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefusedAndLogged) {
    const auto secret = _outside.Write("secret.txt", "outside");
    // If both temporary folders share a parent, this relative path leads to a file that really
    // exists, so a refusal cannot be mistaken for a missing file.
    const std::string escape = "../" + _outside.Path().filename().string() + "/secret.txt";
    // "Config/../Hero.json" would stay inside the root and is still refused: a parent step is not
    // allowed even where it does no harm.
    const std::string cases[] = {secret.string(),  "/etc/hostname",       "..",  "../x",
                                 "Config/../../x", "Config/../Hero.json", escape};
    for (const auto& path : cases) {
        LogCapture capture;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::LoadBytes(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(Resources::List(path).empty()) << path;
        EXPECT_TRUE(Resources::LoadTextFolder(path).empty()) << path;
        // Each of the five calls above logs exactly one error. The capture is new for each path,
        // so counts do not add up across cases.
        EXPECT_EQ(capture.Count(LogLevel::Error), 5) << path;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, path)) << path;
    }
}

TEST_F(ResourcesTest, TextFoldersHoldJsonAndTxtFilesSortedByName) {
    // The markdown file and the nested folder are left out, and the names come back without their
    // extension.
    const auto resources = Resources::LoadTextFolder("Config");
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[0].name, "Enemy");
    EXPECT_EQ(resources[0].text, "[]");
    EXPECT_EQ(resources[1].name, "Hero");
    EXPECT_EQ(resources[2].name, "zhhans");
    EXPECT_EQ(resources[2].text, "key=value\n");
}

TEST_F(ResourcesTest, ListingsNameFilesDirectlyInTheFolder) {
    EXPECT_EQ(Resources::List("Config"),
              (std::vector<std::string>{"Enemy.json", "Hero.json", "readme.md", "zhhans.txt"}));
    // An empty path lists the root itself; the Config folder is not named because only files are.
    EXPECT_EQ(Resources::List(""), (std::vector<std::string>{"a..b.json", "bytes.bin"}));
    EXPECT_TRUE(Resources::List("Nothing").empty());
    EXPECT_TRUE(Resources::LoadTextFolder("Nothing").empty());
}

TEST(ResourcesRootTest, TheRootComesFromTheSettingThenTheEnvironmentThenTheExecutable) {
    const char* saved = std::getenv("ZEPH_ASSETS");
    // Copied at once, because the pointer from getenv may stop being valid when the environment
    // changes below.
    const std::string previous = saved ? saved : "";

    Resources::SetRoot("/chosen/assets");
    setenv("ZEPH_ASSETS", "/from/environment", 1);
    EXPECT_EQ(Resources::Root(), "/chosen/assets");

    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), "/from/environment");

    // Root() must follow this change without another SetRoot call, so it cannot keep an answer
    // from an earlier call.
    unsetenv("ZEPH_ASSETS");
    const auto executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::Root(), executable.parent_path() / "assets");

    // If the variable was unset at the start, it is already unset again here.
    if (saved) {
        setenv("ZEPH_ASSETS", previous.c_str(), 1);
    }
}
