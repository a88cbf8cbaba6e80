// Saving is atomic: a process killed at any moment of a save leaves the earlier record or the
// new one, never a broken one. A child process saves as fast as it can and is killed at a random
// moment; the parent then loads what is stored.
#include "PlayerFixture.h"
#include "player/PlayerData.h"
#include "player/RedPocketRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

namespace zeph {
namespace {

using engine::LogLevel;

// Every save keeps Money and TotalADCount in step, so a mix of two saves would show. After the
// first save of its own the child writes one byte to `ready`.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int ready) {
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::Open(file);
    if (!prefs) {
        _exit(2);
    }
    PlayerStore store(*prefs, nullptr, nullptr);
    if (!store.Init(kTestSaveKey)) {
        _exit(3);
    }
    PlayerData& player = store.Player();
    while (true) {
        player.Money += 1;
        player.TotalADCount = static_cast<std::int32_t>(player.Money % 1'000'000);
        player.RedRecordList.push_back({"2026-03-10", static_cast<float>(player.Money), 6});
        if (!store.SavePlayerData()) {
            _exit(4);
        }
        if (ready >= 0) {
            const char byte = 1;
            if (write(ready, &byte, 1) != 1) {
                _exit(5);
            }
            close(ready);
            ready = -1;
        }
    }
}

using PlayerSaveKillTest = PlayerFixture;

TEST_F(PlayerSaveKillTest, AKilledSaveLeavesTheEarlierOrTheNewRecord) {
    const zeph_test::TempFolder dir;
    const std::filesystem::path file = dir.Path() / "prefs.db";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayUs(0, 20'000);
    std::int64_t lastMoney = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(file, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const ssize_t got = read(ready[0], &byte, 1);
        close(ready[0]);
        // A moment after the child's first save, anywhere inside a later one.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the saving child stopped before its first save";
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the saving child stopped by itself: " << WEXITSTATUS(status);

        log->Clear();
        std::unique_ptr<engine::Prefs> stored = engine::Prefs::Open(file);
        ASSERT_TRUE(stored);
        PlayerStore store(*stored, nullptr, nullptr);
        ASSERT_TRUE(store.Init(kTestSaveKey));
        const PlayerData& player = store.Player();

        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(log->Count(LogLevel::Error), 0);
        EXPECT_FALSE(stored->HasKey(std::string(PlayerStore::kPlayerKey) + "_Backup_" +
                                    std::to_string(engine::Clock::Now())));
        EXPECT_EQ(player.TotalADCount, player.Money % 1'000'000);
        EXPECT_EQ(player.RedRecordList.size(), static_cast<std::size_t>(player.Money));
        EXPECT_GT(player.Money, lastMoney);  // the child's first save at least
        lastMoney = player.Money;
    }
}

}  // namespace
}  // namespace zeph
