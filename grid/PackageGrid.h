#pragma once

#include "core/ISceneUser.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "grid/GridHints.h"
#include "grid/GridTimers.h"
#include "grid/GridTuning.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

class PackageItem;
class PlayerData;
struct HeroConfig;

// The controller of the merge grid on the main screen: the buy button, the drags that move, swap,
// merge and sell heroes, the chance rewards and full-screen ads after a buy or a merge, and every
// frame the drag cool-down, the money-bag and energy timers, the beginner hints and the placing
// of waiting gift boxes. While a window is shown the grid takes no drag and no tap.
class PackageGrid : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public ISceneUser {
public:
    // The managers the grid uses: the records, the window manager (through GridWindows), the
    // host bridge, the battle, texts, sounds and tips.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Tag of a cell's scene object (its name is its decimal index).
    static constexpr std::string_view _cellTag = "cell";
    // Tag of the sell area.
    static constexpr std::string_view _sellTag = "sell";
    // Seconds between the starts of two drags.
    static constexpr float kDragCoolDown = 0.6f;
    // The top hero level.
    static constexpr std::int32_t kTopLevel = 72;
    // Energy offered for a new top level above "RewardEnergLevel".
    static constexpr int kNewTopLevelEnergy = 5;

    std::vector<PackageItem*> Cells;           // the grid's cells in index order
    engine::GameObject* DragItem = nullptr;    // the copy following the pointer; its first image
                                               // child shows the dragged hero
    engine::Button* BuyBtn = nullptr;          // buys a hero for one energy
    engine::Text* BuyItemLabel = nullptr;      // level of the next bought hero
    engine::Image* ItemIcon = nullptr;         // picture of the next bought hero
    engine::GameObject* SellObj = nullptr;     // the sell area, shown during a drag
    engine::GameObject* BuyGuide = nullptr;    // marker on the buy button
    engine::GameObject* MergeGuide = nullptr;  // hand sliding between two equal heroes

    // Picks up the hero of the pressed cell.
    void OnBeginDrag(engine::PointerEvent& event) override;
    // Moves the copy with the pointer and outlines the heroes it could merge with.
    void OnDrag(engine::PointerEvent& event) override;
    // Moves, swaps, merges or sells the dragged hero, or puts it back.
    void OnEndDrag(engine::PointerEvent& event) override;
    // Buys a hero of the offered level for one energy.
    void OnClickBuyBtn();

    // A level for the next buy, drawn from the current hero row (at least 1).
    std::int32_t GetNextBuyLevel() const;
    // Rolls and shows the next buy offer.
    void RefreshBuyItemInfo();
    // The index a cell's scene object names: its name read as a decimal number, or -1 when the
    // object is missing, not tagged "cell" or not named by a number.
    static int GetCellIndex(const engine::GameObject* object);

    // Level of the hero the next buy places.
    std::int32_t CurrentBuyLevel() const { return _currentBuyLevel; }
    // True while a hero is being dragged.
    bool IsDraging() const { return _isDraging; }
    // Seconds left on the drag cool-down (0 or below: a drag may start).
    float DragTime() const { return _dragTime; }
    // The money-bag and energy timers.
    const GridTimers& Timers() const { return _timers; }

protected:
    // Listens to the buy button.
    void Awake() override;
    // Loads the grid, follows the battle's won levels (cells to open) and rolls the first offer.
    void Start() override;
    // The frame work: cool-down, timers, hints, waiting gift boxes.
    void Update(float deltaTime) override;
    // Stops listening and releases the grid model.
    void OnDestroy() override;

private:
    // Binds the grid model to the cells and the player record, loads the grid and the settings.
    void InitValues();
    // The grid cell whose scene object is (or holds) the object, or nullptr.
    PackageItem* CellOf(engine::GameObject* object) const;
    // Shows the copy of the dragged hero.
    void ShowDragItem();
    // Hides the copy.
    void HideDragItem();
    // Moves the copy to the pointer.
    void MoveDragItem(const engine::PointerEvent& event);
    // Outlines every other hero of the dragged hero's level.
    void ShowSameItem();
    // Hides every outline.
    void HideAllOutLine();
    // Shows a cell again as the hero it holds.
    static void SetItemNormal(PackageItem& cell);
    // Empties a cell.
    static void SetItemCell(PackageItem& cell);
    // Acts on the drop of the dragged hero; false when the grid record needs no refresh.
    bool Drop(engine::GameObject* current);
    // Acts on a drop onto another cell of the grid.
    void DropOnCell(PackageItem& target);
    // Offers the dragged hero for sale (audit mode: removes it at once).
    void SellItem();
    // Merges the dragged hero into a target of the same level below the top level.
    void MergeItem(PackageItem& target);
    // Merges two top-level heroes: one stays, energy is offered.
    void MergeSameItem();
    // After the merge effect: lifts low heroes after a new top level, then saves the grid.
    void OnMergeFinished(bool newTopLevel);
    // Every hero below the current row's lowest buy level is raised to it.
    void LevelUpLowCell();
    // Flies the small red packet of a merge from the merged cell to the money counter; on landing
    // it pays coins from the current hero row, shows them rising and saves.
    void PayFlyRedPocket(const PackageItem& target);
    // A full-screen ad with a percent chance.
    static void CheckFullAd(int percent);
    // The red-packet roll of an ordinary merge.
    void CheckMergeRedPocket();
    // The free-energy roll of an ordinary merge.
    bool GetFreeEnergy() const;
    // The hero row of the player's top hero level, or nullptr.
    const HeroConfig* CurrentHeroRow() const;

    PlayerData* _player = nullptr;                 // the player record
    GridTuning _tuning;                            // settings read at start
    GridTimers _timers;                            // money-bag and energy timers
    GridHints _hints;                              // the beginner hints
    float _dragTime = 0;                           // drag cool-down
    PackageItem* _dragCell = nullptr;              // the cell whose hero is dragged
    bool _isDraging = false;                       // a hero is being dragged
    std::int32_t _currentBuyLevel = 1;             // level of the next bought hero
    bool _isAudit = false;                         // audit mode, captured at start
    bool _ready = false;                           // the grid is loaded and its settings read
    engine::Event<>::ListenerId _buyListener = 0;  // the buy button's listener
};

}  // namespace zeph
