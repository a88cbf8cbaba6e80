#pragma once

#include "core/ISceneUser.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "player/ItemType.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace zeph {

// One cell of the merge grid: shows what it holds (nothing, a hero with its level badge, a red
// bag, a gift box or a lock), keeps the battle-field hero of the same index in step, collects red
// bags and explains locks when tapped, hatches gift boxes and plays the merge effect. Redrawing a
// cell as one kind hides the pictures of every other kind.
class PackageItem : public engine::Component, public ISceneUser {
public:
    // The managers a cell uses: the battle (its hero on the field) and the sprite atlases.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Sprite of the red bag.
    static constexpr std::string_view BagSp_1 = "ui_icon_hb_1";
    // Animator state of the merge effect.
    static constexpr std::string_view kMergeState = "fx_ui_heti1";
    // Seconds the merge effect plays.
    static constexpr float kMergeSeconds = 0.3f;
    // Seconds a gift box waits, with no window open, before it hatches.
    static constexpr float kHatchSeconds = 0.5f;
    // Levels below the top hero level that a hatched hero gets.
    static constexpr std::int32_t kHatchLevelsBelowTop = 7;

    engine::Image* TopImage = nullptr;        // the red bag, tappable while the cell holds one
    engine::Image* LibaoImage = nullptr;      // the gift box
    engine::Image* LockImage = nullptr;       // the lock, tappable
    engine::GameObject* LevelObj = nullptr;   // the level badge
    engine::Text* LevelLabel = nullptr;       // the badge's text
    engine::GameObject* YingziObj = nullptr;  // the hero's shadow on the cell
    engine::Image* ItemImage = nullptr;       // the hero's picture on the cell
    engine::GameObject* OutLine = nullptr;    // merge-candidate outline
    engine::Animator* MergeEff = nullptr;     // the merge effect
    engine::Image* Image1 = nullptr;          // first hero picture inside the effect
    engine::Image* Image2 = nullptr;          // second hero picture inside the effect
    engine::Image* CellImage = nullptr;       // the cell's background

    ItemType CurrentType = ItemType::Cell;  // what the cell holds
    int Index = 0;                          // cell index, also its battle slot
    std::int32_t Level = 0;                 // hero level for a hero, else 0
    std::int32_t SubType = 0;               // kept with the content

    // True when the cell is usable (not locked by the cell table).
    bool CanUse() const { return _canuse; }
    // Sets usability without redrawing.
    void SetLock(bool canUse) { _canuse = canUse; }
    // Sets the index and reads from the cell table whether the cell is usable.
    void InitIndex(int index);
    // Sets the content and redraws; a cell that is not usable becomes a lock whatever is asked.
    void Init(ItemType type, std::int32_t level, std::int32_t subType);
    // Re-reads usability; a cell whose usability changed becomes empty (or locked).
    void UpdateLock();
    // Raises the hero by one level at once (cell and battle slot) and plays the 0.3 s merge
    // effect; `onFinish` runs when the effect ends.
    void PlayEff(std::function<void()> onFinish = {});
    // The same as PlayEff.
    void LevelUp(std::function<void()> onFinish = {}) { PlayEff(std::move(onFinish)); }
    // True while the merge effect plays: the cell takes no drag and no drop.
    bool IsMerging() const { return _merging; }
    // The hero sprite of the cell's level; nullptr when the level has none.
    const engine::Sprite* GetItemSprite() const;
    // Shows the merge-candidate outline.
    void ShowOutLine();
    // Hides the merge-candidate outline.
    void HideOutLine();
    // Tap on the red bag: offers its money in "ui_getmoney".
    void OnClickBag();
    // Tap on the lock: tells which stage opens the cell.
    void OnClickLock();
    // Gift-box hatching, every frame.
    void CheckBoxState(float deltaTime);

protected:
    // Shows the hero of this cell's slot (the battle-field hero, its shadow and picture).
    virtual void ShowItemTrans();
    // Hides the hero of this cell's slot.
    virtual void HideItemTrans();
    // Raises the hero of this cell's slot by one level.
    virtual void RaiseItemTrans();

    void Update(float deltaTime) override;
    // An effect cut short by hiding the cell ends at once.
    void OnDisable() override;

private:
    // Reads the cell table: usability, and for a locked cell the stage that opens it.
    void ReadUsable();
    // Hides the pictures of every kind; the red bag stops taking taps.
    void HideKindImages();
    void BindItemValue();
    void BindRedBagValue();
    void BindBoxValue();
    void BindLockValue();
    // Shows the hero's picture on the cell.
    void ShowItemImage();
    // Sets an image to the cell's hero sprite.
    void ShowHeroSprite(engine::Image* image) const;
    // Empties the bag's cell after its money was taken.
    void CollectBag();
    // Waits out the merge effect.
    engine::Routine MergeRoutine();
    // Ends the merge effect: hides it, shows the new level, runs the completion.
    void FinishEffect();

    bool _clickBag = false;                // the red bag may be collected
    float _onboxTime = 0;                  // seconds the gift box has waited to hatch
    bool _canuse = true;                   // usable by the cell table
    std::int32_t _level = 0;               // for a locked cell, the stage that opens it
    bool _merging = false;                 // the merge effect plays
    std::function<void()> _onMergeFinish;  // runs when the effect ends
    engine::RoutineHandle _mergeRoutine;   // the effect's wait
};

}  // namespace zeph
