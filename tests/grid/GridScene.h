#pragma once

#include "RecordingWindow.h"

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/Vec2.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace zeph {
class Hero;
class PackageGrid;
class PackageItem;
}  // namespace zeph

namespace zeph::test {

// Tuning keys and their values for a test, laid over the shipped configuration.
using Tuning = std::map<std::string, std::string>;

// The real main scene, headless on the fixed 1/60 s clock, with the shipped tables (hero rows
// without chance rewards or ads unless a test asks), an in-memory preference store, a frozen
// wall clock, and recording windows standing in for the reward windows. A test edits the new
// player's record before the grid's first frame, then drives the grid by pointer events.
class GridScene : public testing::Test {
protected:
    // Seconds of one frame.
    static constexpr double kFrame = engine::Game::kFixedStep;

    void SetUp() override;
    void TearDown() override;

    // Sets tuning values over the shipped ones (before Open).
    static void SetTuning(const Tuning& values);
    // Sets one field of every hero row (before Open), e.g. ("MergeRedPocketPro", 100).
    static void SetHeroField(std::string_view field, int value);

    // Loads the main scene; `prepare` edits the player record before the grid's first frame, then
    // that frame runs. `recordWindows` false uses the shipped layout with no reward windows.
    void Open(const std::function<void(PlayerData&)>& prepare = {}, bool recordWindows = true);
    // Names of the windows recorded in place of the shipped ones: the reward windows the grid
    // opens.
    virtual std::vector<std::string> RecordedWindows() const;
    // Opens the main scene for a player past the tutorial at a level.
    void OpenPlaying(int level);
    // Ends the game and opens the main scene again on the same preference store.
    void Restart();

    // The grid controller.
    PackageGrid& Grid() const;
    // A grid cell.
    PackageItem& Cell(int index) const;
    // The battle-field hero of a slot.
    Hero& SlotHero(int index) const;
    // The live player record.
    PlayerData& Player() const;
    // The player record as stored in the preference store.
    PlayerData Stored() const;
    // The object at a path of the scene; a test failure when missing.
    engine::GameObject& Find(std::string_view path) const;
    // An extra object on top of the scene at a canvas position, hit by the pointer, with a tag.
    engine::GameObject& AddTarget(std::string name, std::string tag, engine::Vec2 at) const;

    // Puts content into a cell and refreshes the grid record (setup only).
    void Place(int index, ItemType type, int level = 0) const;
    // Drags from one object to another in one frame.
    void Drag(const engine::GameObject& from, const engine::GameObject& to) const;
    // Drags from one cell to another in one frame.
    void DragCell(int from, int to) const;
    // Taps an object in one frame.
    void Tap(const engine::GameObject& object) const;
    // Runs frames for this many seconds.
    void Seconds(double seconds) const;
    // The windows opened since the scene was opened.
    static std::vector<Opening>& Openings() { return RecordingWindow::Openings(); }

    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<zeph_test::TempAssets> assets;  // the real assets, linked; made by Open
    std::unique_ptr<engine::Game> game;
};

}  // namespace zeph::test
