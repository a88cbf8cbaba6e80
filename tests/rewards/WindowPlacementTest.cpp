// Every registered window opens over the shipped main scene with its gallery sample, inside the
// canvas and clear of the desktop host's feed ad: no frame or button under the advertisement.
#include "desktop/DesktopHost.h"
#include "desktop/DesktopHostSettings.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rect.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponentTypes.h"
#include "tests/support/TempFolder.h"
#include "ui/UIBase.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph::test {

namespace {

// True when two canvas rectangles overlap by more than their edges.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// True when `inner` lies inside `outer`.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// True when a button lies in a scrolling list outside the list's visible part (its rows
// scrolled away are clipped by the list's mask).
bool ScrolledAway(const engine::Button& button) {
    for (const engine::GameObject* up = button.Object().Parent(); up; up = up->Parent()) {
        if (up->GetComponent<engine::RectMask>()) {
            return !Overlap(button.Transform().CanvasRect(), up->Transform().CanvasRect());
        }
    }
    return false;
}

}  // namespace

TEST(WindowPlacement, EveryWindowOpensInsideTheCanvasAndClearOfTheFeedAd) {
    engine::LogCapture log;
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 3, 10, 12, 0, 0}));
    GameComponentTypes::Register(engine::ComponentRegistry::Shared());
    const zeph_test::TempFolder folder;
    engine::Game game;
    DesktopHost host(game, DesktopHostSettings::Load(), folder.Path() / "analytics.log");
    host.Install();
    ASSERT_TRUE(game.Scenes().LoadSceneNow("main"));
    game.RunFixed(2);
    UIManager* windows = UIManager::Instance();
    ASSERT_NE(windows, nullptr);
    const engine::Rect canvas{0, 0, engine::RectTransform::kCanvasWidth,
                              engine::RectTransform::kCanvasHeight};
    ASSERT_FALSE(UIGallery::Samples().empty());
    int underFeedAd = 0;
    for (const auto& [name, sample] : UIGallery::Samples()) {
        SCOPED_TRACE(name);
        if (sample.prepare) {
            sample.prepare();
        }
        windows->ShowUI(name, sample.args);
        ASSERT_NE(windows->CurrentUI(), nullptr) << "cannot open";
        ASSERT_EQ(windows->CurrentUI()->Object().Name(), name);
        game.RunFixed(180);
        const engine::GameObject* panel = game.Scenes().Find("UI/" + name + "/Panel");
        ASSERT_NE(panel, nullptr);
        const engine::Rect frame = panel->Transform().CanvasRect();
        EXPECT_TRUE(Inside(frame, canvas));
        const engine::GameObject* feed = game.Scenes().Find("HostAd_Feed");
        for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
            if (ScrolledAway(*button)) {
                continue;
            }
            EXPECT_TRUE(Inside(button->Transform().CanvasRect(), frame))
                << button->Object().Name() << " sticks out of the frame";
        }
        if (feed && feed->ActiveInHierarchy()) {
            ++underFeedAd;
            EXPECT_FALSE(Overlap(frame, feed->Transform().CanvasRect()))
                << "the feed ad covers the frame";
        }
        while (windows->ShowingUI() || windows->CurrentUI()) {
            windows->CloseUI();
        }
        game.RunFixed(1);
    }
    EXPECT_GT(underFeedAd, 5) << "the pop-ups ask for the feed ad";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ui not exist"));
    engine::Clock::UseSystemClock();
}

}  // namespace zeph::test
