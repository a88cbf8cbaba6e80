#pragma once

#include "FakePlayerHost.h"
#include "FakePlayerWindows.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "player/PlayerStore.h"
#include "tests/support/TestSaveKey.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace zeph {

// The shared save key of the tests.
using zeph_test::kTestSaveKey;

// Tuning values of the Config table used by the tests.
using TuningValues = std::map<std::string, std::string>;

// Replaces the Config table with these values.
void SetTuning(const TuningValues& values);
// Replaces a table by a JSON array text ("LevelUp", "[...]").
void SetTable(std::string_view name, std::string_view json);
// The local time of a date and time.
engine::Ticks At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A frozen clock, an in-memory preference store, the fake host and windows, a captured log and
// small tables: a three-level experience curve, the usual tuning keys.
class PlayerFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A store over the fixture's preferences and fakes, not yet initialised.
    std::unique_ptr<PlayerStore> MakeStore();
    // A store initialised with the test key.
    std::unique_ptr<PlayerStore> OpenStore();

    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    FakePlayerHost host;
    FakePlayerWindows windows;
    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
};

}  // namespace zeph
