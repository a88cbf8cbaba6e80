// The game server's session table: one session a player, ended when idle, bounded in number.
#include "services/SessionTable.h"

#include <gtest/gtest.h>

namespace services {
namespace {

constexpr std::int64_t kIdle = 100;

// The player whose session `token` is at `now`, or "" when none is.
std::string PlayerOf(SessionTable& table, const std::string& token, std::int64_t now) {
    const auto session = table.Use(token, now);
    return session ? session->playerId : "";
}

TEST(SessionTable, APlayersNewSessionEndsTheOlderOne) {
    SessionTable table(10, kIdle);
    table.Open("t-1", {.playerId = "p-1", .key = "k-1"}, 0);
    table.Open("t-2", {.playerId = "p-2", .key = "k-2"}, 0);
    table.Open("t-3", {.playerId = "p-1", .key = "k-3"}, 1);
    EXPECT_EQ(PlayerOf(table, "t-1", 2), "");
    EXPECT_EQ(PlayerOf(table, "t-2", 2), "p-2");
    const auto newer = table.Use("t-3", 2);
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->key, "k-3");
    EXPECT_EQ(table.Size(), 2U);
}

TEST(SessionTable, ASessionUnusedForTheIdleTimeEnds) {
    SessionTable table(10, kIdle);
    table.Open("t-1", {.playerId = "p-1", .key = "k"}, 0);
    table.Open("t-2", {.playerId = "p-2", .key = "k"}, 0);
    EXPECT_EQ(PlayerOf(table, "t-1", kIdle - 1), "p-1");  // used: counts again from here
    EXPECT_EQ(PlayerOf(table, "t-1", 2 * kIdle - 2), "p-1");
    EXPECT_EQ(PlayerOf(table, "t-2", 2 * kIdle - 2), "") << "unused since 0";
    EXPECT_EQ(table.Size(), 1U) << "the expired one is gone from memory";
    EXPECT_EQ(PlayerOf(table, "t-1", 3 * kIdle - 2), "");
    EXPECT_EQ(table.Size(), 0U);
}

TEST(SessionTable, AFullTableMakesRoomByEndingTheLeastRecentlyUsed) {
    SessionTable table(3, kIdle);
    for (int i = 1; i <= 3; ++i) {
        table.Open("t-" + std::to_string(i), {.playerId = "p-" + std::to_string(i), .key = "k"}, i);
    }
    EXPECT_EQ(PlayerOf(table, "t-1", 4), "p-1");  // t-2 is now the least recently used
    table.Open("t-4", {.playerId = "p-4", .key = "k"}, 5);
    EXPECT_EQ(table.Size(), 3U);
    EXPECT_EQ(PlayerOf(table, "t-2", 6), "");
    EXPECT_EQ(PlayerOf(table, "t-1", 6), "p-1");
    EXPECT_EQ(PlayerOf(table, "t-3", 6), "p-3");
    EXPECT_EQ(PlayerOf(table, "t-4", 6), "p-4");
    for (int i = 5; i < 1000; ++i) {
        table.Open("t-" + std::to_string(i), {.playerId = "p-" + std::to_string(i), .key = "k"}, 7);
    }
    EXPECT_EQ(table.Size(), 3U) << "however many connect";
}

}  // namespace
}  // namespace services
