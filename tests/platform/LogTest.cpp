/*
 * Tests the log through LogCapture, which collects messages for as long as it lives. Captures
 * nest, and a message goes to the innermost one alone. The log file and the counters per level
 * work beside the captures, so a captured message is still written and counted.
 */
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(LogTest, TheInnermostCaptureReceivesMessages) {
    LogCapture outer;
    Log::Info("first");
    {
        LogCapture inner;
        Log::Warning("second");
        Log::Error("third");
        EXPECT_EQ(inner.Entries().size(), 2u);
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "sec"));
        EXPECT_FALSE(inner.Contains(LogLevel::Error, "second"));
        EXPECT_EQ(inner.Count(LogLevel::Error), 1);
    }
    Log::Write(LogLevel::Error, "fourth");
    // Only "first" and "fourth" are here; the two messages in between went to the inner capture.
    ASSERT_EQ(outer.Entries().size(), 2u);
    EXPECT_EQ(outer.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(outer.Entries()[0].message, "first");
    EXPECT_EQ(outer.Entries()[1].message, "fourth");
    outer.Clear();
    EXPECT_TRUE(outer.Entries().empty());
}

TEST(LogTest, ACaptureEndingOutOfOrderLeavesTheOthersWorking) {
    LogCapture outer;
    // Held by pointer so that it can end before the inner capture, which scopes alone would not
    // allow.
    auto middle = std::make_unique<LogCapture>();
    LogCapture inner;
    middle.reset();
    Log::Info("to inner");
    EXPECT_EQ(inner.Count(LogLevel::Info), 1);
    EXPECT_EQ(outer.Count(LogLevel::Info), 0);
}

TEST(LogTest, MessagesAreAppendedToTheLogFileOnceSet) {
    zeph_test::TempFolder folder;
    const auto file = folder.Path() / "zeph.log";
    LogCapture capture;
    ASSERT_TRUE(Log::SetFile(file));
    Log::Warning("low energy");
    Log::Error("save failed");
    Log::CloseFile();
    // Logged after CloseFile, so it must reach the capture but not the file. That makes three
    // captured entries against two written lines.
    Log::Info("not in the file");

    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    EXPECT_NE(text.find("[warning] low energy\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] save failed\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("not in the file"), std::string::npos) << text;
    EXPECT_EQ(capture.Entries().size(), 3u);
}

TEST(LogTest, ALogFileThatCannotBeOpenedIsReported) {
    zeph_test::TempFolder folder;
    const auto plain = folder.Write("plain", "x");
    LogCapture capture;
    // A regular file stands where a folder is needed, so the path cannot be created.
    EXPECT_FALSE(Log::SetFile(plain / "zeph.log"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "zeph.log"));
}

TEST(LogTest, EachLevelCountsItsMessagesCapturedOrNot) {
    // The counters are shared by the whole process and include messages of earlier tests, so the
    // test compares against a starting value instead of zero.
    const std::uint64_t errors = Log::Count(LogLevel::Error);
    const std::uint64_t warnings = Log::Count(LogLevel::Warning);
    {
        LogCapture capture;
        Log::Error("counted while captured");
        Log::Warning("a warning");
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
}
