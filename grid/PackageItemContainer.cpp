/*
 * Keeps the cells of the merge grid and the grid record stored in the player data in step. Init
 * binds both sides and has to come before InitPackage, which loads the record into the cells.
 * Content is placed by asking GetEmptyItem for a free cell and initialising it, and
 * RefreshPackageDic carries the cells back into the record and saves. Indexes of stored heroes
 * that could not be shown sit in _keptEntries, which both the search for a free cell and the
 * write-back respect.
 */
#include "grid/PackageItemContainer.h"

#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "engine/log/Log.h"
#include "grid/PackageItem.h"
#include "player/ItemData.h"
#include "player/PackageData.h"
#include "player/PlayerData.h"
#include "ui/TipsView.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zeph {

PackageItemContainer& PackageItemContainer::Instance() {
    static PackageItemContainer instance;
    return instance;
}

void PackageItemContainer::Init(std::vector<PackageItem*> cells, PlayerData& player,
                                std::function<void()> save) {
    _cells = std::move(cells);
    // Null entries go before anything else, because the loops below dereference each cell
    // unchecked. Positions close up: from {a, null, b}, b ends at position 1 and gets index 1 in
    // InitPackage.
    if (std::erase(_cells, nullptr) > 0) {
        engine::Log::Error("Grid: the cell list has empty entries; the cells after them move up");
    }
    _player = &player;
    _save = std::move(save);
    _cacheTime = 0;
}

void PackageItemContainer::Unbind() {
    _cells.clear();
    _player = nullptr;
    _save = {};
    _cacheTime = 0;
    _keptEntries.clear();
}

void PackageItemContainer::InitPackage() {
    _keptEntries.clear();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // InitIndex comes before Init because it reads whether the cell is usable, and Init turns
        // an unusable cell into a lock.
        _cells[i]->InitIndex(static_cast<int>(i));
        _cells[i]->Init(ItemType::Cell, 0, 0);
    }
    if (!_player) {
        return;
    }
    for (const PackageData& entry : _player->ItemDatas) {
        LoadEntry(entry);
    }
}

void PackageItemContainer::LoadEntry(const PackageData& entry) {
    // An entry outside the grid is skipped but not removed; WriteEntry only touches entries whose
    // index belongs to a cell.
    PackageItem* cell = GetItemByIndex(entry.index);
    if (!cell) {
        return;
    }
    const ItemData& data = entry.itemData;
    // A stored lock is not restored as such. Asking for an empty cell lets the cell table decide
    // again, so a cell opened since the last save comes up empty.
    if (data.ItemType == ItemType::Lock) {
        cell->Init(ItemType::Cell, 0, 0);
        return;
    }
    if (data.ItemType == ItemType::Item && !TableManager::GetConfig<HeroTbl>(data.Level)) {
        engine::Log::Error("Grid record: cell " + std::to_string(entry.index) +
                           " holds a hero of level " + std::to_string(data.Level) +
                           ", which the hero table lacks; the cell shows empty and the "
                           "stored entry is kept as it is");
        // Remembering the index keeps GetEmptyItem from offering this cell and WriteEntry from
        // replacing the stored hero with an empty cell.
        _keptEntries.insert(entry.index);
        return;
    }
    cell->Init(data.ItemType, data.Level, data.SubType);
}

void PackageItemContainer::UpdateCells() {
    for (PackageItem* cell : _cells) {
        cell->UpdateLock();
    }
}

PackageItem* PackageItemContainer::AddItem(std::int32_t level, std::int32_t subType) {
    PackageItem* cell = GetEmptyItem();
    if (!cell) {
        TipsView::TipByKey("tips_fullPackage");
        return nullptr;
    }
    cell->Init(ItemType::Item, level, subType);
    return cell;
}

void PackageItemContainer::AddMoneyItem() {
    if (PackageItem* cell = GetEmptyItem()) {
        cell->Init(ItemType::Bag, 0, 0);
    }
}

void PackageItemContainer::AddBox(std::int32_t count) {
    // The search is repeated for each box because the one before may have taken the last free
    // cell. With count 3 and one free cell, one box is placed and two are queued.
    for (std::int32_t i = 0; i < count; ++i) {
        if (PackageItem* cell = GetEmptyItem()) {
            cell->Init(ItemType::Box, 0, 0);
        } else if (_player) {
            ItemData waiting;
            waiting.ItemType = ItemType::Box;
            _player->BoxQueue.push_back(waiting);
        }
    }
    RefreshPackageDic();
}

bool PackageItemContainer::CheckPackageEmpty() const {
    return GetEmptyItem() != nullptr;
}

PackageItem* PackageItemContainer::GetEmptyItem() const {
    const auto found = std::find_if(_cells.begin(), _cells.end(), [this](const PackageItem* cell) {
        // Locked cells drop out by their type, and cells with a kept entry by their index although
        // they look empty.
        return cell->CurrentType == ItemType::Cell && !_keptEntries.contains(cell->Index);
    });
    return found == _cells.end() ? nullptr : *found;
}

PackageItem* PackageItemContainer::GetItemByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _cells.size()) {
        return nullptr;
    }
    return _cells[static_cast<std::size_t>(index)];
}

int PackageItemContainer::GetBagCount() const {
    return static_cast<int>(
        std::count_if(_cells.begin(), _cells.end(),
                      [](const PackageItem* cell) { return cell->CurrentType == ItemType::Bag; }));
}

void PackageItemContainer::ClearItemByIndex(int index) {
    if (PackageItem* cell = GetItemByIndex(index)) {
        cell->Init(ItemType::Cell, 0, 0);
    }
    RefreshPackageDic();
}

void PackageItemContainer::CheckCacheItem(float deltaTime) {
    _cacheTime += deltaTime;
    if (_cacheTime < kCacheSeconds) {
        return;
    }
    if (_player && !_player->BoxQueue.empty() && CheckPackageEmpty()) {
        // The box leaves the queue before AddBox runs, so the save inside AddBox stores it on the
        // grid and no longer in the queue.
        _player->BoxQueue.erase(_player->BoxQueue.begin());
        AddBox(1);
    }
    // The timer restarts from zero, dropping any excess, even if nothing was placed. With frames
    // of 0.1 s the check passes at 0.2 s, so a box appears every second frame.
    _cacheTime = 0;
}

void PackageItemContainer::RefreshPackageDic() {
    if (!_player) {
        return;
    }
    for (const PackageItem* cell : _cells) {
        WriteEntry(*cell);
    }
    SavePlayer();
}

void PackageItemContainer::WriteEntry(const PackageItem& cell) {
    // An entry the cell could not show stays as stored until the player puts something there.
    if (_keptEntries.contains(cell.Index)) {
        if (cell.CurrentType == ItemType::Cell) {
            return;
        }
        // The cell holds something new, so the old entry gives up its protection and is
        // overwritten below.
        _keptEntries.erase(cell.Index);
    }
    auto& entries = _player->ItemDatas;
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const PackageData& entry) { return entry.index == cell.Index; });
    if (found == entries.end()) {
        PackageData entry;
        entry.index = cell.Index;
        entries.push_back(entry);
        // push_back may reallocate the vector, so the iterator is taken afresh.
        found = entries.end() - 1;
    }
    found->itemData.Index = cell.Index;
    found->itemData.ItemType = cell.CurrentType;
    found->itemData.Level = cell.Level;
    found->itemData.SubType = cell.SubType;
}

void PackageItemContainer::SavePlayer() const {
    if (_save) {
        _save();
    }
}

int PackageItemContainer::PendingBoxCount() const {
    return _player ? static_cast<int>(_player->BoxQueue.size()) : 0;
}

}  // namespace zeph
