/*
 * Checks how a window's arguments are read back by position and type. Get treats an element as
 * required and Optional allows it to be absent; both return the given default when there is no
 * fitting value, and both log an element of the wrong type as an error. The message carries the
 * name given by SetWindow, so that has to be set before reading for the window to be named.
 */
#include "engine/log/Log.h"
#include "ui/UIArgs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeph::test {
namespace {

// Reading each element of {5, "text", none} as asked: what comes back and what is logged.
TEST(UIArgsTest, AMissingOrWronglyTypedElementIsLoggedWithTheWindowAndPosition) {
    // Position 2 holds an empty std::any, which is read as missing, just like a position past the
    // end.
    UIArgs args{5, std::string("text"), std::any{}};
    args.SetWindow("ui_probe");
    struct Case {
        const char* what;
        std::function<int(const UIArgs&)> read;
        int expected;
        const char* error;  // nullptr: no error
    };
    const Case cases[] = {
        {"required, present", [](const UIArgs& a) { return a.Get<int>(0, -1); }, 5, nullptr},
        {"required, of another type", [](const UIArgs& a) { return a.Get<int>(1, -1); }, -1,
         "window ui_probe: argument 1 is of another type"},
        {"required, empty", [](const UIArgs& a) { return a.Get<int>(2, -1); }, -1,
         "window ui_probe: argument 2 is missing"},
        {"required, past the end", [](const UIArgs& a) { return a.Get<int>(3, -1); }, -1,
         "window ui_probe: argument 3 is missing"},
        {"optional, present", [](const UIArgs& a) { return a.Optional<int>(0, -1); }, 5, nullptr},
        {"optional, of another type", [](const UIArgs& a) { return a.Optional<int>(1, -1); }, -1,
         "window ui_probe: argument 1 is of another type"},
        {"optional, empty", [](const UIArgs& a) { return a.Optional<int>(2, -1); }, -1, nullptr},
        {"optional, past the end", [](const UIArgs& a) { return a.Optional<int>(7, -1); }, -1,
         nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an error of one reading out of the next one's count.
        engine::LogCapture log;
        EXPECT_EQ(c.read(args), c.expected) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1 : 0) << c.what;
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.what;
        }
    }
}

TEST(UIArgsTest, TextMayBeGivenAsALiteralAndAnUnnamedWindowIsSaidToBeSo) {
    const UIArgs args{"hello"};
    engine::LogCapture log;
    EXPECT_EQ(args.Get<std::string>(0), "hello");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // A string is not converted to bool: the default comes back and an error is logged.
    EXPECT_TRUE(args.Get<bool>(0, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "window (unnamed): argument 0"));
}

}  // namespace
}  // namespace zeph::test
