/*
 * Exercises clips and channels with no audio device open: loading still gives a named clip without
 * samples, and a channel still tracks its play state. Sound files are written through TempAssets,
 * loaded as clips and handed to a channel, whose getters are checked after each change. The tests
 * share the process-wide Audio state: the first asserts that it is silent, and the last compares
 * its count of channels in use.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Audio;
using engine::AudioChannel;
using engine::AudioClip;

namespace {

TEST(AudioSilentTest, ClipsLoadByNameAndMissingFilesAreReported) {
    ASSERT_TRUE(Audio::IsSilent());
    zeph_test::TempAssets assets;
    // These four bytes only begin a WAV header and hold no samples; the silent load succeeds on
    // them all the same.
    assets.Write("Sounds/click.wav", "RIFF");
    auto clip = AudioClip::Load("Sounds/click.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "click");
    EXPECT_EQ(clip->Frames(), 0u) << "a silent clip keeps its name only";

    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sounds/none.wav"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/none.wav"));
}

TEST(AudioSilentTest, ChannelsKeepTheirStateWithoutADevice) {
    zeph_test::TempAssets assets;
    assets.Write("Sounds/main.wav", "RIFF");
    auto clip = AudioClip::Load("Sounds/main.wav");
    ASSERT_NE(clip, nullptr);

    AudioChannel channel;
    channel.Play();
    EXPECT_FALSE(channel.IsPlaying()) << "nothing plays without a clip";

    channel.SetClip(clip);
    channel.SetVolume(0.8f);
    channel.SetLoop(true);
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying()) << "a looped clip plays until stopped";
    EXPECT_FLOAT_EQ(channel.Volume(), 0.8f);
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());

    channel.SetLoop(false);
    channel.Play();
    EXPECT_FALSE(channel.IsPlaying()) << "a silent one-shot clip ends at once";
    EXPECT_EQ(channel.Clip()->Name(), "main");
}

TEST(AudioSilentTest, VolumeIsClampedToTheUnitRange) {
    struct Case {
        float given;
        float kept;
    };
    // NaN has its own case because it compares false with every number, so it is neither below 0
    // nor above 1.
    const Case cases[] = {{-1.0f, 0.0f},
                          {0.25f, 0.25f},
                          {3.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    AudioChannel channel;
    for (const Case& c : cases) {
        channel.SetVolume(c.given);
        EXPECT_FLOAT_EQ(channel.Volume(), c.kept) << c.given;
    }
}

TEST(AudioSilentTest, ChannelsAreReusedAfterRelease) {
    // Taken as a baseline, so that channels held elsewhere in the process do not upset the check.
    const int before = Audio::ChannelsInUse();
    {
        AudioChannel a;
        AudioChannel b;
        EXPECT_EQ(Audio::ChannelsInUse(), before + 2);
    }
    EXPECT_EQ(Audio::ChannelsInUse(), before);
}

}  // namespace
