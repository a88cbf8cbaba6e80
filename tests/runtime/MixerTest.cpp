// The mix: channels summed at their volumes into stereo frames, one-shot and looped clips, volume
// changes and stops that ramp rather than step, and sums beyond 16 bits clipped.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "tests/support/SilentWav.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Audio;
using engine::AudioChannel;
using engine::AudioClip;
using engine::Mixer;

namespace {

// SDL's conversion of a clip to the mix's format may round a sample down by one.
constexpr int kRounding = 1;
// Frames of the ramp from full volume to silence.
const int kRampFrames = static_cast<int>(std::lround(Mixer::kRampSeconds * Audio::kRate));

class MixerTest : public testing::Test {
protected:
    void SetUp() override { Audio::OpenOffline(); }
    void TearDown() override { Audio::Close(); }

    // A clip of `frames` frames all at `value`, at the mix's rate (no resampling).
    std::shared_ptr<AudioClip> Constant(const std::string& name, std::int16_t value,
                                        std::size_t frames) {
        assets.Write("Sounds/" + name + ".wav",
                     zeph_test::MonoWav(std::vector<std::int16_t>(frames, value), Audio::kRate));
        return AudioClip::Load("Sounds/" + name + ".wav");
    }
    // The left samples of the next `frames` frames of the mix; the right ones must match.
    static std::vector<int> Next(int frames) {
        std::vector<std::int16_t> stereo(static_cast<std::size_t>(frames) * 2);
        EXPECT_TRUE(Audio::Render(stereo.data(), frames));
        std::vector<int> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            EXPECT_EQ(stereo[i], stereo[i + 1]) << "a mono clip sounds the same on both sides";
            left.push_back(stereo[i]);
        }
        return left;
    }
    // The largest difference between two neighbouring samples.
    static int LargestStep(const std::vector<int>& samples) {
        int largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        }
        return largest;
    }

    zeph_test::TempAssets assets;
};

TEST_F(MixerTest, ChannelsAddUpAtTheirVolumesUntilTheirClipsEnd) {
    AudioChannel a;
    a.SetClip(Constant("a", 1000, 100));
    a.SetVolume(0.5f);
    a.Play();
    AudioChannel b;
    b.SetClip(Constant("b", 2000, 50));
    b.Play();
    ASSERT_EQ(a.Clip()->Frames(), 100u);
    const std::vector<int> mix = Next(120);
    EXPECT_NEAR(mix[0], 2500, kRounding);
    EXPECT_NEAR(mix[49], 2500, kRounding);
    EXPECT_NEAR(mix[50], 500, kRounding) << "b has ended";
    EXPECT_NEAR(mix[99], 500, kRounding);
    EXPECT_EQ(mix[100], 0) << "a has ended";
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(MixerTest, ALoopedClipStartsAgainUntilStopped) {
    AudioChannel music;
    music.SetClip(Constant("loop", 1200, 10));
    music.SetLoop(true);
    music.Play();
    const std::vector<int> mix = Next(1000);
    EXPECT_NEAR(mix[9], 1200, kRounding);
    EXPECT_NEAR(mix[10], 1200, kRounding);
    EXPECT_NEAR(mix[999], 1200, kRounding);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying()) << "a stopped channel is free at once";
    EXPECT_EQ(Audio::Output()->Voices(), 1) << "while its sound fades out";
    Next(kRampFrames + 1);
    EXPECT_EQ(Audio::Output()->Voices(), 0);
}

// Cutting a loud sound off in one step is heard as a click: each way of silencing a channel
// takes the ramp, never more than a ramp's step from one sample to the next.
TEST_F(MixerTest, SilencingAChannelRampsInsteadOfStepping) {
    const std::shared_ptr<AudioClip> loud = Constant("loud", 30000, Audio::kRate);
    const std::shared_ptr<AudioClip> quiet = Constant("quiet", 0, Audio::kRate);
    const int rampStep = static_cast<int>(std::ceil(30000.0 / kRampFrames)) + 1;
    struct Case {
        const char* how;
        std::function<void(AudioChannel&)> silence;
    };
    const Case cases[] = {
        {"volume to zero", [](AudioChannel& channel) { channel.SetVolume(0); }},
        {"stop", [](AudioChannel& channel) { channel.Stop(); }},
        {"another clip",
         [&quiet](AudioChannel& channel) {
             channel.SetClip(quiet);
             channel.Play();
         }},
        {"channel let go", [](AudioChannel&) {}},
    };
    for (const Case& c : cases) {
        auto channel = std::make_unique<AudioChannel>();
        channel->SetClip(loud);
        channel->Play();
        std::vector<int> mix = Next(100);
        c.silence(*channel);
        if (std::string(c.how) == "channel let go") {
            channel.reset();
        }
        const std::vector<int> after = Next(2 * kRampFrames);
        mix.insert(mix.end(), after.begin(), after.end());
        EXPECT_NEAR(mix[99], 30000, kRounding) << c.how;
        EXPECT_LE(LargestStep(mix), rampStep) << c.how;
        EXPECT_EQ(mix.back(), 0) << c.how << ": silent after the ramp";
        EXPECT_GT(mix[100 + kRampFrames / 2], 10000) << c.how << ": still fading half-way";
    }
}

TEST_F(MixerTest, AVolumeRaisedOnAPlayingChannelRampsUpToIt) {
    AudioChannel channel;
    channel.SetClip(Constant("tone", 20000, Audio::kRate));
    channel.SetVolume(0.25f);
    channel.Play();
    EXPECT_NEAR(Next(1)[0], 5000, kRounding);
    channel.SetVolume(1);
    const std::vector<int> mix = Next(kRampFrames);
    EXPECT_LT(mix[0], 6000);
    EXPECT_NEAR(mix.back(), 20000, kRounding);
}

TEST_F(MixerTest, SumsBeyondSixteenBitsAreClipped) {
    // Frames 0-9 add up to -30000; from frame 10, when the first clip has ended, to -60000.
    const struct {
        const char* name;
        std::int16_t value;
        int frames;
    } clips[] = {{"high", 30000, 10},
                 {"low", -30000, 20},
                 {"high2", 30000, 20},
                 {"low2", -30000, 20},
                 {"low3", -30000, 20}};
    std::vector<AudioChannel> channels(std::size(clips));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i].SetClip(Constant(clips[i].name, clips[i].value, clips[i].frames));
        channels[i].Play();
    }
    const std::vector<int> mix = Next(20);
    EXPECT_NEAR(mix[0], -30000, kRounding);
    EXPECT_EQ(mix[10], -32768);
}

TEST_F(MixerTest, AStereoClipPlaysEachSideAndAMonoOneBothAlike) {
    std::vector<std::int16_t> frames;
    for (int i = 0; i < 50; ++i) {
        frames.push_back(1000);   // left
        frames.push_back(-3000);  // right
    }
    assets.Write("Sounds/sides.wav", zeph_test::Wav(frames, 2, Audio::kRate));
    AudioChannel stereo;
    stereo.SetClip(AudioClip::Load("Sounds/sides.wav"));
    ASSERT_EQ(stereo.Clip()->Channels(), 2);
    ASSERT_EQ(stereo.Clip()->Frames(), 50u);
    stereo.Play();
    AudioChannel mono;
    mono.SetClip(Constant("mono", 200, 50));
    ASSERT_EQ(mono.Clip()->Channels(), 1);
    mono.Play();
    std::vector<std::int16_t> mix(2 * 60);
    ASSERT_TRUE(Audio::Render(mix.data(), 60));
    EXPECT_NEAR(mix[0], 1200, kRounding);
    EXPECT_NEAR(mix[1], -2800, kRounding);
    EXPECT_NEAR(mix[2 * 49], 1200, kRounding);
    EXPECT_NEAR(mix[2 * 49 + 1], -2800, kRounding);
    EXPECT_EQ(mix[2 * 50], 0) << "both have ended";
    EXPECT_EQ(mix[2 * 50 + 1], 0);
}

TEST(MixerDeviceTest, OnlyAnOfflineOutputHandsItsFramesToTheCaller) {
    std::int16_t frame[2] = {7, 7};
    EXPECT_FALSE(Audio::Render(frame, 1)) << "silent";
    EXPECT_EQ(frame[0], 7);
    Audio::OpenOffline();
    EXPECT_TRUE(Audio::Render(frame, 1));
    EXPECT_EQ(frame[0], 0);
    Audio::Close();
    EXPECT_TRUE(Audio::IsSilent());
}

}  // namespace
