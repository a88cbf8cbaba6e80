// Exit statuses of zeph-services, run in-process as main runs it, for the runs that end at once:
// help, refused command lines, unreadable settings and a port already taken. (That it serves
// until stopped is checked on the program itself.)
#include "services/ServicesHost.h"
#include "services/ServicesProgram.h"

#include "engine/resources/Resources.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

// The committed development settings.
std::string CommittedSettings() {
    return (engine::Resources::Root() / "settings.json").string();
}

TEST(ServicesProgram, HelpEndsWithZero) {
    EXPECT_EQ(ServicesProgram::Main({"--help"}), 0);
}

TEST(ServicesProgram, ACommandLineThatDoesNotParseEndsWithTheUsageStatus) {
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"}, {"--port"}, {"--port", "65536"}, {"--port", "http"}};
    for (const auto& arguments : cases) {
        EXPECT_EQ(ServicesProgram::Main(arguments), ServicesProgram::kExitUsage)
            << testing::PrintToString(arguments);
    }
}

TEST(ServicesProgram, UnreadableSettingsEndWithTheErrorStatus) {
    const zeph_test::TempFolder folder;
    const std::string missing = (folder.Path() / "missing.json").string();
    const std::string broken = folder.Write("broken.json", "{ not json").string();
    for (const std::string& file : {missing, broken}) {
        EXPECT_EQ(ServicesProgram::Main({"--port", "0", "--settings", file}),
                  ServicesProgram::kExitError)
            << file;
    }
}

TEST(ServicesProgram, APortAlreadyServedEndsWithTheErrorStatus) {
    ServicesHost running;
    ServicesOptions options;
    options.messageKey = "5f3a9c1e7b2d4086";
    std::string error;
    ASSERT_TRUE(running.Start(options, error)) << error;
    const std::uint16_t taken =
        zeph_test::LoopbackSocket::PortOf(running.Addresses().gameServerUrl);
    ASSERT_NE(taken, 0);
    EXPECT_EQ(ServicesProgram::Main({"--settings", CommittedSettings(), "--port",
                                     std::to_string(taken), "--realname-port", "0"}),
              ServicesProgram::kExitError);
}

}  // namespace
}  // namespace services
