// From launch to the main scene: the start scene runs its whole sequence (version document, IP
// lookup, real-name query, connection) against the local services on loopback, headless, with
// frames paced at 60 per second as the game runs them. The progress bar alone needs 102 frames
// (101 increments of 0.01, the scene on the next frame); the benchmark reports the frames taken,
// that floor and their ratio (goal: at most 1.05).
#include "config/BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/http/Http.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/GameComponentTypes.h"
#include "player/SaveCodec.h"
#include "realname/IDInfo.h"
#include "realname/IdAuthentic.h"
#include "services/ServicesHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

// Frames the progress bar needs before the main scene is loaded.
constexpr int kFloorFrames = 102;
// Frames after which a launch counts as stuck.
constexpr int kMaxFrames = 1000;

// The local services and the settings pointing at them, shared by every launch.
class Launcher {
public:
    Launcher() {
        if (!std::getenv("ZEPH_ASSETS")) {
            engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                       "assets");
        }
        std::optional<zeph::BuildSettings> settings = zeph::BuildSettings::Load(std::nullopt);
        if (!settings) {
            throw std::runtime_error("no build settings");
        }
        services::ServicesOptions options;
        options.messageKey = settings->messageKey;
        options.realNameAppSecret = settings->realNameAppSecret;
        options.version.configVersion = 1;
        std::string error;
        if (!_services.Start(options, error)) {
            throw std::runtime_error(error);
        }
        const services::ServicesAddresses& addresses = _services.Addresses();
        settings->gameServerUrl = addresses.gameServerUrl;
        settings->realNameUrl = addresses.realNameUrl;
        settings->versionUrl = addresses.versionUrl;
        settings->ipLookupUrl = addresses.ipLookupUrl;
        zeph::BuildSettings::SetCurrent(*settings);
        zeph::GameComponentTypes::Register(engine::ComponentRegistry::Shared());
        _host = zeph::DesktopHostSettings::Load();
        _host.versionUrl = addresses.versionUrl;
    }

    // Launches a verified adult's game on a fresh store; returns the frames until the main
    // scene was loaded.
    int Launch() {
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        KeepVerifiedAdult();
        engine::Game game;
        zeph::DesktopHost host(game, _host, "");
        host.Install();
        game.SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
        if (!game.Scenes().LoadSceneNow("start")) {
            throw std::runtime_error("the start scene does not load");
        }
        auto next = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= kMaxFrames; ++frame) {
            game.Step();
            if (game.Scenes().Active().Name() == "main") {
                return frame;
            }
            next += std::chrono::microseconds(1'000'000 / 60);
            std::this_thread::sleep_until(next);
        }
        throw std::runtime_error("the main scene was not reached");
    }

private:
    // A real-name record of an adult kept from an earlier launch: the check passes unasked.
    static void KeepVerifiedAdult() {
        zeph::IDInfo info;
        info.age = 30;
        info.status = 1;
        info.pi = "bench";
        const auto codec = zeph::SaveCodec::Create(zeph::BuildSettings::Current().saveKey);
        engine::Prefs::Current().SetString(zeph::IdAuthentic::kIdKey,
                                           *codec->Encrypt(engine::RecordToText(info)));
    }

    services::ServicesHost _services;
    zeph::DesktopHostSettings _host;
};

void BM_LaunchToMainScene(benchmark::State& state) {
    Launcher launcher;
    int frames = 0;
    for (auto _ : state) {
        frames = launcher.Launch();
    }
    state.counters["frames"] = frames;
    state.counters["floor"] = kFloorFrames;
    state.counters["ratio"] = static_cast<double>(frames) / kFloorFrames;
}
BENCHMARK(BM_LaunchToMainScene)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
