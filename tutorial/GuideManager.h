#pragma once

#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Event.h"
#include "engine/scene/Vec2.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

class GuideItem;
class PackageGrid;
class PlayerData;

// The first-time tutorial: an overlay on the main screen with its own buy button, two tutorial
// hero cells, a speech bubble and a cash-out prompt. It walks a new player through two buys and
// one merge (whose level-2 hero then goes onto the real grid) and points at the cash-out button,
// whose tap opens "ui_withdraw" and ends the tutorial. The step reached is stored in the player
// record, so a relaunch resumes there with the effects of the earlier steps kept, never repeated.
// In audit mode the overlay is never shown and the tutorial ends at once.
class GuideManager : public SingletonBehaviour<GuideManager>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public ISceneUser {
public:
    // The managers the tutorial uses: the records, the host bridge and the window manager.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Tag of a tutorial cell's scene object.
    static constexpr std::string_view _cellTag = "cell";
    // The energy cap the buy button shows when the tuning has no "MaxEnergy" (the grid's cap,
    // which the count is shown against).
    static constexpr int kDefaultEnergyCap = 20;
    // The last step: the cash-out prompt.
    static constexpr int kLastStep = 4;
    // Bubble offset from the buy button at steps 1 and 2.
    static constexpr engine::Vec2 kBuyDialogOffset{-27, 137};
    // Bubble offset from the second tutorial cell at step 3.
    static constexpr engine::Vec2 kMergeDialogOffset{-40, 136};
    // Bubble offset from the cash-out prompt at step 4.
    static constexpr engine::Vec2 kDrawDialogOffset{-110, -60};
    // Units the bubble's text moves down when the bubble hangs below its target.
    static constexpr float kFlippedTextDrop = 15;
    // Closest the tail comes to the bubble's sides, in units.
    static constexpr float kTailMargin = 36;

    PackageGrid* Grid = nullptr;               // the real grid, which gets the merged hero
    engine::GameObject* Overlay = nullptr;     // everything the tutorial shows
    engine::Button* BuyButton = nullptr;       // the tutorial's buy button
    engine::Text* BuyBtnText = nullptr;        // "energy/20" on the buy button
    engine::Image* BuyImg = nullptr;           // the level-1 hero on the buy button
    engine::GameObject* Dialog = nullptr;      // the speech bubble
    engine::Text* DialogText = nullptr;        // the bubble's text
    engine::GameObject* DialogBg = nullptr;    // the bubble's body and tail
    engine::GameObject* DialogTail = nullptr;  // the bubble's tail, moved under its target
    GuideItem* MergeItem1 = nullptr;           // the first bought hero, dragged at step 3
    GuideItem* MergeItem2 = nullptr;           // the second bought hero, the merge target
    GuideItem* AttackItem = nullptr;           // a third tutorial cell, hidden at the last step
    engine::GameObject* DragItem = nullptr;    // the picture following the pointer in a drag
    engine::GameObject* MergeHand = nullptr;   // the hand sliding from the first cell to the second
    engine::Button* DrawButton = nullptr;      // the cash-out prompt
    engine::GameObject* DrawAni = nullptr;     // the prompt's animation

    // Runs the tutorial from a step (1 to 4): stores and reports the step and lays it out at
    // the end of the frame.
    void StartGuide(int step);
    // Ends the tutorial: clears InGuide, saves, hides the overlay.
    void StopGuide();
    // The tutorial's buy button: at steps 1 and 2 a level-1 hero fills the next tutorial cell.
    void OnClickBuy();
    // The cash-out prompt at step 4: opens "ui_withdraw" and ends the tutorial.
    void OnClickDrawGuide();
    // Picks up the first tutorial hero at step 3.
    void OnBeginDrag(engine::PointerEvent& event) override;
    // Moves the picked-up hero with the pointer.
    void OnDrag(engine::PointerEvent& event) override;
    // Merges on the second tutorial hero; anywhere else puts the first one back.
    void OnEndDrag(engine::PointerEvent& event) override;

    // The current step, 1 to 4; -1 once stopped (0 before the tutorial started).
    int Step() const { return _guideStep; }
    // True while a tutorial hero is being dragged.
    bool IsDraging() const { return _isDraging; }

protected:
    // Listens to the buy button and the cash-out prompt.
    void Awake() override;
    // Takes the player record and the texts; starts the tutorial at the stored step.
    void Start() override;
    // Shows the overlay exactly while the tutorial runs outside audit mode; in audit mode ends
    // the tutorial.
    void Update(float deltaTime) override;
    // Stops listening.
    void OnDestroy() override;

private:
    // Waits for the end of the frame, then lays out the current step.
    engine::Routine ShowGuide();
    // Shows what the current step shows and places the bubble.
    void LayoutStep();
    // Shows the tutorial cells as the steps before `step` left them (on a relaunch).
    void RestoreCells(int step);
    // Places the bubble at a target's position plus an offset with a text key; `below` hangs it
    // under the target with its tail up.
    void PlaceDialog(const engine::GameObject& target, engine::Vec2 offset, std::string_view key,
                     bool below);
    // The merge: the second cell becomes level 2, the real grid gets a level-2 hero in an empty
    // cell, the top hero level is at least 2, then step 4.
    void MergeSucceeded();
    // Puts the level-2 hero on the real grid: cell 1 when it is empty, else the first empty cell.
    void PlaceMergedHero();
    // Shows "energy/20" on the buy button.
    void ShowEnergy();
    // Saves the player record.
    static void Save();
    // True in audit mode.
    static bool InAudit();

    PlayerData* _player = nullptr;                  // the player record
    int _guideStep = 0;                             // current step; -1 once stopped
    engine::Vec2 _offset;                           // from the pointer to the dragged cell
    float _textY = 0;                               // the bubble text's height in the layout
    bool _isDraging = false;                        // a tutorial hero is being dragged
    engine::RoutineHandle _showRoutine;             // the pending layout of a step
    engine::Event<>::ListenerId _buyListener = 0;   // the buy button's listener
    engine::Event<>::ListenerId _drawListener = 0;  // the cash-out prompt's listener
};

}  // namespace zeph
