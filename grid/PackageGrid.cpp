/*
 * Runs the merge grid on the main screen, turning taps and drags into changes of the cells that
 * PackageItemContainer holds. InitValues binds the container to the cells and the player record
 * and sets _ready last; until then Update, buying and dragging do nothing. A drag goes from
 * OnBeginDrag, which fixes _dragCell, through OnDrag to OnEndDrag, where Drop moves, swaps, merges
 * or sells while _dragCell is still set. RefreshPackageDic then brings the grid record in line
 * with the cells. Windows and effects may answer later, so their callbacks hold an engine::Handle
 * and check it before touching the grid or a cell.
 */
#include "grid/PackageGrid.h"

#include "battle/BattleManager.h"
#include "battle/IScreenEffects.h"
#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/GridWindows.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/EGetMoneyType.h"
#include "player/ELevelUpExpType.h"
#include "player/ERewardType.h"
#include "player/ETaskType.h"
#include "player/MoneyWindow.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "ui/AudioManager.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsPage.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <charconv>
#include <exception>
#include <functional>
#include <string>

namespace zeph {

namespace {

// True in audit mode.
bool InAudit() {
    return SDKManager::IsAuditOn();
}

// The object itself, or its nearest ancestor that carries a tag (a cell's lock
// or red bag belongs to the cell); nullptr when none does.
engine::GameObject* TaggedTarget(engine::GameObject* object) {
    while (object && object->Tag().empty()) {
        object = object->Parent();
    }
    return object;
}

}  // namespace

void PackageGrid::Awake() {
    if (BuyBtn) {
        _buyListener = BuyBtn->onClick.AddListener(this, [this] { OnClickBuyBtn(); });
    }
}

void PackageGrid::OnDestroy() {
    if (BuyBtn) {
        BuyBtn->onClick.RemoveListener(_buyListener);
    }
    // The container is a shared instance, so a grid that never got a player record, and therefore
    // never bound it, leaves it alone.
    if (_player) {
        PackageItemContainer::Instance().Unbind();
    }
}

// InitValues can fail in two ways. An exception ends the start here, with no battle listener and
// no offer. A missing player record is only logged, so the rest still runs and the offer falls
// back to level 1, as there is no hero row.
void PackageGrid::Start() {
    try {
        InitValues();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PackageGrid: the grid cannot start: ") + e.what());
        return;
    }
    // A won level may open cells.
    Need<BattleManager>().onLevelOver.AddListener(this, [](bool won) {
        if (won) {
            PackageItemContainer::Instance().UpdateCells();
        }
    });
    RefreshBuyItemInfo();
}

std::span<const ManagerNeed> PackageGrid::NeededManagers() const {
    return SceneNeeds<DataManager, UIManager, SDKManager, BattleManager, LocalizationManager,
                      AudioManager, TipsView>::kList;
}

void PackageGrid::InitValues() {
    DataManager& data = Need<DataManager>();
    if (!data.Store()) {
        engine::Log::Error("PackageGrid: no player record is loaded; the grid stays inactive");
        return;
    }
    _player = &data.Player();
    // The save callback is handed to the shared container, so it holds a handle and saves nothing
    // once the manager is gone.
    const engine::Handle<DataManager> store(&data);
    PackageItemContainer& container = PackageItemContainer::Instance();
    container.Init(Cells, *_player, [store] {
        if (DataManager* manager = store.Get()) {
            manager->SavePlayerData();
        }
    });
    container.InitPackage();
    _tuning = GridTuning::Read();
    _timers.Init(_tuning);
    _hints.Init(MergeGuide, BuyGuide, _tuning.GuideStopSeconds);
    _isAudit = InAudit();
    // Set last, so that an exception or the early return above leaves the grid inactive rather
    // than half loaded.
    _ready = true;
}

void PackageGrid::Update(float deltaTime) {
    if (!_ready) {
        return;
    }
    // Runs on below zero; OnBeginDrag only asks whether it is above 0, so no floor is needed.
    _dragTime -= deltaTime;
    _timers.UpdateMoneyItem(deltaTime, _player->InGuide || InAudit());
    _timers.UpdateCreateEnergy(deltaTime, *_player);
    if (_player->Level <= _tuning.GuideMaxLevel && !_player->InGuide) {
        _hints.Update(deltaTime);
    }
    PackageItemContainer::Instance().CheckCacheItem(deltaTime);
}

const HeroConfig* PackageGrid::CurrentHeroRow() const {
    return _player ? TableManager::GetConfig<HeroTbl>(_player->Level) : nullptr;
}

// Draws between the row's two buy levels and turns a result below 1 into 1; without a row the
// level is 1 too. RefreshBuyItemInfo relies on this floor when it subtracts 1.
std::int32_t PackageGrid::GetNextBuyLevel() const {
    const HeroConfig* row = CurrentHeroRow();
    const int level = row ? Utils::RandomRange(row->BuyLevelMin, row->BuyLevelMax) : 1;
    return level < 2 ? 1 : level;
}

void PackageGrid::RefreshBuyItemInfo() {
    _currentBuyLevel = GetNextBuyLevel();
    if (BuyItemLabel) {
        BuyItemLabel->text =
            Need<LocalizationManager>().GetStringFormat("buy_nextLevel", {_currentBuyLevel});
    }
    const HeroTbl* heroes = TableManager::GetTable<HeroTbl>();
    // Levels count from 1 and the list from 0, so level 3 takes the entry at position 2. A level
    // past the end of the list keeps the picture already shown.
    const auto position = static_cast<std::size_t>(_currentBuyLevel - 1);
    if (ItemIcon && heroes && position < heroes->list.size()) {
        ItemIcon->sprite = heroes->list[position].ImageName;
    }
}

int PackageGrid::GetCellIndex(const engine::GameObject* object) {
    if (!object || !object->CompareTag(_cellTag)) {
        return -1;
    }
    const std::string& name = object->Name();
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "12" gives 12, while "12a" leaves a rest, an empty name
    // does not parse and "-3" is negative, so these three give -1.
    if (error != std::errc() || end != name.data() + name.size() || index < 0) {
        return -1;
    }
    return index;
}

// The index comes from the object's name alone, so the cell found must also own that very object.
// Without this check a tagged object elsewhere in the scene with the same number would be taken
// for a cell of this grid.
PackageItem* PackageGrid::CellOf(engine::GameObject* object) const {
    engine::GameObject* tagged = TaggedTarget(object);
    PackageItem* cell = PackageItemContainer::Instance().GetItemByIndex(GetCellIndex(tagged));
    return cell && &cell->Object() == tagged ? cell : nullptr;
}

// The hint, the ad roll and the sound come before the checks, so they also happen when the tap
// then fails on a full grid or missing energy. Energy is spent only after both checks pass.
void PackageGrid::OnClickBuyBtn() {
    if (!_ready || GridWindows::Showing()) {
        return;
    }
    _hints.OnBuyTap();
    if (const HeroConfig* row = CurrentHeroRow()) {
        CheckFullAd(row->BuyFSAdRate);
    }
    Need<AudioManager>().Buy();
    PackageItemContainer& container = PackageItemContainer::Instance();
    // A true result means there is room for a hero; false leads to the tip that the grid is full.
    if (!container.CheckPackageEmpty()) {
        GridWindows::Show<TipsPage>({Need<LocalizationManager>().GetString("tipsView_full")});
        return;
    }
    if (_player->Energy <= 0) {
        GridWindows::Show<GridWindows::OutOfEnergyWindow>(
            {.free = false, .count = _tuning.MaxEnergy});
        return;
    }
    _player->UseEnergy(1);
    _player->AddTaskCount(ETaskType::Tower, 1);
    // The hero takes the level that was on offer. The next offer is rolled only afterwards, or the
    // player would get another level than the one shown.
    container.AddItem(_currentBuyLevel, 0);
    container.RefreshPackageDic();
    RefreshBuyItemInfo();
}

void PackageGrid::CheckFullAd(int percent) {
    if (!Utils::RandomResult(percent)) {
        return;
    }
    SceneContext::Get<SDKManager>().PlayFullScreenAd([](bool) {});
}

void PackageGrid::OnBeginDrag(engine::PointerEvent& event) {
    // The drag starts where the pointer went down, not where it has moved to since.
    const engine::GameObject* tagged = TaggedTarget(event.pressed);
    // A copy that is still active belongs to a drag that has not ended, so a second drag is
    // refused.
    if (!_ready || _dragTime > 0 || !tagged || !tagged->CompareTag(_cellTag) ||
        (DragItem && DragItem->ActiveSelf()) || GridWindows::Showing()) {
        return;
    }
    // The cool-down starts even when the pressed cell turns out to hold no hero, so trying to drag
    // an empty cell also delays the next drag by 0.6 seconds.
    _dragTime = kDragCoolDown;
    _dragCell = nullptr;
    PackageItem* cell = CellOf(event.pressed);
    // A merging cell cannot be picked up: its level is already raised while its effect still runs.
    if (!cell || cell->CurrentType != ItemType::Item || cell->IsMerging()) {
        return;
    }
    _dragCell = cell;
    ShowDragItem();
    MoveDragItem(event);
    if (SellObj) {
        SellObj->SetActive(true);
    }
    _isDraging = true;
}

void PackageGrid::OnDrag(engine::PointerEvent& event) {
    if (!_isDraging) {
        return;
    }
    MoveDragItem(event);
    ShowSameItem();
}

void PackageGrid::OnEndDrag(engine::PointerEvent& event) {
    if (!_ready) {
        return;
    }
    HideDragItem();
    HideAllOutLine();
    if (SellObj) {
        SellObj->SetActive(false);
    }
    _hints.OnDrop();
    // The order of the tests matters: Drop dereferences _dragCell, so it runs only when a hero was
    // picked up. The flag and the pointer are reset after it, because the methods Drop calls still
    // read the dragged cell.
    const bool refresh = !_isDraging || !_dragCell || Drop(event.current);
    _isDraging = false;
    _dragCell = nullptr;
    if (refresh) {
        PackageItemContainer::Instance().RefreshPackageDic();
    }
}

bool PackageGrid::Drop(engine::GameObject* current) {
    PackageItem& dragged = *_dragCell;
    if (!current) {
        SetItemNormal(dragged);
        return true;
    }
    engine::GameObject* tagged = TaggedTarget(current);
    if (tagged && tagged->CompareTag(_sellTag) && !GridWindows::Showing()) {
        SellItem();
        return true;
    }
    PackageItem* target = CellOf(current);
    // Something that is no grid cell, the start cell itself or a cell in mid-merge sends the hero
    // back, and so does a window that opened during the drag. No cell has changed its content
    // then, hence false.
    if (!target || target == &dragged || target->IsMerging() || GridWindows::Showing()) {
        SetItemNormal(dragged);
        return false;
    }
    DropOnCell(*target);
    return true;
}

void PackageGrid::DropOnCell(PackageItem& target) {
    PackageItem& dragged = *_dragCell;
    switch (target.CurrentType) {
        case ItemType::Cell:
            // The target is filled before the start cell is emptied, because emptying sets the
            // level there to 0.
            target.Init(ItemType::Item, dragged.Level, dragged.SubType);
            SetItemCell(dragged);
            return;
        case ItemType::Item:
            if (target.Level != dragged.Level) {
                // In a swap the start cell is overwritten first, so its values are kept aside.
                // Dropping level 3 on level 5 leaves 5 in the start cell and 3 in the target.
                const std::int32_t level = dragged.Level;
                const std::int32_t subType = dragged.SubType;
                dragged.Init(ItemType::Item, target.Level, target.SubType);
                target.Init(ItemType::Item, level, subType);
            } else if (target.Level >= kTopLevel) {
                // A level 72 hero cannot rise, so a pair of them is traded for an energy offer; a
                // pair of level 71 still merges into a 72.
                MergeSameItem();
            } else {
                MergeItem(target);
            }
            return;
        case ItemType::Lock:
            Need<TipsView>().Show("未解锁");
            SetItemNormal(dragged);
            return;
        case ItemType::Bag:
        case ItemType::Box:
            SetItemNormal(dragged);
            return;
    }
}

void PackageGrid::SetItemNormal(PackageItem& cell) {
    cell.Init(ItemType::Item, cell.Level, cell.SubType);
}

void PackageGrid::SetItemCell(PackageItem& cell) {
    cell.Init(ItemType::Cell, 0, 0);
}

// The hero stays in its cell while the window is open and leaves it only through the onGet
// callback. The handle and the type check cover a cell that was destroyed or changed before the
// window answers. The coins offered equal the hero's level, so a level 6 hero offers 6.
void PackageGrid::SellItem() {
    PackageItem& dragged = *_dragCell;
    const engine::Handle<PackageItem> cell(&dragged);
    const std::function<void()> putBack = [cell] {
        if (PackageItem* item = cell.Get(); item && item->CurrentType == ItemType::Item) {
            SetItemNormal(*item);
        }
    };
    const std::function<void()> remove = [cell] {
        if (PackageItem* item = cell.Get(); item && item->CurrentType == ItemType::Item) {
            SetItemCell(*item);
            PackageItemContainer::Instance().RefreshPackageDic();
        }
    };
    if (_isAudit) {
        putBack();
        remove();
        return;
    }
    GridWindows::Show<MoneyWindow>(
        {.coins = dragged.Level, .type = EGetMoneyType::Sell, .onClose = putBack, .onGet = remove});
}

void PackageGrid::MergeItem(PackageItem& target) {
    const std::int32_t level = target.Level;
    PayFlyRedPocket(target);
    // This row still belongs to the old top level, as the player's level is raised further down.
    if (const HeroConfig* row = CurrentHeroRow()) {
        CheckFullAd(row->MergeFSAdPro);
    }
    _player->AddExp(ELevelUpExpType::Merge);
    // The seven-day step first: the task count saves the record with both.
    _player->SevenGoalDatas->AddTaskProgress(SevenGoalType::Compose, 1);
    _player->AddTaskCount(ETaskType::Merge, 1);
    Need<AudioManager>().Merge();
    // With the player at level 7, two level 7 heroes make an 8, and 7 < 8 is a new top level; with
    // the player at 9 the same merge is an ordinary one. The branches below exclude each other, so
    // they open at most one window per merge.
    const bool newTopLevel = _player->Level < level + 1;
    if (newTopLevel) {
        _player->Level = level + 1;
        _player->AddExp(ELevelUpExpType::MaxLevel);
        _player->SevenGoalDatas->AddTaskProgress(SevenGoalType::Level, 1);
        _player->SevenGoalDatas->AddTaskProgress(SevenGoalType::MaxLevel, 1);
        _player->SetTaskCount(ETaskType::TowerMaxLevel, _player->Level);
        if (_player->Level > _tuning.RewardEnergLevel && !_isAudit) {
            GridWindows::Show<GridWindows::EnergyWindow>(
                {.free = true, .count = kNewTopLevelEnergy});
        }
    } else if (GetFreeEnergy()) {
        if (!_isAudit) {
            GridWindows::Show<GridWindows::EnergyWindow>(
                {.free = true, .count = _tuning.MergeEnergy});
        }
    } else {
        CheckMergeRedPocket();
    }
    // The start cell must be empty before PlayEff runs. On an inactive target PlayEff finishes at
    // once, and OnMergeFinished would otherwise still find the hero that was just merged away.
    SetItemCell(*_dragCell);
    const engine::Handle<PackageGrid> self(this);
    target.PlayEff([self, newTopLevel] {
        if (PackageGrid* grid = self.Get()) {
            grid->OnMergeFinished(newTopLevel);
        }
    });
}

// The coins are added only in the landing callback, so without screen effects this packet pays
// nothing.
void PackageGrid::PayFlyRedPocket(const PackageItem& target) {
    IScreenEffects* effects = IScreenEffects::Current();
    if (!effects) {
        engine::Log::Error("Grid: no screen effects to fly the merge red packet");
        return;
    }
    const engine::Handle<PackageGrid> self(this);
    effects->GenerateFlyRed(target.Transform().Position(), [self] {
        // The amount is rolled on landing, from the row of the player's level at that moment. A
        // row is found only when _player is set, so this check also covers the use of _player
        // below.
        PackageGrid* grid = self.Get();
        const HeroConfig* row = grid ? grid->CurrentHeroRow() : nullptr;
        if (!row) {
            return;
        }
        const int amount = Utils::RandomRange(row->MergeFlyRedPocketMin, row->MergeFlyRedPocketMax);
        // Only the rising number depends on the effects still being there; the money is paid
        // either way.
        if (IScreenEffects* screen = IScreenEffects::Current()) {
            screen->ShowJumpMoney(amount, EGetMoneyType::Merge, false);
        }
        grid->_player->AddMoney(amount, EGetMoneyType::Merge);
        PackageItemContainer::Instance().SavePlayer();
    });
}

// The setting is measured against ten thousand, not a hundred: 500 means a chance of about 5
// percent.
bool PackageGrid::GetFreeEnergy() const {
    return Utils::RandomRange(0, 9999) <= _tuning.FreeEnergy;
}

void PackageGrid::CheckMergeRedPocket() {
    const HeroConfig* row = CurrentHeroRow();
    if (!row || !Utils::RandomResult(row->MergeRedPocketPro)) {
        return;
    }
    const int amount = Utils::RandomRange(row->MergeRedPocketMin, row->MergeRedPocketMax);
    GridWindows::Show<MoneyWindow>({.coins = amount, .type = EGetMoneyType::Merge});
}

void PackageGrid::OnMergeFinished(bool newTopLevel) {
    if (!_ready) {
        return;
    }
    // Low heroes are lifted before the refresh, so that one refresh covers both the merge and the
    // lift.
    if (newTopLevel) {
        LevelUpLowCell();
    }
    PackageItemContainer::Instance().RefreshPackageDic();
}

// MergeItem has already raised the player's level, so this is the row of the new top level. If its
// lowest buy level is 4, heroes of levels 1 to 3 become level 4 with subtype 0, and the others
// stay as they are.
void PackageGrid::LevelUpLowCell() {
    const HeroConfig* row = CurrentHeroRow();
    if (!row) {
        return;
    }
    for (PackageItem* cell : PackageItemContainer::Instance().Cells()) {
        if (cell->CurrentType == ItemType::Item && cell->Level < row->BuyLevelMin) {
            cell->Init(ItemType::Item, row->BuyLevelMin, 0);
        }
    }
}

// The target is left untouched and no merge effect runs, so it is the refresh at the end of
// OnEndDrag that takes in the emptied cell.
void PackageGrid::MergeSameItem() {
    SetItemCell(*_dragCell);
    // The top-level merge pays its energy for a video through the ad-reward window.
    GridWindows::Show<GridWindows::AdRewardWindow>(
        {.type = ERewardType::Energy, .count = _tuning.MaxLevelEnergy});
}

void PackageGrid::ShowDragItem() {
    if (!DragItem) {
        return;
    }
    if (auto* image = DragItem->GetComponentInChildren<engine::Image>(true)) {
        // Without a sprite the name is cleared, so the copy does not keep the hero of an earlier
        // drag.
        const engine::Sprite* sprite = _dragCell->GetItemSprite();
        image->sprite = sprite ? sprite->name : std::string();
    }
    DragItem->SetActive(true);
}

void PackageGrid::HideDragItem() {
    if (DragItem) {
        DragItem->SetActive(false);
    }
}

void PackageGrid::MoveDragItem(const engine::PointerEvent& event) {
    if (!DragItem || !event.system) {
        return;
    }
    // When the screen point gives no world position, the copy stays where it was.
    if (auto world = event.system->ScreenToWorld(DragItem->Transform(), event.position)) {
        DragItem->Transform().SetPosition(*world);
    }
}

// Runs on each pointer move and only adds outlines; OnEndDrag takes them away again. The start
// cell and merging cells are left out, as Drop would not merge into them.
void PackageGrid::ShowSameItem() {
    for (PackageItem* cell : PackageItemContainer::Instance().Cells()) {
        if (cell != _dragCell && cell->CurrentType == ItemType::Item &&
            cell->Level == _dragCell->Level && !cell->IsMerging()) {
            cell->ShowOutLine();
        }
    }
}

void PackageGrid::HideAllOutLine() {
    for (PackageItem* cell : PackageItemContainer::Instance().Cells()) {
        cell->HideOutLine();
    }
}

}  // namespace zeph
