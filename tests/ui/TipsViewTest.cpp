// The floating tip against the fixed 1/60 s clock: hold, rise and fade, end state, replacement.
#include "UiScene.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TipsView.h"

#include <gtest/gtest.h>

namespace zeph::test {
namespace {

constexpr std::string_view kLayout = R"({"objects": [{"include": "ui_services"}]})";
constexpr float kStep = 1.0f / 60.0f;

class TipsViewTest : public testing::Test {
protected:
    void SetUp() override {
        scene.assets.Write("Config/zhhans.txt", "adcdtiming=请{0}秒后再试\n");
        ASSERT_TRUE(scene.Load("tips", kLayout));
        tips = &scene.Get<TipsView>("Services/Tips");
        label = &scene.Get<engine::Text>("Services/Tips/TipsText");
        bg = &scene.Get<engine::Image>("Services/Tips/Bg");
        tips->ShowTime = 1.2f;
    }

    UiScene scene;
    TipsView* tips = nullptr;
    engine::Text* label = nullptr;
    engine::Image* bg = nullptr;
};

TEST_F(TipsViewTest, HoldsThenRisesAndFadesOverShowTime) {
    label->color = engine::Color{1, 0.5f, 0, 1};
    tips->Show("hello");
    EXPECT_EQ(label->text, "hello");
    EXPECT_TRUE(tips->Showing());
    EXPECT_TRUE(label->Object().ActiveSelf());
    EXPECT_TRUE(bg->Object().ActiveSelf());
    EXPECT_EQ(bg->color, (engine::Color{1, 1, 1, 1}));

    struct Checkpoint {
        int frame;    // frames run since Show
        float rise;   // expected height above the start
        float alpha;  // expected alpha of label and background
    };
    // The rise starts after the 0.5 s hold and lasts ShowTime (1.2 s); one frame of slack.
    const std::vector<Checkpoint> checkpoints = {
        {10, 0, 1},
        {29, 0, 1},
        {45, 120 * (45 * kStep - 0.5f) / 1.2f, 1 - (45 * kStep - 0.5f) / 1.2f},
        {66, 60, 0.5f},
        {100, 120 * (100 * kStep - 0.5f) / 1.2f, 1 - (100 * kStep - 0.5f) / 1.2f},
    };
    int run = 0;
    for (const Checkpoint& c : checkpoints) {
        scene.Frames(c.frame - run);
        run = c.frame;
        const float slack = 120 * kStep / 1.2f + 0.01f;
        EXPECT_NEAR(label->Transform().LocalPosition().y, c.rise, slack) << c.frame;
        EXPECT_NEAR(bg->Transform().LocalPosition().y, c.rise, slack) << c.frame;
        EXPECT_NEAR(label->color.a, c.alpha, slack / 120) << c.frame;
        EXPECT_NEAR(bg->color.a, c.alpha, slack / 120) << c.frame;
        EXPECT_FLOAT_EQ(label->color.r, 1) << "the label keeps its colour";
        EXPECT_TRUE(label->Object().ActiveSelf()) << c.frame;
    }

    scene.Frames(104 - run);  // 0.5 + 1.2 s = 102 frames, with slack
    EXPECT_FALSE(tips->Showing());
    EXPECT_FALSE(label->Object().ActiveSelf());
    EXPECT_FALSE(bg->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(label->color.a, 1);
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(bg->Transform().LocalPosition().y, 0);
}

TEST_F(TipsViewTest, ANewTipReplacesARisingOneAtOnce) {
    tips->Show("first");
    scene.Frames(66);  // half-way through the fade
    ASSERT_LT(label->color.a, 0.9f);

    tips->Show("second", {10, 200});
    EXPECT_EQ(label->text, "second");
    EXPECT_EQ(label->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().y, 200);
    EXPECT_FLOAT_EQ(bg->color.a, 1);

    scene.Frames(29);  // the new tip holds: the old routine no longer moves it
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().y, 200);
    scene.Frames(40);
    EXPECT_GT(label->Transform().LocalPosition().y, 210);
    EXPECT_TRUE(tips->Showing());
    scene.Frames(20);  // past the first tip's end; the second still shows
    EXPECT_TRUE(tips->Showing());
    scene.Frames(15);  // 104 frames after the second Show
    EXPECT_FALSE(tips->Showing());
}

TEST_F(TipsViewTest, ATipCutShortDoesNotPassOnItsFade) {
    label->color = engine::Color{1, 1, 1, 1};
    tips->Show("first");
    scene.Frames(80);
    ASSERT_LT(label->color.a, 0.7f);
    tips->Show("second");
    EXPECT_FLOAT_EQ(label->color.a, 1);
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().y, 0);
}

TEST_F(TipsViewTest, AKeyShowsItsLocalisedFormat) {
    tips->ShowByKey("adcdtiming", {3});
    EXPECT_EQ(label->text, "请3秒后再试");
    EXPECT_TRUE(tips->Showing());
}

}  // namespace
}  // namespace zeph::test
