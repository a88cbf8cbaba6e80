// The back action (Esc, the phone's back key) on the main scene: it closes the top window the
// way its close button would, and with no window open asks whether to quit.
#include "RewardScene.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "player/EGetMoneyType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::test {

namespace {

class BackActionTest : public RewardScene {
protected:
    // The player presses back; that frame runs.
    void Back() const {
        game->Events().Back();
        game->Step(kFrame);
    }
};

}  // namespace

TEST_F(BackActionTest, OnTheMainScreenAsksWhetherToQuit) {
    OpenScene();
    Back();
    ASSERT_EQ(ShownName(), "ui_quit");
    Back();
    EXPECT_EQ(ShownName(), "");
    EXPECT_FALSE(game->QuitRequested());
    Back();
    Press("SureBtn");
    EXPECT_TRUE(game->QuitRequested());
}

TEST_F(BackActionTest, ClosesAnOfferOnlyOnceItsCloseButtonShows) {
    OpenScene();
    Show("ui_getmoney",
         {100, EGetMoneyType::Task, Action("close"), Action("get"), Action("adGet")});
    Back();
    EXPECT_EQ(ShownName(), "ui_getmoney") << "the close button waits for the feed ad";
    WaitForButtons();
    Back();
    EXPECT_EQ(ShownName(), "");
    EXPECT_EQ(actions, std::vector<std::string>{"close"});
}

TEST_F(BackActionTest, ClosesTheTipsWindowOnceItsCloseButtonShows) {
    OpenScene();
    Show("ui_tipsView", {std::string("格子已满，请先合成或出售英雄")});
    Back();
    EXPECT_EQ(ShownName(), "ui_tipsView");
    WaitForButtons();
    Back();
    EXPECT_EQ(ShownName(), "");
}

TEST_F(BackActionTest, DoesNothingWhileAVideoPlays) {
    OpenScene();
    Show("ui_getmoney",
         {600, EGetMoneyType::Task, Action("close"), Action("get"), Action("adGet")});
    WaitForButtons();
    Press("AdGetBtn");
    Back();
    EXPECT_EQ(ShownName(), "ui_getmoney");
    AnswerVideo(true);
    EXPECT_EQ(actions, std::vector<std::string>{"adGet"});
}

}  // namespace zeph::test
