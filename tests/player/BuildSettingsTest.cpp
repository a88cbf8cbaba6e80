/*
 * Checks how build settings are parsed, found and installed. Loading takes an explicit path, else
 * the file named by an environment variable, else the committed development settings. Since the
 * variable and the current settings belong to the whole process, the fixture saves both before
 * each test and restores them after it.
 */
#include "config/BuildSettings.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zeph {
namespace {

using engine::LogLevel;

// A settings file in the temporary folder, removed at the end.
class SettingsFile {
public:
    // The process id in the name keeps test processes running side by side apart, but two objects
    // in one process would share a path, so only one may live at a time. The unnamed stream closes
    // at the end of its statement, so the text is on disk before anyone reads it.
    explicit SettingsFile(std::string_view text)
        : _path(std::filesystem::temp_directory_path() /
                ("zeph-settings-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(_path) << text;
    }
    ~SettingsFile() { std::filesystem::remove(_path); }
    // A copy would remove the same file a second time, possibly while the other object still needs
    // it.
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Runs without the developer's ZEPH_SETTINGS and puts it and the installed settings back after.
class BuildSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* named = std::getenv(BuildSettings::kEnvironmentVariable)) {
            // The text is copied before the variable is unset, since the pointer from getenv may
            // not outlive that.
            _named = named;
        }
        unsetenv(BuildSettings::kEnvironmentVariable);
        _installed = BuildSettings::Current();
    }
    void TearDown() override {
        // The optional tells a variable that was unset from one set to an empty text, and each is
        // restored as it was.
        if (_named) {
            setenv(BuildSettings::kEnvironmentVariable, _named->c_str(), 1);
        } else {
            unsetenv(BuildSettings::kEnvironmentVariable);
        }
        BuildSettings::SetCurrent(_installed);
    }

private:
    std::optional<std::string> _named;  // the environment's settings file, if any
    BuildSettings _installed;           // the settings installed before the test
};

TEST_F(BuildSettingsTest, TheCommittedDevelopmentSettingsAreComplete) {
    const std::optional<BuildSettings> settings = BuildSettings::Load(std::nullopt);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->HasValidSaveKey());
    for (const std::string* url : {&settings->gameServerUrl, &settings->realNameUrl,
                                   &settings->versionUrl, &settings->ipLookupUrl}) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(url->rfind("http://127.0.0.1:", 0), 0U) << *url;
    }
    EXPECT_EQ(settings->messageKey.size(), 16U);
    EXPECT_EQ(settings->realNameAppSecret.size(), 32U);
    EXPECT_FALSE(settings->realNameAppId.empty());
}

TEST_F(BuildSettingsTest, AnInvalidSaveKeyIsReportedWithoutItsValue) {
    // The keys are empty, too short, of the right length but ending in a letter, and one digit too
    // long (33).
    const char* keys[] = {"", "12345", "1234567890123456789012345678901X",
                          "123456789012345678901234567890123"};
    for (const char* key : keys) {
        engine::LogCapture log;
        std::string error;
        const std::optional<BuildSettings> settings =
            BuildSettings::Parse(std::string(R"({"saveKey":")") + key + R"("})", error);
        // A bad key does not make parsing fail: the settings are returned, and HasValidSaveKey
        // tells the caller about it.
        ASSERT_TRUE(settings) << error;
        EXPECT_FALSE(settings->HasValidSaveKey());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"saveKey\" must be exactly 32 ASCII digits"));
        // Every message contains the empty text, so the search for the value makes sense only for
        // a key that has one.
        if (*key) {
            EXPECT_FALSE(log.Contains(LogLevel::Error, key));
        }
    }
}

TEST_F(BuildSettingsTest, ATextThatIsNoSettingsObjectIsRefused) {
    // The last text is a proper object, but its key is a number where a text is required.
    const char* texts[] = {"", "not json", "[1,2]", R"({"saveKey": 123})"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(BuildSettings::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(BuildSettingsTest, AFileGivenOrNamedInTheEnvironmentIsRead) {
    const SettingsFile file(R"({"saveKey":"11112222333344445555666677778888",)"
                            R"("gameServerUrl":"https://game.example/"})");
    const std::optional<BuildSettings> given = BuildSettings::Load(file.Path());
    ASSERT_TRUE(given);
    EXPECT_EQ(given->saveKey, "11112222333344445555666677778888");
    EXPECT_EQ(given->gameServerUrl, "https://game.example/");

    // From here a load without a path must read the same file; TearDown puts the variable back.
    ASSERT_EQ(setenv(BuildSettings::kEnvironmentVariable, file.Path().c_str(), 1), 0);
    const std::optional<BuildSettings> named = BuildSettings::Load(std::nullopt);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->saveKey, given->saveKey);

    engine::LogCapture log;
    // The variable still names a readable file, so this also shows that a missing explicit path is
    // an error and does not fall back to another source.
    EXPECT_FALSE(BuildSettings::Load(file.Path().string() + ".missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

TEST_F(BuildSettingsTest, CurrentIsWhatWasInstalled) {
    BuildSettings installed;
    installed.saveKey = "99998888777766665555444433332222";
    // This replaces the settings of the whole process until TearDown installs the saved ones
    // again.
    BuildSettings::SetCurrent(installed);
    EXPECT_EQ(BuildSettings::Current().saveKey, installed.saveKey);
}

}  // namespace
}  // namespace zeph
