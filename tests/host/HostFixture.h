#pragma once

#include "engine/host/HostActivity.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "host/IAdReporter.h"
#include "host/SDKManager.h"
#include "player/PlayerStore.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zeph {

// A host application that records every call and answers from a table (nothing by default).
class RecordingHost : public engine::HostActivity {
public:
    std::vector<std::pair<std::string, engine::HostArgs>> calls;  // calls in order
    std::map<std::string, engine::HostValue> answers;             // answer by method name
    std::string deviceId = "device-1";                            // the device identifier

    std::string DeviceUniqueIdentifier() const override { return deviceId; }
    // Number of calls of a method.
    int Count(std::string_view method) const;

protected:
    std::optional<engine::HostValue> Invoke(std::string_view method,
                                            const engine::HostArgs& args) override;
};

// A game-server client that records the watched-video reports.
class RecordingReporter : public IAdReporter {
public:
    std::vector<std::pair<std::string, SyncAdType>> reports;  // record text and kind, in order

    void ReportWatchedVideo(const AAdInfo& info, SyncAdType kind) override {
        reports.emplace_back(engine::RecordToText(info), kind);
    }
};

// Registers the layout types the host tests build (the demo, UI services and the host bridge).
void RegisterHostLayoutTypes();
// Replaces the Config table with these tuning values and sets small progression tables.
void SetHostTuning(const std::map<std::string, std::string>& values);

// The host demo scene (SDKManager, Mask, TipsView, localised texts) on a fixed clock, with a
// host installed on the shared bridge before the scene is built, an in-memory preference store
// and a player store that the bridge counts videos on.
class HostFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs `host` and loads the host demo scene; fails the test when it does not load.
    void LoadScene(engine::HostActivity& host);
    // Queues a host callback to the bridge's object and runs one frame.
    void Answer(const std::string& method, const std::string& payload);
    // The floating tip's current text.
    std::string TipText() const;
    // True while the input mask is shown.
    bool MaskShown() const;

    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
    engine::Game game;
    SDKManager* sdk = nullptr;
    std::unique_ptr<PlayerStore> store;
    RecordingReporter reporter;
};

}  // namespace zeph
