// Pointer routing: the topmost raycast target, tags and names under the pointer, drags across
// objects, clicks, and screen-to-world conversion with letterboxing.
#include "engine/input/EventSystem.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;

namespace {

// Journals the drag events it gets as "<event> <tag>:<name>" of the object under the pointer.
struct DragJournal : engine::Component,
                     engine::IBeginDragHandler,
                     engine::IDragHandler,
                     engine::IEndDragHandler {
    // Entries are in delivery order, so one vector comparison checks both which events came and
    // their sequence.
    std::vector<std::string> events;
    void OnBeginDrag(PointerEvent& e) override { Note("begin", e); }
    void OnDrag(PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(PointerEvent& e) override { Note("end", e); }
    // The object named is the one under the pointer, not the one holding this journal. With
    // nothing under the pointer, `current` is null and the entry reads "drag none".
    void Note(const char* what, const PointerEvent& e) {
        events.push_back(std::string(what) + " " +
                         (e.current ? e.current->Tag() + ":" + e.current->Name() : "none"));
    }
};

// An image of a size at a canvas position (pivot at its centre, anchored bottom-left).
GameObject* Box(GameObject& parent, const std::string& name, Vec2 center, Vec2 size,
                const std::string& tag = "") {
    GameObject* box = parent.CreateChild(name);
    // Equal anchors pin the box to one point, so `sizeDelta` is its full size and
    // `anchoredPosition` counts from the parent's bottom-left corner. That equals a canvas
    // position only when the parent covers the whole canvas, as the roots made by FullScreen do.
    box->Transform().anchorMin = box->Transform().anchorMax = {0, 0};
    box->Transform().anchoredPosition = center;
    box->Transform().sizeDelta = size;
    box->SetTag(tag);
    box->AddComponent<engine::Image>();
    return box;
}

// A root object covering the whole canvas.
GameObject* FullScreen(engine::Game& game, const std::string& name) {
    GameObject* root = game.Scenes().Active().CreateObject(name);
    // Anchors at opposite corners stretch the object with its parent. `sizeDelta` is then the
    // difference from the parent's size, so it must be zero for an exact fit.
    root->Transform().anchorMin = {0, 0};
    root->Transform().anchorMax = {1, 1};
    root->Transform().sizeDelta = {0, 0};
    return root;
}

// A grid area with four cells in a row, a sell area and a pop-up covering cell 3.
struct Board {
    // Members are initialised in this order: `game` has to come first because `grid` is created in
    // its active scene, and `journal` needs `grid`. The raw pointers below refer to objects in
    // that scene and own nothing.
    engine::Game game;
    GameObject* grid = FullScreen(game, "Grid");
    // The journal sits on the grid while presses land on its children, so the tests also show that
    // a drag begun on a cell reaches a handler on its parent.
    DragJournal* journal = grid->AddComponent<DragJournal>();
    std::vector<GameObject*> cells;
    GameObject* sell = nullptr;
    GameObject* popup = nullptr;

    Board() {
        for (int i = 0; i < 4; ++i) {
            // Cell 3 has its centre at x = 100 + 150 * 3 = 550 and spans 480 to 620. Cells are 140
            // wide at a spacing of 150, which leaves gaps of 10 between them.
            cells.push_back(
                Box(*grid, std::to_string(i), {100.0f + 150 * i, 300}, {140, 140}, "cell"));
        }
        sell = Box(*grid, "Sell", {360, 100}, {300, 100}, "sell");
        // The pop-up shares cell 3's centre and spans x 500 to 600, inside the cell. Its root is
        // created after the grid, which puts it on top; creating it earlier would change the
        // raycast results.
        popup = Box(*FullScreen(game, "Top"), "Popup", {550, 300}, {100, 100});
    }
    Vec2 Screen(const GameObject& o) const { return game.Events().ScreenPointOf(o); }
};

}  // namespace

TEST(InputEvents, DragAcrossCellsReportsTheObjectUnderThePointer) {
    Board board;
    engine::EventSystem& events = board.game.Events();
    events.PointerDown(board.Screen(*board.cells[0]));
    // A move of 20 px passes the drag threshold yet stays inside the cell, which reaches 70 either
    // side of its centre. This one move yields both the "begin" and the first "drag" entry.
    events.PointerMove(board.Screen(*board.cells[0]) + Vec2{20, 0});
    events.PointerMove(board.Screen(*board.cells[1]));
    events.PointerMove(board.Screen(*board.sell));
    events.PointerMove({5, 5});  // over nothing
    // The release is at a new place with no move before it: no "drag cell:2" is expected, only an
    // "end" that reports the object at the release point.
    events.PointerUp(board.Screen(*board.cells[2]));
    board.game.Step();
    EXPECT_EQ(board.journal->events,
              (std::vector<std::string>{"begin cell:0", "drag cell:0", "drag cell:1",
                                        "drag sell:Sell", "drag none", "end cell:2"}));
}

TEST(InputEvents, TopmostTargetWinsAndNonTargetsAreSkipped) {
    Board board;
    engine::EventSystem& events = board.game.Events();
    // This point is the centre of both cell 3 and the pop-up, so each change below decides which
    // of the two is hit.
    const Vec2 overCell3 = board.Screen(*board.cells[3]);
    EXPECT_EQ(events.RaycastTop(overCell3), board.popup) << "drawn later, so on top";
    board.popup->GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(events.RaycastTop(overCell3), board.cells[3]);
    board.popup->GetComponent<engine::Image>()->raycastTarget = true;
    // Deactivating the object takes it out of the raycast even though its image is a raycast
    // target again.
    board.popup->SetActive(false);
    EXPECT_EQ(events.RaycastTop(overCell3), board.cells[3]);

    // A cell hidden below a full-screen blocker (a later sibling) is out of reach.
    GameObject* mask = Box(*board.grid, "Mask", {360, 640}, {720, 1280});
    // The mask spans 0 to 720 by 0 to 1280 and is the grid's last child, so it covers the cells.
    // The pop-up has to stay inactive here, as its root is drawn after the grid.
    EXPECT_EQ(events.RaycastTop(overCell3), mask);
}

TEST(InputEvents, DragStartsOnlyPastTheThresholdAndCancelsTheClick) {
    Board board;
    int clicks = 0;
    auto* button = board.cells[1]->AddComponent<engine::Button>();
    button->onClick.AddListener([&] { ++clicks; });
    engine::EventSystem& events = board.game.Events();

    events.Click(*board.cells[1]);
    events.Dispatch();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(board.journal->events.empty()) << "a click without movement is no drag";

    const Vec2 at = board.Screen(*board.cells[1]);
    events.PointerDown(at);
    // Five pixels of jitter between press and release still count as a click, so the count goes
    // from 1 to 2.
    events.PointerMove(at + Vec2{5, 0});  // below the 10 px threshold
    events.PointerUp(at + Vec2{5, 0});
    events.Dispatch();
    EXPECT_EQ(clicks, 2);

    // The journal was empty up to here, so its first and last entries belong to this drag. How
    // many "drag" entries lie between them is left open.
    events.Drag(*board.cells[1], *board.cells[2]);
    events.Dispatch();
    EXPECT_EQ(clicks, 2) << "a drag is not a click";
    EXPECT_EQ(board.journal->events.front(), "begin cell:1");
    EXPECT_EQ(board.journal->events.back(), "end cell:2");

    button->interactable = false;
    events.Click(*board.cells[1]);
    events.Dispatch();
    EXPECT_EQ(clicks, 2) << "not interactable";
}

TEST(InputEvents, ACancelledPressEndsItsDragOverNothingAndDeliversNothingMore) {
    Board board;
    int clicks = 0;
    auto* button = board.cells[2]->AddComponent<engine::Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    engine::EventSystem& events = board.game.Events();
    events.PointerDown(board.Screen(*board.cells[0]));
    // The first move already lands on cell 1, so "begin" names cell 1 rather than cell 0, where
    // the press started: the event carries the object under the pointer when the drag begins.
    events.PointerMove(board.Screen(*board.cells[1]));
    board.game.Step();
    // "end none" is expected without another Step or Dispatch, so CancelPress has to deliver the
    // end of the drag itself. The Step before it delivers the queued "begin" and "drag" first.
    events.CancelPress();
    EXPECT_EQ(board.journal->events,
              (std::vector<std::string>{"begin cell:1", "drag cell:1", "end none"}));
    events.PointerMove(board.Screen(*board.cells[2]));
    events.PointerUp(board.Screen(*board.cells[2]));
    board.game.Step();
    EXPECT_EQ(board.journal->events.size(), 3u) << "the rest of the press reaches no one";

    // A press on a button that is cancelled clicks nothing; the next press works as before.
    events.PointerDown(board.Screen(*board.cells[2]));
    board.game.Step();
    events.CancelPress();
    events.PointerUp(board.Screen(*board.cells[2]));
    board.game.Step();
    EXPECT_EQ(clicks, 0);
    events.Click(*board.cells[2]);
    board.game.Step();
    EXPECT_EQ(clicks, 1);
    events.CancelPress();  // the pointer is up: nothing to cancel
    EXPECT_EQ(board.journal->events.size(), 3u);
}

TEST(InputEvents, ClickNeedsPressAndReleaseOverTheSameHandler) {
    Board board;
    int clicks = 0;
    board.cells[0]->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    engine::EventSystem& events = board.game.Events();
    // The press is on the button and the release on a cell without one, so no handler saw both
    // halves of a click.
    events.PointerDown(board.Screen(*board.cells[0]));
    events.PointerUp(board.Screen(*board.cells[1]));
    events.Dispatch();
    EXPECT_EQ(clicks, 0);
}

TEST(InputEvents, DestroyedTargetDuringPressIsHarmless) {
    Board board;
    engine::EventSystem& events = board.game.Events();
    events.PointerDown(board.Screen(*board.cells[0]));
    events.PointerMove(board.Screen(*board.cells[1]));
    events.Dispatch();
    // Destroying the grid in mid-drag takes away the pressed cell and the journal receiving the
    // drag. From here on `grid`, `cells`, `sell` and `journal` must not be used; the pop-up stays
    // valid because it hangs under another root.
    board.grid->Destroy();
    board.game.Step();
    events.PointerMove(board.Screen(*board.popup));
    events.PointerUp({1, 1});
    events.Dispatch();
    // The release must still end the press although the object it began on is gone.
    EXPECT_FALSE(events.PointerIsDown());
}

TEST(InputEvents, MaskClipsHitsOutsideItsRectangle) {
    Board board;
    GameObject* viewport = Box(*FullScreen(board.game, "List"), "Viewport", {360, 900}, {200, 200});
    // The viewport's image is no raycast target itself, so the clipping below comes from the
    // RectMask alone.
    viewport->GetComponent<engine::Image>()->raycastTarget = false;
    viewport->AddComponent<engine::RectMask>();
    GameObject* item = viewport->CreateChild("Item");
    // Anchored to the middle of the viewport's top edge, the item has its centre at (360, 1000)
    // and spans y 950 to 1050, while the viewport spans 800 to 1000. Height 980 lies in both; 1020
    // lies in the item only and must miss.
    item->Transform().anchorMin = item->Transform().anchorMax = {0.5f, 1};
    item->Transform().sizeDelta = {200, 100};
    item->Transform().anchoredPosition = {0, 0};  // half above the viewport's top edge
    item->AddComponent<engine::Image>();
    engine::EventSystem& events = board.game.Events();
    const engine::CanvasScaler& canvas = board.game.Canvas();
    EXPECT_EQ(events.RaycastTop(canvas.CanvasToScreen({360, 980})), item);
    EXPECT_EQ(events.RaycastTop(canvas.CanvasToScreen({360, 1020})), nullptr);
}

TEST(InputEvents, ScreenToWorldUndoesTheLetterbox) {
    Board board;
    board.game.Canvas().SetWindowSize(1440, 1280);  // bars left and right, scale 1
    engine::EventSystem& events = board.game.Events();
    // The canvas is 720 wide, so each bar is (1440 - 720) / 2 = 360 px. Screen y runs downwards
    // and canvas y upwards, hence 1280 - 300; screen (460, 980) comes back as (100, 300).
    const auto world = events.ScreenToWorld(board.cells[0]->Transform(), {360 + 100, 1280 - 300});
    ASSERT_TRUE(world.has_value());
    EXPECT_EQ(*world, (Vec2{100, 300}));
    EXPECT_EQ(events.RaycastTop({360 + 100, 1280 - 300}), board.cells[0]);
    EXPECT_EQ(events.RaycastTop({100, 980}), nullptr) << "a letterbox bar";

    board.game.Canvas().SetWindowSize(360, 640);  // half size
    // At scale 0.5 the cell's centre (100, 300) lands at x = 50 and y = 640 - 150 = 490.
    EXPECT_EQ(events.ScreenPointOf(*board.cells[0]), (Vec2{50, 490}));
    // A coordinate that is not a number gives no result instead of a meaningless point.
    EXPECT_FALSE(events.ScreenToWorld(board.cells[0]->Transform(), {NAN, 0}).has_value());
}
