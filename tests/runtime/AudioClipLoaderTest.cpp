// Loading clips off the frames: at once without a device, on the worker with one.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/log/Log.h"
#include "tests/support/SilentWav.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using engine::Audio;
using engine::AudioClip;
using engine::AudioClipLoader;
using zeph_test::SilentWav;

namespace {

// The names of the clips, in order.
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    // Every entry must be non-null, as each is dereferenced.
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        names.push_back(clip->Name());
    }
    return names;
}

TEST(AudioClipLoaderTest, WithoutADeviceTheClipsAreMadeAtOnceAndMissingOnesLeftOut) {
    ASSERT_TRUE(Audio::IsSilent());
    zeph_test::TempAssets assets;
    assets.Write("Sounds/main.wav", "RIFF");
    assets.Write("Sounds/click.wav", "RIFF");
    engine::LogCapture log;
    // The missing file stands between two good ones, which shows that a failure neither ends the
    // list nor leaves a gap in the result.
    AudioClipLoader loader({"Sounds/main.wav", "Sounds/none.wav", "Sounds/click.wav"});
    EXPECT_FALSE(loader.Loading());
    EXPECT_FALSE(loader.IsPending("main"));
    EXPECT_EQ(NamesOf(loader.TakeLoaded()), (std::vector<std::string>{"main", "click"}));
    EXPECT_TRUE(loader.TakeLoaded().empty()) << "a clip is handed over once";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/none.wav"));
}

TEST(AudioClipLoaderTest, WithADeviceTheClipsDecodeOnTheWorkerInListOrder) {
    // SDL reads this variable when its audio starts, so it has to be set before Audio::Open. The
    // last argument replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::Open()) {
        GTEST_SKIP() << "no dummy sound driver";
    }
    zeph_test::TempAssets assets;
    // The longest clip comes first and the shortest last, so an order by decoding time would show
    // in the names checked below.
    assets.Write("Sounds/long.wav", SilentWav(22050 * 20));
    // The header markers are there but no format or sample data follows, so this file exists and
    // still fails to decode.
    assets.Write("Sounds/bad.wav", "RIFF....WAVE");
    assets.Write("Sounds/short.wav", SilentWav(100));
    std::vector<std::shared_ptr<AudioClip>> clips;
    {
        engine::LogCapture log;
        AudioClipLoader loader({"Sounds/long.wav", "Sounds/bad.wav", "Sounds/short.wav"});
        // TakeLoaded hands each clip over once, so waiting for the whole list lets a single call
        // collect everything.
        while (loader.Loading()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(loader.IsPending("short"));
        clips = loader.TakeLoaded();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot decode sound Sounds/bad.wav"));
    }
    EXPECT_EQ(NamesOf(clips), (std::vector<std::string>{"long", "short"}));
    // Decoded to the mix's rate: 22 050 frames a second become Audio::kRate.
    const double ratio = static_cast<double>(Audio::kRate) / 22050;
    ASSERT_EQ(clips.size(), 2u);
    // 22050 * 20 frames last 20 seconds and so become about 20 * kRate frames; the slack of 4
    // covers rounding in the resampler.
    EXPECT_NEAR(static_cast<double>(clips[0]->Frames()), 22050 * 20 * ratio, 4);
    EXPECT_NEAR(static_cast<double>(clips[1]->Frames()), 100 * ratio, 4);
    // Drops the last references held here before the output closes.
    clips.clear();
    Audio::Close();
}

// Holds decoding for the scope of a test, released however the test ends.
struct HeldDecoding {
    // The hold is static and so reaches every loader, not just one made in the same scope.
    HeldDecoding() { AudioClipLoader::HoldDecoding(); }
    // Also runs when a failed ASSERT returns early from the test. After an explicit
    // ReleaseDecoding in the test body this is a second release.
    ~HeldDecoding() { AudioClipLoader::ReleaseDecoding(); }
};

// The game builds its first scene with decoding held and no device open yet: the clips wait,
// and whether they decode is asked at the release, when the output is open.
TEST(AudioClipLoaderTest, WhileHeldNothingLoadsAndTheOutputIsAskedForAtTheRelease) {
    ASSERT_TRUE(Audio::IsSilent());
    zeph_test::TempAssets assets;
    assets.Write("Sounds/short.wav", SilentWav(100));
    std::vector<std::shared_ptr<AudioClip>> clips;
    {
        HeldDecoding held;
        AudioClipLoader loader({"Sounds/short.wav"});
        // Gives a worker that ignored the hold time to load this tiny clip; without the pause the
        // checks below could pass merely by coming early.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(loader.Loading());
        EXPECT_TRUE(loader.IsPending("short"));
        EXPECT_TRUE(loader.TakeLoaded().empty());
        // The output opens after the loader was made but before the release. Had the loader
        // settled on silence when it was built, the clip would have no frames and the length check
        // below would fail.
        Audio::OpenOffline();
        AudioClipLoader::ReleaseDecoding();
        while (loader.Loading()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        clips = loader.TakeLoaded();
    }
    ASSERT_EQ(NamesOf(clips), (std::vector<std::string>{"short"}));
    EXPECT_NEAR(static_cast<double>(clips[0]->Frames()), 100.0 * Audio::kRate / 22050, 4)
        << "decoded for the output opened before the release";
    clips.clear();
    Audio::Close();
}

TEST(AudioClipLoaderTest, ALoaderDestroyedWhileHeldEndsWithoutLoading) {
    zeph_test::TempAssets assets;
    assets.Write("Sounds/short.wav", SilentWav(100));
    Audio::OpenOffline();
    {
        // Declared outside the loader's own block, so the loader is destroyed while decoding is
        // still held.
        HeldDecoding held;
        engine::LogCapture log;
        { AudioClipLoader loader({"Sounds/short.wav", "Sounds/none.wav"}); }
        // The missing file is the probe: an attempt to load it would log an error with its name,
        // as the first test shows.
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Sounds/none.wav")) << "not loaded";
    }
    Audio::Close();
}

}  // namespace
