#pragma once

#include "player/PackageData.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace zeph {

class PackageItem;
class PlayerData;

// The grid model shared by the whole game: the list of cells (position = cell index), the
// player record whose grid record mirrors them, and the gift boxes waiting for room. Gift boxes
// that found no empty cell wait in the player record (`BoxQueue`), so a restart keeps them, and
// one is placed every 0.15 s while a cell is free. A stored hero whose level the hero table
// lacks (after a downloaded table) shows as an empty cell but stays in the record as it was:
// nothing is placed there by itself and no save overwrites it until the player fills the cell.
class PackageItemContainer {
public:
    // Seconds between two placements of waiting gift boxes.
    static constexpr float kCacheSeconds = 0.15f;

    // The one shared instance.
    static PackageItemContainer& Instance();

    // Binds the cells (in index order), the player record and the save of that record.
    void Init(std::vector<PackageItem*> cells, PlayerData& player, std::function<void()> save);
    // Forgets the cells and the record (the grid is going away); every operation then does
    // nothing.
    void Unbind();
    // Builds every cell from the grid record: first empty (or locked), then the stored content.
    void InitPackage();
    // Every cell re-evaluates its lock (after a won stage).
    void UpdateCells();
    // The first empty cell becomes a hero; the cell, or nullptr (with the "tips_fullPackage" tip)
    // when the grid is full. No save.
    PackageItem* AddItem(std::int32_t level, std::int32_t subType);
    // The first empty cell, if any, becomes a red bag. No save.
    void AddMoneyItem();
    // Places `count` gift boxes in empty cells, queues the rest, then refreshes and saves.
    void AddBox(std::int32_t count);
    // True when some cell is empty.
    bool CheckPackageEmpty() const;
    // The lowest-index empty cell that keeps no unreadable stored entry, or nullptr.
    PackageItem* GetEmptyItem() const;
    // The cell of an index, or nullptr when the index is outside the grid.
    PackageItem* GetItemByIndex(int index) const;
    // Number of red bags on the grid.
    int GetBagCount() const;
    // Empties a cell, then refreshes and saves.
    void ClearItemByIndex(int index);
    // Places one waiting gift box at most every 0.15 s while a cell is empty.
    void CheckCacheItem(float deltaTime);
    // Copies every cell into the grid record, then saves the player record.
    void RefreshPackageDic();

    // The cells in index order.
    const std::vector<PackageItem*>& Cells() const { return _cells; }
    // The bound player record; nullptr while unbound.
    PlayerData* Player() const { return _player; }
    // Stores the bound player record now.
    void SavePlayer() const;
    // Number of gift boxes waiting for room.
    int PendingBoxCount() const;

private:
    PackageItemContainer() = default;
    // Copies one cell into its grid-record entry, appending the entry when new; an entry kept
    // for an empty cell is left alone.
    void WriteEntry(const PackageItem& cell);
    // Applies one stored entry to its cell.
    void LoadEntry(const PackageData& entry);

    std::vector<PackageItem*> _cells;  // the grid's cells, position = index
    PlayerData* _player = nullptr;     // the record holding the grid and the waiting boxes
    std::function<void()> _save;       // stores the record
    float _cacheTime = 0;              // seconds since the last placement of a waiting box
    std::set<int> _keptEntries;        // cells whose unreadable stored entry is kept
};

}  // namespace zeph
