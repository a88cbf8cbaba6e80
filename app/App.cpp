#include "App.h"

#include "Autoplay.h"
#include "AutoplayBatch.h"
#include "FixedStepLoop.h"
#include "Gallery.h"
#include "LocalServices.h"
#include "Screenshot.h"
#include "WindowOpener.h"

#include "config/BuildSettings.h"
#include "desktop/DesktopComponentTypes.h"
#include "desktop/DesktopHost.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/demo/DemoTypes.h"
#include "engine/http/Http.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutPrefetch.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/AtlasDecoder.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WindowInput.h"
#include "engine/scene/Game.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/time/SteppedClock.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponentTypes.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace zeph {

namespace {

constexpr int kCanvasWidth = static_cast<int>(engine::RectTransform::kCanvasWidth);
constexpr int kCanvasHeight = static_cast<int>(engine::RectTransform::kCanvasHeight);

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) {
    g_interrupted = true;
}

// Opens the data folder and its log file; false (said on stderr) when there is no folder, since
// nothing the player does could be kept.
bool OpenDataFolder(const std::filesystem::path& dataDir) {
    auto folder = App::DataFolder(dataDir);
    if (!folder) {
        std::cerr << "zeph: no player data folder: set XDG_DATA_HOME or HOME, or pass --data-dir\n";
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error) {
        std::cerr << "zeph: cannot create the data folder " << folder->string() << ": "
                  << error.message() << "\n";
        return false;
    }
    if (!engine::Log::SetFile(*folder / "zeph.log")) {
        std::cerr << "zeph: cannot write the log file in " << folder->string() << "\n";
    }
    engine::Log::Info("Player data in " + folder->string());
    return true;
}

// Opens the preference store of the data folder (made by OpenDataFolder); false (said on
// stderr) on failure.
bool OpenPreferences(const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = App::DataFolder(dataDir).value_or(".");
    auto prefs = engine::Prefs::Open(folder / "prefs.db");
    if (!prefs) {
        std::cerr << "zeph: cannot open the preference store in " << folder.string() << "\n";
        return false;
    }
    engine::Prefs::SetCurrent(std::move(prefs));
    return true;
}

// True when the build settings come from a file given by --settings or $ZEPH_SETTINGS, which
// names remote services.
bool NamesRemoteServices(const AppOptions& options) {
    const char* variable = std::getenv(BuildSettings::kEnvironmentVariable);
    return !options.settingsFile.empty() || (variable && *variable);
}

// Without a window, Ctrl+C (or a termination request) ends the run after the current frame.
void StopOnInterrupt(engine::Game& game) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    game.SetHook(engine::FrameHook::InputPoll, [&game] {
        if (g_interrupted) {
            game.Quit();
        }
    });
}

// Runs the frames asked for: all of them on the fixed clock when headless (waiting for the
// transfers under way before each frame, see FixedStepLoop), else on the real clock; with a
// screenshot the last frame is left for it.
void RunFrames(engine::Game& game, const AppOptions& options) {
    if (options.frames <= 0) {
        game.RunRealtime();
        return;
    }
    const int frames = options.frames - (options.screenshot.empty() ? 0 : 1);
    if (!options.headless) {
        if (frames > 0) {
            game.RunRealtime(frames);
        }
        return;
    }
    FixedStepLoop loop(game);
    while (loop.Frames() < frames && !game.QuitRequested()) {
        loop.Step();
    }
}

// Holds back the clips' decoding and the HTTP requests of a windowed launch until the first
// frame is on screen: until then the window and the frame have the processor (and the dynamic
// loader, which the first request takes to load libcurl) to themselves. Sounds asked for
// meanwhile play when their clips arrive; requests sent meanwhile are answered a frame later.
// Both are held process-wide, so a launch that ends before its first frame (no display, a scene
// that does not load) lets them go when the hold goes.
class FirstFrameHold {
public:
    // Holds both back when `hold`.
    explicit FirstFrameHold(bool hold) : _holding(hold) {
        if (hold) {
            engine::AudioClipLoader::HoldDecoding();
            engine::Http::Shared().Hold();
        }
    }
    ~FirstFrameHold() { Release(); }
    FirstFrameHold(const FirstFrameHold&) = delete;
    FirstFrameHold& operator=(const FirstFrameHold&) = delete;

    // Lets the clips decode and starts the requests held; nothing the second time.
    void Release() {
        if (std::exchange(_holding, false)) {
            engine::AudioClipLoader::ReleaseDecoding();
            engine::Http::Shared().Release();
        }
    }

private:
    bool _holding;  // both are held back
};

// The services' clock: the game clock of an autoplay session, else the wall clock.
services::ServicesClock ServicesClockOf(const engine::SteppedClock* clock) {
    if (!clock) {
        return services::ServicesClock();
    }
    return services::ServicesClock([clock] { return clock->UnixSeconds(); });
}

// Says why the local services could not start, once their thread has ended; the exit status.
int LocalServicesFailed(std::future<bool>& started, const std::string& error) {
    if (started.valid()) {
        started.wait();
    }
    std::cerr << "zeph: cannot start the local services: " << error << "\n";
    return 1;
}

}  // namespace

int App::Main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "zeph: " << error << "\n" << AppOptions::Usage();
        return 1;
    }
    if (options->help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    return Run(*options);
}

std::optional<std::filesystem::path> App::DataFolder(const std::filesystem::path& dataDir) {
    if (!dataDir.empty()) {
        return dataDir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "zeph";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "zeph";
    }
    return std::nullopt;
}

int App::Run(const AppOptions& options) {
    if (options.manySeeds) {
        return AutoplayBatch(options).Run() ? 0 : 1;
    }
    // An autoplay session repeats exactly: every draw comes from generators of its seed and
    // every date from one game clock that starts at the asked local time and moves with the
    // frames. It plays in UTC, so the dates and the services' Unix seconds are alike on every
    // machine.
    std::optional<engine::SteppedClock> clock;
    if (options.autoplay) {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Random::Seed(options.seed);
        clock.emplace(*engine::Clock::ParseDateTime(options.startDate), engine::Game::kFixedStep);
    }
    const std::string_view defaultScene = options.gallery.empty() ? kDefaultScene : kGalleryScene;
    const std::string scene = options.scene.empty() ? std::string(defaultScene) : options.scene;
    // The window opens on a thread of its own while the services start, the player's data
    // loads and the scene is built; it takes the longest, so it is begun first. The scene's
    // layout files are parsed on another meanwhile.
    std::optional<WindowOpener> opening;
    if (!options.headless) {
        opening.emplace("Zeph", kCanvasWidth, kCanvasHeight);
    }
    // The sounds and the HTTP requests wait for the first frame shown.
    FirstFrameHold held(!options.headless);
    const engine::LayoutPrefetch layouts(scene);
    if (!OpenDataFolder(options.dataDir)) {
        return 1;
    }
    std::optional<BuildSettings> settings = BuildSettings::Load(
        options.settingsFile.empty() ? std::nullopt : std::optional(options.settingsFile));
    if (!settings) {
        std::cerr << "zeph: cannot read the build settings (see the log)\n";
        return 1;
    }
    DesktopHostSettings hostSettings = DesktopHostSettings::Load();
    if (options.autoplay) {
        // The session's player plays on a device of its own, named from the seed: the game takes
        // a long enough device identifier as the player's GUID instead of drawing a random one.
        std::mt19937 device(options.seed);
        hostSettings.deviceId = engine::Random::NewGuid(device) + engine::Random::NewGuid(device);
    }
    // Without a settings file naming remote services, the game runs its own on loopback. Those
    // of an autoplay session keep their records in memory and date them by the game clock, so
    // each session starts from nothing, as its new player does. They start on a thread of their
    // own while the preference store opens: their ports are bound first (the settings are left
    // alone until they are), then their record files open while the scene is built; a request
    // that arrives before waits for them.
    LocalServices local;
    std::string servicesError;
    std::promise<bool> listening;
    std::future<bool> servicesListen = listening.get_future();
    std::future<bool> servicesOpened;
    if (!NamesRemoteServices(options)) {
        // The autoplay's and the gallery's players are not the saved one: neither are their
        // accounts at the services, which keep them in memory.
        const bool ownPlayer = !options.gallery.empty() || options.autoplay;
        const std::filesystem::path records =
            ownPlayer ? std::filesystem::path() : DataFolder(options.dataDir).value_or(".");
        servicesOpened = std::async(std::launch::async, [&, records] {
            const bool listened = local.Listen(records, ServicesClockOf(clock ? &*clock : nullptr),
                                               *settings, hostSettings, servicesError);
            listening.set_value(listened);
            return listened && local.Open(servicesError);
        });
    } else {
        // The desktop stand-in has no server of its own: the version address it hands the game
        // is the one the build settings name.
        hostSettings.versionUrl = settings->versionUrl;
    }
    // The sprite sheets decode on worker threads meanwhile too.
    std::unique_ptr<engine::AtlasDecoder> atlases =
        opening ? std::make_unique<engine::AtlasDecoder>(engine::SpriteLibrary::Current())
                : nullptr;
    const bool prefsOpened = OpenPreferences(options.dataDir);
    if (servicesOpened.valid() && !servicesListen.get()) {
        return LocalServicesFailed(servicesOpened, servicesError);
    }
    if (!prefsOpened) {
        return 1;
    }
    if (!options.gallery.empty() || options.autoplay) {
        // The gallery opens windows with sample prizes and the autoplay plays a new player of its
        // own: neither touches the player's data.
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    }
    BuildSettings::SetCurrent(std::move(*settings));
    auto font = engine::FontLocator::FindDefault();
    if (!font) {
        engine::Log::Error(
            engine::FontLocator::MissingFontMessage(engine::FontLocator::DefaultCandidates()));
    }

    GameComponentTypes::Register(engine::ComponentRegistry::Shared());
    // The demo scenes ("demo", "host_demo") are the app's own, not the game's.
    engine::DemoTypes::Register(engine::ComponentRegistry::Shared());
    DesktopComponentTypes::Register(engine::ComponentRegistry::Shared());
    engine::Game game;
    // The desktop stand-in of the host application answers the game's host calls; it is
    // installed before the scene is built, since the bridge takes the host when it is created.
    DesktopHost host(game, std::move(hostSettings),
                     DataFolder(options.dataDir).value_or("") / "analytics.log");
    host.Install();
    if (options.autoplay) {
        host.SeedDraws(options.seed);
    }
    if (!game.Scenes().LoadSceneNow(scene)) {
        std::cerr << "zeph: cannot load the scene " << scene << " (see the log)\n";
        return 1;
    }

    game.SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    // While the window is still opening, a first frame runs undrawn (besides the frames asked
    // for, which are all drawn): the Start calls of the scene (the start page reads every table
    // there) overlap the wait.
    if (opening && !opening->Ready()) {
        game.Step();
    }
    // Still opening: the first frame is drawn off screen meanwhile, so that its texts are
    // rasterised and its atlases decoded by the time the window can show it. (The window is
    // declared first so that the renderer, which draws into it, goes before it.)
    std::unique_ptr<engine::RenderTarget> window;
    std::unique_ptr<engine::RenderTarget> offscreen;
    std::unique_ptr<engine::SceneRenderer> renderer;
    if (opening && !opening->Ready() &&
        (offscreen = engine::RenderTarget::CreateSoftware(kCanvasWidth, kCanvasHeight))) {
        renderer = std::make_unique<engine::SceneRenderer>(
            *offscreen, engine::SpriteLibrary::Current(), font, std::move(atlases));
        renderer->Render(game.Scenes());
    }
    if (servicesOpened.valid() && !servicesOpened.get()) {
        return LocalServicesFailed(servicesOpened, servicesError);
    }
    // The scene's state is the player's loaded data, whatever becomes of the window: a launch
    // without a display ends here as one closed at once would.
    if (opening) {
        std::string reason;
        window = opening->Take(reason);
        if (!window) {
            std::cerr << "zeph: cannot open a window: " << reason << ".\n"
                      << "Run without a window: zeph --headless --frames N [--screenshot FILE]\n";
            return kExitNoDisplay;
        }
    }
    std::unique_ptr<engine::WindowInput> input;
    if (window) {
        if (renderer) {
            renderer->Retarget(*window);
            offscreen.reset();
        } else {
            renderer = std::make_unique<engine::SceneRenderer>(
                *window, engine::SpriteLibrary::Current(), font, std::move(atlases));
        }
        input = std::make_unique<engine::WindowInput>(*window, game);
        game.SetRenderer(renderer.get());
        game.SetHook(engine::FrameHook::InputPoll, [&input, &held, polls = 0]() mutable {
            // The second poll starts the frame after the first one shown: the sound device
            // opens, the clips decode and the requests held go out.
            if (++polls == 2) {
                engine::Audio::Open();
                held.Release();
            }
            input->Poll();
        });
    } else {
        StopOnInterrupt(game);
    }
    if (!options.gallery.empty()) {
        const bool written = Gallery::Run(game, scene, options.gallery, font, options.audit);
        engine::Audio::Close();
        return written ? 0 : 1;
    }
    if (options.autoplay) {
        const bool played = Autoplay(game, options, *clock, host, local).Run();
        engine::Log::Info("Stopped after " + std::to_string(engine::Time::FrameCount()) +
                          " frames");
        return played ? 0 : 1;
    }
    RunFrames(game, options);
    const bool shotTaken =
        options.screenshot.empty() || Screenshot::Take(game, options.screenshot, font);
    engine::Audio::Close();
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::FrameCount()) + " frames");
    return shotTaken ? 0 : 1;
}

}  // namespace zeph
