// The flags of zeph-services: defaults, free ports, help, and refusals.
#include "services/ServicesCommandLine.h"

#include <gtest/gtest.h>

namespace services {
namespace {

// No flag is required: an empty command line parses and leaves these values in place.
TEST(ServicesCommandLine, DefaultsToLoopbackOnTheSettingsPorts) {
    std::string error;
    const auto line = ServicesCommandLine::Parse({}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->options.address, "127.0.0.1");
    EXPECT_EQ(line->options.port, 18080);
    EXPECT_EQ(line->options.realNamePort, 18081);
    EXPECT_EQ(line->options.country, "China");
    EXPECT_TRUE(line->options.version.checkIds);
    EXPECT_FALSE(line->help);
}

// "--port 0" also turns the real-name port to 0 when "--realname-port" is not given. The system
// then picks both, so the fixed default 18081 cannot collide with another run.
TEST(ServicesCommandLine, PortZeroPicksFreePortsForBothServices) {
    std::string error;
    const auto line = ServicesCommandLine::Parse({"--port", "0"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->options.port, 0);
    EXPECT_EQ(line->options.realNamePort, 0);
}

TEST(ServicesCommandLine, ReadsEveryFlag) {
    std::string error;
    const auto line = ServicesCommandLine::Parse({"--address",
                                                  "0.0.0.0",
                                                  "--port",
                                                  "9000",
                                                  "--realname-port",
                                                  "9001",
                                                  "--settings",
                                                  "s.json",
                                                  "--db",
                                                  "a.db",
                                                  "--realname-db",
                                                  "r.db",
                                                  "--tables",
                                                  "t",
                                                  "--config-version",
                                                  "4",
                                                  "--audit",
                                                  "1",
                                                  "--check-ids",
                                                  "0",
                                                  "--country",
                                                  "Japan",
                                                  "--public-url",
                                                  "https://zeph.example:8443"},
                                                 error);
    ASSERT_TRUE(line) << error;
    const ServicesOptions& o = line->options;
    EXPECT_EQ(o.address, "0.0.0.0");
    EXPECT_EQ(o.port, 9000);
    EXPECT_EQ(o.realNamePort, 9001);
    EXPECT_EQ(line->settingsFile, "s.json");
    EXPECT_EQ(o.accountsFile, "a.db");
    EXPECT_EQ(o.realNameFile, "r.db");
    EXPECT_EQ(o.tablesFolder, "t");
    EXPECT_EQ(o.version.configVersion, 4);
    EXPECT_TRUE(o.version.audit);
    EXPECT_FALSE(o.version.checkIds);
    EXPECT_EQ(o.country, "Japan");
    EXPECT_EQ(o.publicUrl, "https://zeph.example:8443/") << "a base address ends in /";
}

// "--nonsense" is refused on its own, but here it stands behind "--help" and is not looked at.
TEST(ServicesCommandLine, HelpEndsTheReadingOfFlags) {
    std::string error;
    const auto line = ServicesCommandLine::Parse({"--port", "1", "--help", "--nonsense"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->help);
    EXPECT_NE(ServicesCommandLine::Usage().find("--realname-port"), std::string::npos);
}

class ServicesCommandLineBadTest : public testing::TestWithParam<std::vector<std::string>> {};

// The caller gets an empty result and a text in `error` that can be shown to the user.
TEST_P(ServicesCommandLineBadTest, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(ServicesCommandLine::Parse(GetParam(), error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ServicesCommandLineBadTest,
    testing::Values(
        std::vector<std::string>{"--nonsense"}, std::vector<std::string>{"--port"},
        std::vector<std::string>{"--port", "65536"}, std::vector<std::string>{"--port", "-1"},
        std::vector<std::string>{"--port", "80x"}, std::vector<std::string>{"--audit", "2"},
        std::vector<std::string>{"--country", "\xFF"},
        std::vector<std::string>{"--package-url", "https://x/\xFF", "--config-version", "2"},
        std::vector<std::string>{"--tables", "t"},
        std::vector<std::string>{"--public-url", "zeph.example"},
        std::vector<std::string>{"--public-url", "http://"},
        std::vector<std::string>{"--public-url", "http://a b/"},
        std::vector<std::string>{"--public-url", "http://a/?x=1"},
        std::vector<std::string>{"--config-version", "3"},
        std::vector<std::string>{"--tables", "t", "--package-url", "https://x", "--config-version",
                                 "3"}));

}  // namespace
}  // namespace services
