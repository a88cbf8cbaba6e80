// The screen check's rules on small object trees made by hand: each rule fires on the faulty
// tree and the clean tree next to it gives no finding at all.
#include "tests/screencheck/ScreenCheck.h"

#include "engine/render/FontLocator.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeph_test {

namespace {

using engine::GameObject;
using engine::Vec2;

// An object of a size centred on a point of its parent (the canvas for none), bottom-left
// anchored, with an image when `image`.
GameObject* Place(engine::Game& game, GameObject* parent, const char* name, Vec2 center, Vec2 size,
                  bool image = true) {
    GameObject* object =
        parent ? parent->CreateChild(name) : game.Scenes().Active().CreateObject(name);
    object->Transform().anchorMin = object->Transform().anchorMax = {0, 0};
    object->Transform().anchoredPosition = center;
    object->Transform().sizeDelta = size;
    if (image) {
        object->AddComponent<engine::Image>();
    }
    return object;
}

// A label without an image.
GameObject* Label(engine::Game& game, GameObject* parent, const char* name, Vec2 center,
                  const char* text) {
    GameObject* object = Place(game, parent, name, center, {200, 50}, false);
    object->AddComponent<engine::Text>()->text = text;
    return object;
}

// A list of ten 100-unit rows in a 400x300 masked viewport; the content holds them all when
// `sized`, else it has no size.
GameObject* List(engine::Game& game, bool sized) {
    GameObject* view = Place(game, nullptr, "List", {360, 640}, {400, 300});
    view->AddComponent<engine::RectMask>();
    GameObject* content = view->CreateChild("Content");
    content->Transform().anchorMin = {0, 1};
    content->Transform().anchorMax = {1, 1};
    content->Transform().pivot = {0.5f, 1};
    content->Transform().sizeDelta = {0, sized ? 1000.0f : 0.0f};
    for (int i = 0; i < 10; ++i) {
        GameObject* row = content->CreateChild("Row" + std::to_string(i));
        row->Transform().anchorMin = row->Transform().anchorMax = {0.5f, 1};
        row->Transform().anchoredPosition = {0, -50.0f - 100.0f * static_cast<float>(i)};
        row->Transform().sizeDelta = {380, 90};
        row->AddComponent<engine::Image>();
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = &content->Transform();
    return view;
}

// A panel in the middle of the screen, with a close button when `closable`, over a grid that
// takes taps everywhere; a full-screen shade under the panel's content when `shaded`.
GameObject* Panel(engine::Game& game, bool shaded, bool closable) {
    Place(game, nullptr, "Grid", {360, 640}, {720, 1280});
    GameObject* panel = Place(game, nullptr, "Panel", {360, 640}, {720, 1280}, false);
    if (shaded) {
        Place(game, panel, "Shade", {360, 640}, {720, 1280})
            ->GetComponent<engine::Image>()
            ->color.a = 0.5f;
    }
    GameObject* body = Place(game, panel, "Body", {360, 640}, {400, 400});
    Place(game, body, "Buy", {200, 100}, {160, 60})->AddComponent<engine::Button>();
    if (closable) {
        Place(game, body, "Close", {370, 370}, {50, 50})->AddComponent<engine::Button>();
    }
    return panel;
}

// One rule: a tree made faulty or clean, and the check that looks at it.
struct RuleCase {
    const char* name;
    std::string_view rule;                                  // what must fire on the faulty tree
    std::function<GameObject*(engine::Game&, bool)> build;  // makes the tree (faulty when true)
    std::function<void(ScreenCheck&, GameObject&)> check;   // runs the rule on the tree
};

void Drawn(ScreenCheck& check, GameObject& root) {
    check.CheckDrawn(root);
}

// The way-out rule with a back key that closes nothing and buttons that close the panel when
// they are its close button.
void WayOut(ScreenCheck& check, GameObject& panel) {
    check.CheckWayOut(
        panel, [] { return false; },
        [&panel](const GameObject& button) {
            if (button.Name() == "Close") {
                panel.SetActive(false);
            }
            return !panel.ActiveSelf();
        });
}

const RuleCase kRules[] = {
    {"ListWithoutSizeCannotReachItsLastRow", ScreenCheck::kScrollReach,
     [](engine::Game& game, bool faulty) { return List(game, !faulty); }, Drawn},
    {"ImageOverAFigureCoversIt", ScreenCheck::kCoveredNumber,
     [](engine::Game& game, bool faulty) {
         GameObject* root = Place(game, nullptr, "Hud", {360, 640}, {720, 1280}, false);
         Label(game, root, "Money", {360, 640}, "4198");
         // The flying packet lands on the figure's leading digits, or beside the label.
         Place(game, root, "Packet", faulty ? Vec2{340, 640} : Vec2{360, 900}, {40, 60});
         return root;
     },
     Drawn},
    {"PanelOverHalfAFigureCoversItOverAllHidesIt", ScreenCheck::kCoveredNumber,
     [](engine::Game& game, bool faulty) {
         GameObject* root = Place(game, nullptr, "Hud", {360, 640}, {720, 1280}, false);
         Label(game, root, "Count", {360, 640}, "40/40");
         // A bar shown over the counter's place: over half of it, or over all of it (the player
         // then sees the bar, not a figure read wrong).
         Place(game, root, "Bar", faulty ? Vec2{300, 640} : Vec2{360, 640},
               faulty ? Vec2{100, 80} : Vec2{400, 80});
         return root;
     },
     Drawn},
    {"TextCutByAMaskIsCutByItsScrollViewportIsNot", ScreenCheck::kCutText,
     [](engine::Game& game, bool faulty) {
         GameObject* view = List(game, true);
         // A label at the foot of the third row, half under the viewport's lower edge; without
         // the list's scrolling, only the mask is left to cut it.
         Label(game, view->Child(0)->Child(2), "Reward", {190, 0}, "金币x490");
         view->GetComponent<engine::ScrollRect>()->SetEnabled(!faulty);
         return view;
     },
     Drawn},
    {"TextRunningPastItsMaskIsCut", ScreenCheck::kCutText,
     [](engine::Game& game, bool faulty) {
         GameObject* frame = Place(game, nullptr, "Frame", {360, 640}, {300, 60});
         frame->AddComponent<engine::RectMask>();
         Label(game, frame, "Stage", {150, faulty ? 60.0f : 30.0f}, "第1章 第2关");
         return frame;
     },
     Drawn},
    {"TextAtTheCanvasEdgeIsCut", ScreenCheck::kCutText,
     [](engine::Game& game, bool faulty) {
         return Label(game, nullptr, "Stage", {360, faulty ? 1275.0f : 1200.0f}, "第1章 第2关");
     },
     Drawn},
    {"TextsOnEachOtherOverlap", ScreenCheck::kTextOverlap,
     [](engine::Game& game, bool faulty) {
         GameObject* root = Place(game, nullptr, "Hud", {360, 640}, {720, 1280}, false);
         Label(game, root, "Coins", {360, 640}, "金币");
         Label(game, root, "Energy", {faulty ? 370.0f : 560.0f, 640}, "体力");
         return root;
     },
     Drawn},
    {"PanelWithoutCloseButtonHasNoWayOut", ScreenCheck::kNoWayOut,
     [](engine::Game& game, bool faulty) { return Panel(game, true, !faulty); }, WayOut},
    {"PanelWithoutShadeLetsTapsThrough", ScreenCheck::kClickThrough,
     [](engine::Game& game, bool faulty) { return Panel(game, !faulty, true); },
     [](ScreenCheck& check, GameObject& panel) { check.CheckBlocksInput(panel); }},
    {"FigureHiddenWithItsBackingIsLost", ScreenCheck::kLostFigure,
     [](engine::Game& game, bool faulty) {
         GameObject* root = Place(game, nullptr, "Hud", {360, 640}, {720, 1280}, false);
         GameObject* backing = Place(game, root, "Bg", {360, 640}, {300, 80});
         Label(game, backing, "Money", {150, 40}, "4198");
         // The other mode shows coins elsewhere, and hides the backing with the figure on it.
         Label(game, root, "Coins", {360, 400}, "300金币");
         backing->SetActive(!faulty);
         return root;
     },
     [](ScreenCheck& check, GameObject& root) {
         // Where the other mode draws its coin total.
         const ScreenCheck::Figure coins{"Hud/Bg/Money", {330, 625, 60, 30}, "4198"};
         check.CheckFiguresKept({coins}, root);
     }},
    {"TargetUnderAnotherWindowIsCovered", ScreenCheck::kCoveredTarget,
     [](engine::Game& game, bool faulty) {
         GameObject* overlay = Place(game, nullptr, "Overlay", {360, 640}, {720, 1280}, false);
         GameObject* target = Place(game, overlay, "Target", {360, 200}, {200, 80});
         target->AddComponent<engine::Button>();
         // The tutorial's own bubble over the target's top edge, or an offer opening there.
         Place(game, faulty ? nullptr : overlay, "Bubble", {360, 290}, {300, 120});
         return target;
     },
     [](ScreenCheck& check, GameObject& target) { check.CheckTarget(target, *target.Parent()); }},
};

class ScreenCheckRule : public testing::TestWithParam<RuleCase> {};

// The findings of a rule on one variant of its tree.
std::vector<ScreenFinding> FindingsOf(const RuleCase& rule, bool faulty) {
    engine::Game game;
    GameObject* root = rule.build(game, faulty);
    game.Step();
    ScreenCheck check(game, rule.name, engine::FontLocator::FindDefault());
    rule.check(check, *root);
    return check.Findings();
}

std::string Listed(const std::vector<ScreenFinding>& findings) {
    std::string out;
    for (const ScreenFinding& finding : findings) {
        out += "\n  " + finding.Describe();
    }
    return out;
}

}  // namespace

TEST_P(ScreenCheckRule, FiresOnTheFaultyTreeOnly) {
    ASSERT_TRUE(engine::FontLocator::FindDefault()) << "texts are measured with the game's font";
    const RuleCase& rule = GetParam();
    const std::vector<ScreenFinding> faulty = FindingsOf(rule, true);
    ASSERT_FALSE(faulty.empty()) << "nothing found on the faulty tree";
    for (const ScreenFinding& finding : faulty) {
        EXPECT_EQ(finding.rule, rule.rule) << finding.Describe();
        EXPECT_EQ(finding.screen, rule.name);
        EXPECT_FALSE(finding.path.empty());
    }
    const std::vector<ScreenFinding> clean = FindingsOf(rule, false);
    EXPECT_TRUE(clean.empty()) << "found on the clean tree:" << Listed(clean);
}

INSTANTIATE_TEST_SUITE_P(Rules, ScreenCheckRule, testing::ValuesIn(kRules), zeph::test::CaseName{});

TEST(ScreenCheck, BackKeyThatClosesThePanelIsAWayOut) {
    engine::Game game;
    GameObject* panel = Panel(game, true, false);
    game.Step();
    ScreenCheck check(game, "back", std::nullopt);
    int presses = 0;
    check.CheckWayOut(
        *panel,
        [panel] {
            panel->SetActive(false);
            return true;
        },
        [&presses](const GameObject&) { return ++presses, false; });
    EXPECT_TRUE(check.Findings().empty()) << Listed(check.Findings());
    EXPECT_EQ(presses, 0) << "no button is tried once the back key closed the panel";
}

TEST(ScreenCheck, FindingNamesTheScreenThePathAndTheRule) {
    engine::Game game;
    GameObject* list = List(game, false);
    game.Step();
    ScreenCheck check(game, "ui_list (audit)", std::nullopt);
    check.CheckDrawn(*list);
    ASSERT_EQ(check.Findings().size(), 1u) << Listed(check.Findings());
    const std::string said = check.Findings()[0].Describe();
    EXPECT_EQ(said.rfind("ui_list (audit): List breaks scroll-reach (last of 10 rows, Row9", 0), 0u)
        << said;
}

}  // namespace zeph_test
