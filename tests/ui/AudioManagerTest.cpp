// Sound: the named clips, channel reuse, the inverted switch flags, their preferences surviving a
// restart, and the effect switch reaching the battle's shot channels.
#include "UiScene.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/support/SilentWav.h"
#include "tests/support/TempFolder.h"
#include "ui/AudioManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

namespace zeph::test {
namespace {

constexpr std::string_view kLayout = R"({"objects": [
  {"name": "Audio", "components": [{"type": "AudioManager",
   "fields": {"AudioClipList": ["Sounds/click.wav", "Sounds/main.wav", "Sounds/merge.wav"]}}]}
]})";

// The name of a channel's clip ("" without one).
std::string ClipOf(const engine::AudioChannel& channel) {
    return channel.Clip() ? channel.Clip()->Name() : "";
}

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Load("audio", kLayout));
        audio = &scene.Get<AudioManager>("Audio");
    }

    UiScene scene;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, ChannelsAreReusedAndAddedOnlyWhenAllAreBusy) {
    audio->PlayMain();
    ASSERT_EQ(audio->Channels().size(), 1u);
    EXPECT_TRUE(audio->Channels()[0]->IsPlaying());
    EXPECT_TRUE(audio->Channels()[0]->Loop());
    EXPECT_FLOAT_EQ(audio->Channels()[0]->Volume(), AudioManager::kMusicVolume);

    audio->Merge();  // a one-shot effect ends at once on the silent device
    audio->Click();
    ASSERT_EQ(audio->Channels().size(), 2u);
    EXPECT_EQ(ClipOf(*audio->Channels()[1]), "click");

    audio->PlayEffectAudio("merge", 0.5f, true);  // busy until stopped
    audio->Click();
    ASSERT_EQ(audio->Channels().size(), 3u);
    EXPECT_EQ(ClipOf(*audio->Channels()[1]), "merge");
    EXPECT_FLOAT_EQ(audio->Channels()[1]->Volume(), 0.5f);
    EXPECT_EQ(ClipOf(*audio->Channels()[2]), "click");

    audio->PlayMain();  // already playing: not started a second time
    EXPECT_EQ(audio->Channels().size(), 3u);
}

TEST_F(AudioManagerTest, AnUnknownClipIsLoggedAndSilent) {
    engine::LogCapture log;
    audio->PlayEffectAudio("nope", 1, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "audio is not found 404 : nope"));
    EXPECT_TRUE(audio->Channels().empty());
}

TEST_F(AudioManagerTest, SwitchesSilenceMusicOrEffectsAndAreStoredInverted) {
    audio->PlayMain();
    audio->ChangeSoundStates(false);
    EXPECT_EQ(audio->GetSoundInfo(), 1);
    EXPECT_EQ(engine::Prefs::Current().GetInt("sound"), 1);
    EXPECT_FALSE(audio->Channels()[0]->IsPlaying());
    audio->PlayMain();
    EXPECT_FALSE(audio->Channels()[0]->IsPlaying());
    audio->PlayEffectAudio("merge", 1, true);  // effects are still on
    EXPECT_TRUE(audio->Channels()[0]->IsPlaying());
    audio->Channels()[0]->Stop();

    audio->ChangeSoundEffectStates(false);
    EXPECT_EQ(audio->GetSoundEffectInfo(), 1);
    EXPECT_EQ(engine::Prefs::Current().GetInt("soundEffect"), 1);
    audio->PlayEffectAudio("merge", 1, true);
    EXPECT_FALSE(audio->Channels()[0]->IsPlaying());

    audio->ChangeSoundStates(true);  // music comes back at once
    EXPECT_EQ(audio->GetSoundInfo(), 0);
    EXPECT_EQ(engine::Prefs::Current().GetInt("sound"), 0);
    EXPECT_TRUE(audio->Channels()[0]->IsPlaying());
    EXPECT_EQ(ClipOf(*audio->Channels()[0]), "main");
}

TEST_F(AudioManagerTest, TheEffectSwitchSetsTheBattleShotVolume) {
    // Stands in for the battle: six shot channels following the switch.
    std::vector<std::unique_ptr<engine::AudioChannel>> shots;
    for (int i = 0; i < 6; ++i) {
        shots.push_back(std::make_unique<engine::AudioChannel>());
    }
    audio->onSoundEffectSwitched.AddListener([&shots](bool on) {
        for (auto& shot : shots) {
            shot->SetVolume(on ? 0.6f : 0.0f);
        }
    });
    audio->ChangeSoundEffectStates(false);
    for (auto& shot : shots) {
        EXPECT_FLOAT_EQ(shot->Volume(), 0.0f);
    }
    audio->ChangeSoundEffectStates(true);
    for (auto& shot : shots) {
        EXPECT_FLOAT_EQ(shot->Volume(), 0.6f);
    }
}

// With a mix to hear: switching effects off fades out the effects still sounding and leaves the
// music; a sound asked for once its clip is decoded, before a frame has taken it, plays at once.
TEST(AudioManagerMixTest, EffectsOffSilencesTheSoundingEffectsAndKeepsTheMusic) {
    engine::Audio::OpenOffline();
    {
        UiScene scene;
        ASSERT_TRUE(scene.Load("audio", kLayout));
        AudioManager& audio = scene.Get<AudioManager>("Audio");
        while (audio.Loading()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::LogCapture log;
        audio.PlayMain();
        audio.PlayEffectAudio("merge", 1, true);
        ASSERT_EQ(audio.Channels().size(), 2u) << "played without waiting for a frame";
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "audio is not found"));
        EXPECT_TRUE(audio.Channels()[0]->IsPlaying());
        EXPECT_TRUE(audio.Channels()[1]->IsPlaying());

        audio.ChangeSoundEffectStates(false);
        EXPECT_TRUE(audio.Channels()[0]->IsPlaying()) << "the music goes on";
        EXPECT_FALSE(audio.Channels()[1]->IsPlaying()) << "the looped effect is let go";
        std::vector<std::int16_t> mix(static_cast<std::size_t>(engine::Audio::kRate) * 2);
        ASSERT_TRUE(engine::Audio::Render(mix.data(), engine::Audio::kRate));
        EXPECT_EQ(engine::Audio::Output()->Voices(), 1) << "its fade is over within a second";
    }
    engine::Audio::Close();
}

// Opens the preference store kept in a file for a new game, then loads the audio layout in it.
AudioManager& LoadOnStoredPrefs(UiScene& scene, const std::filesystem::path& file) {
    engine::Prefs::SetCurrent(engine::Prefs::Open(file));
    EXPECT_TRUE(scene.Load("audio", kLayout));
    return scene.Get<AudioManager>("Audio");
}

TEST(AudioManagerRestart, TheSwitchesSurviveARestart) {
    const zeph_test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    {
        UiScene scene;
        AudioManager& audio = LoadOnStoredPrefs(scene, file);
        EXPECT_EQ(audio.GetSoundInfo(), 0);
        EXPECT_EQ(audio.GetSoundEffectInfo(), 0);
        audio.ChangeSoundStates(false);
        audio.ChangeSoundEffectStates(false);
        audio.ChangeSoundEffectStates(true);
        audio.ChangeSoundEffectStates(false);
    }
    {
        UiScene scene;  // a new game with the store opened again from its file
        AudioManager& audio = LoadOnStoredPrefs(scene, file);
        EXPECT_EQ(audio.GetSoundInfo(), 1);
        EXPECT_EQ(audio.GetSoundEffectInfo(), 1);
        audio.PlayMain();
        audio.PlayEffectAudio("merge", 1, true);
        EXPECT_TRUE(audio.Channels().empty());
        audio.ChangeSoundEffectStates(true);
    }
    {
        UiScene scene;
        AudioManager& audio = LoadOnStoredPrefs(scene, file);
        EXPECT_EQ(audio.GetSoundInfo(), 1);
        EXPECT_EQ(audio.GetSoundEffectInfo(), 0);
    }
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());  // closes the file before it is removed
}

// With a sound device the clips decode on a worker while frames run. Music asked for meanwhile
// starts once its clip is there; an effect switched off meanwhile does not play.
TEST(AudioManagerLoading, SoundsAskedForWhileTheirClipDecodesStartWhenItArrives) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!engine::Audio::Open()) {
        GTEST_SKIP() << "no dummy sound driver";
    }
    {
        UiScene scene;
        // Two minutes of music: decoding it outlasts the first frames.
        scene.assets.Write("TestSounds/main.wav", zeph_test::SilentWav(22050 * 120));
        scene.assets.Write("TestSounds/merge.wav", zeph_test::SilentWav(22050));
        ASSERT_TRUE(scene.Load("audio", R"({"objects": [
          {"name": "Audio", "components": [{"type": "AudioManager", "fields": {"AudioClipList":
           ["TestSounds/main.wav", "TestSounds/merge.wav"]}}]}]})"));
        AudioManager& audio = scene.Get<AudioManager>("Audio");
        EXPECT_TRUE(audio.HasClip("main"));
        EXPECT_FALSE(audio.HasClip("click"));
        audio.PlayMain();
        audio.PlayMain();  // asked twice, started once
        audio.PlayEffectAudio("merge", 1, true);
        audio.ChangeSoundEffectStates(false);
        for (int frame = 0; frame < 20000 && audio.Channels().empty(); ++frame) {
            scene.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(audio.Channels().size(), 1u);
        EXPECT_EQ(ClipOf(*audio.Channels()[0]), "main");
        EXPECT_TRUE(audio.Channels()[0]->IsPlaying());
        EXPECT_TRUE(audio.Channels()[0]->Loop());
        EXPECT_FLOAT_EQ(audio.Channels()[0]->Volume(), AudioManager::kMusicVolume);
        scene.Frames(2);
        EXPECT_EQ(audio.Channels().size(), 1u) << "the switched-off effect stays silent";
        EXPECT_TRUE(audio.HasClip("merge"));
    }
    engine::Audio::Close();
}

// The game's launch: the scene is built with decoding held and the device still closed; once
// the first frame is shown the device opens and decoding is released, and the music asked for
// meanwhile plays from its decoded clip.
TEST(AudioManagerLoading, MusicAskedForBeforeTheFirstFramePlaysOnceDecodingIsReleased) {
    ASSERT_TRUE(engine::Audio::IsSilent());
    engine::AudioClipLoader::HoldDecoding();
    {
        UiScene scene;
        scene.assets.Write("TestSounds/main.wav", zeph_test::SilentWav(22050));
        ASSERT_TRUE(scene.Load("audio", R"({"objects": [
          {"name": "Audio", "components": [{"type": "AudioManager", "fields": {"AudioClipList":
           ["TestSounds/main.wav"]}}]}]})"));
        AudioManager& audio = scene.Get<AudioManager>("Audio");
        audio.PlayMain();
        scene.Frames(3);
        EXPECT_TRUE(audio.Channels().empty()) << "waits for its clip";
        EXPECT_TRUE(audio.Loading());
        engine::Audio::OpenOffline();
        engine::AudioClipLoader::ReleaseDecoding();
        for (int frame = 0; frame < 20000 && audio.Channels().empty(); ++frame) {
            scene.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(audio.Channels().size(), 1u);
        EXPECT_TRUE(audio.Channels()[0]->IsPlaying());
        EXPECT_GT(audio.Channels()[0]->Clip()->Frames(), 0u) << "decoded, not a silent stand-in";
        EXPECT_EQ(engine::Audio::Output()->Voices(), 1) << "heard in the mix";
    }
    engine::AudioClipLoader::ReleaseDecoding();
    engine::Audio::Close();
}

}  // namespace
}  // namespace zeph::test
