// Every screen of the shipped game as a player sees it, in normal and in audit mode: the main
// screen at rest, after a cash reward and while a hero is dragged; the activities drawer; every
// window the gallery shows, opened with its gallery sample; and each step of the tutorial. Each
// is looked at by the screen check, and every finding fails the test unless it is listed in the
// table of known defects below, each with the screen, the object and the rule. A listed defect
// the check no longer finds fails too, so the table always says exactly what is still wrong.
#include "RewardScene.h"

#include "config/TableManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/FontLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasScaler.h"
#include "grid/PackageItem.h"
#include "host/SDKManager.h"
#include "mainscreen/MainPage.h"
#include "tests/screencheck/ScreenCheck.h"
#include "tests/support/CaseName.h"
#include "tutorial/GuideManager.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zeph::test {

namespace {

using zeph_test::ScreenCheck;
using zeph_test::ScreenFinding;

// A finding the check makes on the game as it is: the screen (" (audit)" added in audit mode),
// the object's path and the rule. Either a defect waiting for its fix (remove the entry with
// the fix that mends it) or a finding judged to be no defect, with the reason beside it.
struct KnownDefect {
    const char* screen;
    const char* path;
    std::string_view rule;
};

const KnownDefect kKnownDefects[] = {
    // Not a defect: audit mode has no cash, so the cash line under the coin counter goes with
    // its backdrop; the coins stand beside it, and showing them a second time in the cash
    // line's place would tell the player nothing more.
    {"main (audit)", "Main/MainPage/RMB", ScreenCheck::kLostFigure},
};

// The shipped scenes in one mode (the parameter: true for audit mode), headless, with a
// recording host that shows no advertisement; the findings of every check are gathered.
class ScreensTest : public RewardScene, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RewardScene::SetUp();
        UseTables(Audit());
        font = engine::FontLocator::FindDefault();
        ASSERT_TRUE(font) << "texts are measured with the game's font";
    }

    static bool Audit() { return GetParam(); }
    // The name of a screen in findings.
    static std::string Screen(const std::string& name) {
        return Audit() ? name + " (audit)" : name;
    }

    // The tables of a mode, with the scene fixtures' tuning (no timed red bags or free energy,
    // no chance advertisements or red packets).
    static void UseTables(bool audit) {
        TableManager::Init(audit);
        SetTuning({{"GuideStopSeconds", "1000"},
                   {"PackageMoneyTimeMin", "1000"},
                   {"PackageMoneyTimeMax", "1001"},
                   {"FreeEnergy", "-1"},
                   {"RewardViewInteractionAdPro", "0"}});
        for (const char* field : {"MergeRedPocketPro", "BuyFSAdRate", "MergeFSAdPro"}) {
            SetHeroField(field, 0);
        }
    }

    // Opens the main scene, in the test's mode (or the one given), for a new player in the
    // tutorial, or for a player past it at level 5.
    void OpenMain(bool inGuide = false, std::optional<bool> audit = std::nullopt) {
        const bool inAudit = audit.value_or(Audit());
        Open(
            [inGuide, inAudit](PlayerData& player) {
                player.InGuide = inGuide;
                if (!inGuide) {
                    player.Level = 5;
                    player.Money = 4198;  // a figure of several digits, as after a few minutes
                }
                SDKManager::Instance()->SetInAudit(inAudit);
            },
            false);
        Seconds(3);
    }

    // Lets a floating tip that is showing rise and fade. A tip is a passing note drawn above
    // every window (a level lost while a window is open tells so by one), and the battle goes on
    // while the screens are walked; the screens are judged at rest, as a player reads them once
    // the note has gone.
    void LetTipsFade() const {
        const TipsView* tips = TipsView::Instance();
        const double longest = TipsView::kHoldSeconds + (tips ? tips->ShowTime : 0) + 0.5;
        for (double waited = 0; tips && tips->Showing() && waited < longest; waited += kFrame) {
            game->Step(kFrame);
        }
        ASSERT_FALSE(tips && tips->Showing()) << "a tip stays on screen";
    }

    // Runs the drawn-element rules on a part of the scene as one screen, at rest.
    void CheckDrawn(const std::string& screen, std::string_view root) {
        LetTipsFade();
        ScreenCheck check(*game, Screen(screen), font);
        check.CheckDrawn(Find(root));
        Keep(check);
    }

    // Closes every window opened, after answering the advertisement a press may have started
    // (not watched), so its input mask comes down.
    void CloseAll() const {
        AnswerVideo(false);
        AnswerFullScreen();
        UIManager* windows = UIManager::Instance();
        for (int i = 0; i < 16 && (windows->ShowingUI() || windows->CurrentUI()); ++i) {
            windows->CloseUI();
        }
        game->Step(kFrame);
    }

    // Gathers the findings of a check.
    void Keep(const ScreenCheck& check) {
        found.insert(found.end(), check.Findings().begin(), check.Findings().end());
    }

    // Fails on every finding not in the table and on every entry of this mode not found.
    void ExpectOnlyKnownDefects(const std::set<std::string>& screensChecked) const {
        const auto key = [](const std::string& screen, const std::string& path,
                            std::string_view rule) {
            return std::tuple(screen, path, std::string(rule));
        };
        std::set<std::tuple<std::string, std::string, std::string>> known;
        for (const KnownDefect& defect : kKnownDefects) {
            if (screensChecked.contains(defect.screen)) {
                known.insert(key(defect.screen, defect.path, defect.rule));
            }
        }
        std::set<std::tuple<std::string, std::string, std::string>> seen;
        for (const ScreenFinding& finding : found) {
            const auto at = key(finding.screen, finding.path, finding.rule);
            seen.insert(at);
            EXPECT_TRUE(known.contains(at)) << finding.Describe();
        }
        for (const auto& defect : known) {
            EXPECT_TRUE(seen.contains(defect))
                << "the known defect " << std::get<0>(defect) << ": " << std::get<1>(defect) << " "
                << std::get<2>(defect)
                << " is no longer found: remove it from the table of known defects";
        }
    }

    std::optional<engine::FontFile> font;
    std::vector<ScreenFinding> found;  // every finding of the test
};

}  // namespace

TEST_P(ScreensTest, MainScreenAtRestWhileAHeroIsDraggedAndAfterACashReward) {
    std::vector<ScreenCheck::Figure> normalFigures;
    if (Audit()) {
        // The figures of the normal screen, which audit mode shows too (coins where normal mode
        // shows cash).
        UseTables(false);
        OpenMain(false, false);
        normalFigures = ScreenCheck(*game, "main", font).Figures(Find("Main"));
        game.reset();
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());  // a new player again
        UseTables(true);
    }
    OpenMain();
    CheckDrawn("main", "Main");
    if (Audit()) {
        ScreenCheck check(*game, Screen("main"), font);
        check.CheckFiguresKept(normalFigures, Find("Main"));
        Keep(check);
    }

    // A hero is held over the grid: the sell bar shows, and is where the hero can be dropped.
    Place(0, ItemType::Item, 1);
    engine::EventSystem& events = game->Events();
    const engine::Vec2 from = events.ScreenPointOf(Cell(0).Object());
    events.PointerDown(from);
    events.PointerMove(from + engine::Vec2{0, -60});
    events.PointerMove(events.ScreenPointOf(Cell(6).Object()));
    game->Step(kFrame);
    const engine::GameObject& sell = Find("Main/DragLayer/Sell");
    ASSERT_TRUE(sell.ActiveInHierarchy()) << "the drag shows the sell bar";
    CheckDrawn("main while a hero is dragged", "Main");
    {
        ScreenCheck check(*game, Screen("main while a hero is dragged"), font);
        check.CheckTarget(sell, sell);
        Keep(check);
    }
    events.PointerUp(events.ScreenPointOf(Cell(6).Object()));
    game->Step(kFrame);

    // The big red packet of a cash reward has landed.
    MainPage::Instance()->ShowFlyRed();
    Seconds(3);
    CheckDrawn("main after a cash reward", "Main");

    ExpectOnlyKnownDefects({Screen("main"), Screen("main while a hero is dragged"),
                            Screen("main after a cash reward")});
}

TEST_P(ScreensTest, ActivitiesDrawerAndEveryWindowOfTheGallery) {
    OpenMain();
    std::set<std::string> screens;

    // The drawer: open it with its button.
    engine::GameObject& panel = Find("Main/MainPage/Drawer/Panel");
    const auto openDrawer = [&] {
        CloseAll();
        if (!panel.ActiveSelf()) {
            Tap(Find("Main/MainPage/Drawer/Toggle"));
        }
        Seconds(0.5);
    };
    // Closed: the panel is gone and no window took its place.
    const auto drawerClosed = [&] {
        return !panel.ActiveInHierarchy() && !UIManager::Instance()->CurrentUI();
    };
    openDrawer();
    {
        ScreenCheck check(*game, Screen("drawer"), font);
        check.CheckDrawn(panel);
        // The shade under the panel takes every tap beside it (and closes the drawer).
        const engine::GameObject& shade = Find("Main/MainPage/Drawer/Shade");
        ASSERT_TRUE(shade.ActiveInHierarchy()) << "the open drawer shades the screen";
        check.CheckBlocksInput(shade);
        check.CheckWayOut(
            panel,
            [&] {
                game->Events().Back();
                game->Step(kFrame);
                return drawerClosed();
            },
            [&](const engine::GameObject& button) {
                openDrawer();
                Tap(button);
                return drawerClosed();
            });
        Keep(check);
        screens.insert(Screen("drawer"));
    }

    // Every window, opened from the main screen with its gallery sample.
    for (const auto& [name, sample] : UIGallery::Samples()) {
        const auto open = [&, &name = name, &sample = sample] {
            CloseAll();
            if (sample.prepare) {
                sample.prepare();
            }
            UIManager::Instance()->ShowUI(name, sample.args);
            Seconds(3);
        };
        open();
        const UIBase* shown = UIManager::Instance()->CurrentUI();
        ASSERT_TRUE(shown && shown->Object().Name() == name) << name << " does not open";
        engine::GameObject& window = shown->Object();
        LetTipsFade();
        const auto closed = [&] {
            return !window.ActiveInHierarchy() && !UIManager::Instance()->CurrentUI();
        };
        ScreenCheck check(*game, Screen(name), font);
        check.CheckDrawn(window);
        check.CheckBlocksInput(window);
        check.CheckWayOut(
            window,
            [&] {
                game->Events().Back();
                game->Step(kFrame);
                AnswerFullScreen();  // the advertisement a closing may show first, closed
                return closed();
            },
            [&](const engine::GameObject& button) {
                open();
                Tap(button);
                AnswerFullScreen();
                return closed();
            });
        Keep(check);
        screens.insert(Screen(name));
    }
    ExpectOnlyKnownDefects(screens);
}

namespace {

// The tutorial, which audit mode ends at once.
class TutorialScreensTest : public ScreensTest {};

}  // namespace

TEST_P(TutorialScreensTest, EveryStepLeavesItsTargetUncovered) {
    // The shipped tables as they are: the offers and red bags come when they would.
    TableManager::Init(false);
    OpenMain(true);
    const engine::GameObject& overlay = Find("Main/Guide/Overlay");
    const auto part = [&](const std::string& name) -> engine::GameObject& {
        return Find("Main/Guide/Overlay/" + name);
    };
    std::set<std::string> screens;
    // Each step's targets, checked when the step shows and again after a while at rest, since
    // the battle and the offers go on meanwhile.
    const auto checkStep = [&](int step, std::vector<std::string> targets) {
        ASSERT_EQ(GuideManager::Instance()->Step(), step);
        for (const char* when : {"", " after 90 s"}) {
            if (*when) {
                Seconds(90);
            }
            const std::string screen = Screen("tutorial step " + std::to_string(step) + when);
            ScreenCheck check(*game, screen, font);
            for (const std::string& target : targets) {
                check.CheckTarget(part(target), overlay);
            }
            Keep(check);
            screens.insert(screen);
        }
        // What opened over the tutorial meanwhile is found above; closed, the walk goes on.
        CloseAll();
    };
    checkStep(1, {"BuyButton"});
    Tap(part("BuyButton"));
    Seconds(0.5);
    checkStep(2, {"BuyButton"});
    Tap(part("BuyButton"));
    Seconds(0.5);
    checkStep(3, {"MergeItem1", "MergeItem2"});
    Drag(part("MergeItem1"), part("MergeItem2"));
    Seconds(0.5);
    checkStep(4, {"DrawButton"});
    ExpectOnlyKnownDefects(screens);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreensTest, testing::Bool(), test::AuditName);
INSTANTIATE_TEST_SUITE_P(Modes, TutorialScreensTest, testing::Values(false), test::AuditName);

}  // namespace zeph::test
