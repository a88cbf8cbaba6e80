// The battle as it is heard: a full grid firing over the music, with the player's sounds on top,
// mixed offline in step with the game's clock. The mix keeps its headroom (no sample reaches
// full scale), the heroes of a restored grid do not fire together, and the sound switches fade
// their sounds out instead of cutting them mid-wave.
#include "BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/BulletPool.h"
#include "battle/Hero.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/Mixer.h"
#include "player/ItemType.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace zeph::test {

namespace {

// Mix frames (stereo) per game frame.
constexpr int kFramesPerStep = engine::Audio::kRate / 60;
// Hero level of the full grid.
constexpr std::int32_t kHeroLevel = 20;

// The loudest sample and how many samples sit at full scale (clipped).
struct Levels {
    int peak = 0;
    int clipped = 0;
};

Levels Measure(const std::vector<std::int16_t>& mix) {
    Levels levels;
    for (std::int16_t sample : mix) {
        const int size = std::abs(static_cast<int>(sample));
        levels.peak = std::max(levels.peak, size);
        levels.clipped += size >= 32767 ? 1 : 0;
    }
    return levels;
}

class BattleSoundTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        engine::Audio::OpenOffline();
        // A long stream of tough enemies keeps every hero firing.
        SetLevels({Row(1, 1, 1, 400, 40, 0), Row(1, 1, 1, 400, 40, 1)});
        SetTuning({{"enemyDelaySeconds", "0.2"}});
    }
    void TearDown() override {
        BattleScene::TearDown();
        engine::Audio::Close();
    }

    // Opens the main scene with every cell holding a hero of kHeroLevel, all shown on the same
    // frame as after a launch, and waits (without running frames, so that runs repeat) until
    // the sounds are decoded.
    void OpenFullGrid() {
        OpenAtLevel(1, kHeroLevel);
        for (int cell = 0; cell < 20; ++cell) {
            Place(cell, ItemType::Item, kHeroLevel);
        }
        while (Audio().Loading()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    // Ends the game and starts the mix afresh, with no sound left over.
    void StartAfresh() {
        game.reset();
        engine::Audio::Close();
        engine::Audio::OpenOffline();
    }

    // Runs frames for `seconds`, each followed by its share of the mix, appended to `mix`;
    // `onFrame` runs before each frame with its number.
    void Record(double seconds, std::vector<std::int16_t>& mix,
                const std::function<void(int)>& onFrame = {}) const {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int frame = 0; frame < frames; ++frame) {
            if (onFrame) {
                onFrame(frame);
            }
            game->Step(kFrame);
            const std::size_t at = mix.size();
            mix.resize(at + kFramesPerStep * 2);
            EXPECT_TRUE(engine::Audio::Render(mix.data() + at, kFramesPerStep));
        }
    }
    // Shot channels sounding now.
    static int ShotsSounding() {
        const auto& channels = Battle().ShotChannels();
        return static_cast<int>(std::count_if(channels.begin(), channels.end(),
                                              [](const auto& c) { return c->IsPlaying(); }));
    }
};

TEST_F(BattleSoundTest, AFullGridFiringOverTheMusicAndThePlayersSoundsNeverClips) {
    OpenFullGrid();
    Audio().PlayMain();
    // The player's sounds at moments of the battle, as buys, merges, sales, coins and a loss
    // play them.
    const std::map<int, std::function<void()>> sounds = {
        {60, [] { Audio().Buy(); }},          {100, [] { Audio().Merge(); }},
        {130, [] { Audio().Money(); }},       {160, [] { Audio().Sell(); }},
        {200, [] { Audio().Get(); }},         {230, [] { Audio().Buy(); }},
        {235, [] { Audio().Merge(); }},       {300, [] { Audio().LevelUp(); }},
        {360, [] { Audio().Lose(); }},        {420, [] { Audio().Success(); }},
        {480, [] { Audio().Click(); }},       {500, [] { Audio().Warning(); }},
        {560, [] { Audio().Alarm(); }},       {620, [] { Audio().Roulette(); }},
        {700, [] { Audio().SkillBefore(); }}, {760, [] { Audio().Fail(); }},
    };
    int busiest = 0;
    std::vector<std::int16_t> mix;
    Record(15, mix, [&](int frame) {
        if (const auto found = sounds.find(frame); found != sounds.end()) {
            found->second();
        }
        busiest = std::max(busiest, ShotsSounding());
    });
    EXPECT_GE(busiest, 3) << "the heroes fire densely";
    EXPECT_TRUE(std::any_of(Audio().Channels().begin(), Audio().Channels().end(),
                            [](const auto& c) { return c->IsPlaying() && c->Loop(); }))
        << "the music plays throughout";
    const Levels levels = Measure(mix);
    EXPECT_GT(levels.peak, 8000) << "the battle is heard";
    EXPECT_LT(levels.peak, 32767) << "peak at full scale";
    EXPECT_EQ(levels.clipped, 0) << "of " << mix.size() << " samples";
}

// A grid restored at launch shows every hero on the same frame; equal heroes must not then fire
// on the same frames, where their shot sounds would add up in phase.
TEST_F(BattleSoundTest, EqualHeroesShownTogetherNeverFireOnTheSameFrame) {
    OpenFullGrid();
    Restart();
    for (int slot = 0; slot < 20; ++slot) {
        ASSERT_NE(SlotHero(slot).State(), HeroState::Hide) << "slot " << slot << " restored";
    }
    std::set<const Bullet*> flying;
    int shots = 0;
    int framesWithTwoShots = 0;
    ASSERT_FALSE(RunUntil(
        [&] {
            std::set<const Bullet*> now;
            int fired = 0;
            for (const Bullet* bullet : BulletPool::Instance()->Bullets()) {
                if (bullet->State() == BulletState::Fly) {
                    now.insert(bullet);
                    fired += flying.contains(bullet) ? 0 : 1;
                }
            }
            flying = std::move(now);
            shots += fired;
            framesWithTwoShots += fired >= 2 ? 1 : 0;
            return false;
        },
        10));
    EXPECT_GT(shots, 150) << "twenty heroes keep firing";
    EXPECT_EQ(framesWithTwoShots, 0);
}

// Switching a sound off fades it out over the mixer's ramp: the run is played twice, the same
// way up to a frame where the sound is loud, and switched off there the second time. After the
// switch no step between samples is larger than the sound's own, and it is silent after the ramp.
TEST_F(BattleSoundTest, TheSoundSwitchesFadeTheirSoundsOutInsteadOfCuttingThem) {
    struct Case {
        const char* what;
        bool music;                       // the music plays
        bool effects;                     // the shots are heard
        std::function<void()> switchOff;  // the switch
    };
    const Case cases[] = {
        {"effects off mid-shot", false, true, [] { Audio().ChangeSoundEffectStates(false); }},
        {"music off", true, false, [] { Audio().ChangeSoundStates(false); }},
    };
    // Opens the full grid with the case's switches.
    const auto open = [this](const Case& c) {
        OpenFullGrid();
        Audio().ChangeSoundStates(c.music);
        Audio().ChangeSoundEffectStates(c.effects);
    };
    const int rampFrames = std::max(
        1, static_cast<int>(std::ceil(engine::Mixer::kRampSeconds * engine::Audio::kRate)));
    for (const Case& c : cases) {
        // The first run finds the loudest frame start from the first to the fourth second.
        std::vector<std::int16_t> heard;
        open(c);
        Record(5, heard);
        int loudest = 60;
        for (int frame = 60; frame < 240; ++frame) {
            const std::size_t at = static_cast<std::size_t>(frame) * kFramesPerStep * 2;
            if (std::abs(heard[at]) > std::abs(heard[loudest * kFramesPerStep * 2])) {
                loudest = frame;
            }
        }
        const std::size_t cut = static_cast<std::size_t>(loudest) * kFramesPerStep * 2;
        ASSERT_GT(std::abs(heard[cut]), 3000) << c.what << ": a loud moment to switch at";
        StartAfresh();

        std::vector<std::int16_t> switched;
        open(c);
        Record(5, switched, [&](int frame) {
            if (frame == loudest) {
                c.switchOff();
            }
        });
        ASSERT_TRUE(std::equal(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(cut),
                               switched.begin()))
            << c.what << ": the two runs are the same up to the switch";
        int ownStep = 0;
        int step = 0;
        const std::size_t end = cut + static_cast<std::size_t>(rampFrames) * 2;
        for (std::size_t i = cut; i < end; ++i) {
            ownStep = std::max(ownStep, std::abs(heard[i] - heard[i - 2]));
            step = std::max(step, std::abs(switched[i] - switched[i - 2]));
        }
        // A fade adds to each step at most its level over the frames it takes; a hundredth of
        // full scale is a fade of two milliseconds or more.
        EXPECT_LE(step, ownStep + 32768 / 100) << c.what;
        EXPECT_TRUE(std::all_of(switched.begin() + static_cast<std::ptrdiff_t>(end), switched.end(),
                                [](std::int16_t s) { return s == 0; }))
            << c.what << ": silent after the ramp";
        StartAfresh();
    }
}

}  // namespace
}  // namespace zeph::test
