// The shared services prefab: every named sound has its clip, the mask blocks input, the
// height-fitting component follows its parent, and the resource loader reads the table folders.
#include "UiScene.h"

#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/AudioManager.h"
#include "ui/Mask.h"
#include "ui/ResManagerComponent.h"
#include "ui/UIResize.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zeph::test {
namespace {

// Fit starts 10 high, far from any fitted height, so a component that did nothing would be
// noticed. Press is the button whose clicks the mask has to stop.
constexpr std::string_view kLayout = R"({"objects": [
  {"name": "Panel", "rect": {"size": [300, 900]},
   "children": [{"name": "Fit", "rect": {"size": [120, 10]},
                 "components": [{"type": "UIResize", "fields": {"ExtraHeight": 40}}]}]},
  {"name": "Press", "rect": {"size": [200, 200]}, "image": {}, "button": {}},
  {"include": "ui_services"}
]})";

class SharedServicesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Load("shared", kLayout)); }

    UiScene scene;
};

TEST_F(SharedServicesTest, EveryNamedSoundPlaysItsClip) {
    AudioManager& audio = scene.Get<AudioManager>("Services");
    using Call = void (AudioManager::*)();
    // Some methods play a clip with another name: Buy plays sunflower, Roulette plays turntable
    // and PlayLogin plays main. PlayLogin stays last, because the StopLogin check after the loop
    // looks at the channel it used.
    const std::vector<std::pair<Call, const char*>> sounds = {
        {&AudioManager::Click, "click"},
        {&AudioManager::Warning, "warning"},
        {&AudioManager::Get, "get"},
        {&AudioManager::Success, "success"},
        {&AudioManager::Fail, "fail"},
        {&AudioManager::LevelUp, "levelup"},
        {&AudioManager::SkillBefore, "skill"},
        {&AudioManager::Buy, "sunflower"},
        {&AudioManager::Money, "money"},
        {&AudioManager::Sell, "sell"},
        {&AudioManager::Merge, "merge"},
        {&AudioManager::Alarm, "alarm"},
        {&AudioManager::Roulette, "turntable"},
        {&AudioManager::Lose, "lose"},
        {&AudioManager::PlayLogin, "main"},
    };
    engine::LogCapture log;
    for (const auto& [call, clip] : sounds) {
        (audio.*call)();
        // The channel list is checked first because back() on an empty vector is undefined. An
        // ASSERT leaves the test here instead of reading past it.
        ASSERT_FALSE(audio.Channels().empty()) << clip;
        // One-shot effects end at once on the silent device, so their channel is free for the next
        // sound and the last channel holds the clip just asked for.
        EXPECT_EQ(audio.Channels().back()->Clip()->Name(), clip);
    }
    // A missing clip would be logged as an error, so this covers the whole run of sounds at once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    audio.StopLogin();
    EXPECT_FALSE(audio.Channels().back()->IsPlaying());
}

TEST_F(SharedServicesTest, TheMaskBlocksInputWhileShown) {
    int clicks = 0;
    // The lambda counts through a reference to the local variable, which stays alive for every
    // frame run in this test.
    scene.Get<engine::Button>("Press").onClick.AddListener([&clicks] { ++clicks; });
    Mask& mask = scene.Get<Mask>("Services/Mask");
    mask.ShowMask();
    EXPECT_TRUE(mask.Shown());
    scene.game->Events().Click(scene.Find("Press"));
    scene.Frames(1);
    EXPECT_EQ(clicks, 0);
    mask.HideMask();
    EXPECT_FALSE(mask.Shown());
    // The same click is repeated with only the mask changed. Its success proves that the zero
    // above came from the mask and not from a button that never reacts.
    scene.game->Events().Click(scene.Find("Press"));
    scene.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SharedServicesTest, TheFittedHeightIsHalfTheParentsPlusExtra) {
    scene.Frames(1);
    engine::GameObject& fit = scene.Find("Panel/Fit");
    // Half of 900 plus the ExtraHeight of 40 gives 490. The width must stay at the layout's 120,
    // as only the height is fitted.
    EXPECT_FLOAT_EQ(fit.Transform().Size().y, 900 / 2 + 40);
    EXPECT_FLOAT_EQ(fit.Transform().Size().x, 120);
    // Resizing the parent later must be picked up on the next frame, 500 / 2 + 40 = 290, so
    // fitting once at the start would not be enough.
    scene.Find("Panel").Transform().SetSize({300, 500});
    scene.Frames(1);
    EXPECT_FLOAT_EQ(fit.Transform().Size().y, 500 / 2 + 40);
}

TEST_F(SharedServicesTest, TheResourceLoaderReadsBothTableFolders) {
    ResManagerComponent* res = ResManagerComponent::Instance();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(ResManagerComponent::jsonPath, "Config");
    EXPECT_EQ(ResManagerComponent::jsonPath_Audit, "Config_Audit");
    const auto tables = res->LoadAllJson();
    // Only the presence of the Hero table is checked, so the order of the tables or new ones
    // beside it do not affect the test.
    EXPECT_TRUE(std::any_of(tables.begin(), tables.end(),
                            [](const engine::TextResource& r) { return r.name == "Hero"; }));
}

}  // namespace
}  // namespace zeph::test
