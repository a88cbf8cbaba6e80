/*
 * Turns the kind of one grid cell into what the player sees and can tap: a hero, a red bag, a gift
 * box, a lock or nothing. Init hides the pictures of the old kind before it shows the new one, and
 * the hero figure goes through virtual methods that here pass the cell's index to BattleManager.
 * InitIndex must come first, since Init turns a cell that may not be used into a lock. A merge
 * runs beside this: PlayEff raises the level at once, and FinishEffect later shows the result and
 * calls back.
 */
#include "grid/PackageItem.h"
#include "ui/SceneRefs.h"

#include "battle/BattleManager.h"
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/CellTbl.h"
#include "config/tables/HeroTbl.h"
#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/GridWindows.h"
#include "grid/PackageItemContainer.h"
#include "player/EGetMoneyType.h"
#include "player/MoneyWindow.h"
#include "player/PlayerData.h"
#include "ui/AtlasManager.h"
#include "ui/TipsView.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zeph {

namespace {

// The button on an image (added when it has none), listening to `action` only.
void ListenOnly(engine::Image& image, const engine::SceneObject* owner,
                std::function<void()> action) {
    auto* button = image.GetComponent<engine::Button>();
    if (!button) {
        button = image.Object().AddComponent<engine::Button>();
    }
    // The same picture can be bound many times, so earlier listeners go first; otherwise one tap
    // would run the action several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
}

}  // namespace

void PackageItem::InitIndex(int index) {
    Index = index;
    ReadUsable();
}

// The container should already know the player, because without a record the top game level counts
// as 0. Without the cell table the cell is not usable.
void PackageItem::ReadUsable() {
    const PlayerData* player = PackageItemContainer::Instance().Player();
    const int top = player ? player->TopGameLevel : 0;
    const CellTbl* table = TableManager::GetTable<CellTbl>();
    _canuse = table && table->GetCanUse(Index, top);
    const CellConfig* row = table ? table->GetCell(Index) : nullptr;
    _level = row ? row->Level : 0;
}

// Acts only when usability flips, since Init would wipe out the cell's hero. A cell that opens
// becomes empty; for one that closes, Init turns the requested Cell into Lock.
void PackageItem::UpdateLock() {
    const bool before = _canuse;
    ReadUsable();
    if (_canuse != before) {
        Init(ItemType::Cell, 0, 0);
    }
}

void PackageItem::Init(ItemType type, std::int32_t level, std::int32_t subType) {
    if (!_canuse) {
        type = ItemType::Lock;
    }
    CurrentType = type;
    Level = type == ItemType::Item ? level : 0;
    SubType = subType;
    _clickBag = false;
    HideKindImages();
    switch (type) {
        case ItemType::Item:
            BindItemValue();
            return;
        case ItemType::Bag:
            HideItemTrans();
            BindRedBagValue();
            return;
        case ItemType::Box:
            HideItemTrans();
            BindBoxValue();
            return;
        case ItemType::Lock:
            HideItemTrans();
            BindLockValue();
            return;
        case ItemType::Cell:
            break;
    }
    // Reached for an empty cell and for a value outside the listed kinds, which is treated as
    // empty.
    CurrentType = ItemType::Cell;
    HideItemTrans();
}

void PackageItem::HideKindImages() {
    SceneRefs::SetShown(TopImage, false);
    if (TopImage) {
        TopImage->raycastTarget = false;
    }
    SceneRefs::SetShown(LibaoImage, false);
    SceneRefs::SetShown(LockImage, false);
    SceneRefs::SetShown(LevelObj, false);
    SceneRefs::SetShown(YingziObj, false);
    SceneRefs::SetShown(ItemImage, false);
}

void PackageItem::BindItemValue() {
    SceneRefs::SetShown(LevelObj, true);
    if (LevelLabel) {
        LevelLabel->text = std::to_string(Level);
    }
    ShowItemTrans();
}

std::span<const ManagerNeed> PackageItem::NeededManagers() const {
    return SceneNeeds<BattleManager, AtlasManager>::kList;
}

void PackageItem::ShowItemTrans() {
    Need<BattleManager>().GenerateHero(Index, Level);
    SceneRefs::SetShown(YingziObj, true);
    // During a merge the still picture stays hidden while the effect plays; FinishEffect shows it.
    if (!_merging) {
        ShowItemImage();
    }
}

void PackageItem::ShowItemImage() {
    if (ItemImage) {
        ShowHeroSprite(ItemImage);
        ItemImage->Object().SetActive(true);
    }
}

void PackageItem::HideItemTrans() {
    Need<BattleManager>().HideHero(Index);
}

void PackageItem::RaiseItemTrans() {
    Need<BattleManager>().LevelUpHero(Index);
}

void PackageItem::BindRedBagValue() {
    if (!TopImage) {
        return;
    }
    TopImage->sprite = std::string(BagSp_1);
    TopImage->raycastTarget = true;
    TopImage->Object().SetActive(true);
    ListenOnly(*TopImage, this, [this] { OnClickBag(); });
    _clickBag = true;
}

void PackageItem::BindBoxValue() {
    SceneRefs::SetShown(LibaoImage, true);
    // Starts from zero, so that a box does not inherit the time an earlier one spent in this cell.
    _onboxTime = 0;
}

void PackageItem::BindLockValue() {
    if (!LockImage) {
        return;
    }
    LockImage->Object().SetActive(true);
    ListenOnly(*LockImage, this, [this] { OnClickLock(); });
}

const engine::Sprite* PackageItem::GetItemSprite() const {
    const HeroConfig* row = TableManager::GetConfig<HeroTbl>(Level);
    return row ? Need<AtlasManager>().GetRoleSprite(row->ImageName) : nullptr;
}

void PackageItem::ShowHeroSprite(engine::Image* image) const {
    if (image) {
        const engine::Sprite* sprite = GetItemSprite();
        image->sprite = sprite ? sprite->name : std::string();
    }
}

void PackageItem::ShowOutLine() {
    SceneRefs::SetShown(OutLine, true);
}

void PackageItem::HideOutLine() {
    SceneRefs::SetShown(OutLine, false);
}

void PackageItem::OnClickBag() {
    if (!_clickBag || CurrentType != ItemType::Bag || GridWindows::Showing()) {
        return;
    }
    // With up to two bags the amount is drawn from the RedBagMore settings, from three on from the
    // RedBagLess ones.
    const bool few = PackageItemContainer::Instance().GetBagCount() <= 2;
    const int min = Config::Get<int>(few ? "RedBagMoreMin" : "RedBagLessMin");
    const int max = Config::Get<int>(few ? "RedBagMoreMax" : "RedBagLessMax");
    const int amount = engine::Random::RangeExclusive(min, max);
    const engine::Handle<PackageItem> self(this);
    const std::function<void()> collect = [self] {
        if (PackageItem* cell = self.Get()) {
            cell->CollectBag();
        }
    };
    GridWindows::Show<MoneyWindow>(
        {.coins = amount, .type = EGetMoneyType::Board, .onGet = collect, .onAdGet = collect});
}

void PackageItem::CollectBag() {
    // Checked again because the cell may have changed while the window was open.
    if (CurrentType != ItemType::Bag) {
        return;
    }
    PackageItemContainer& container = PackageItemContainer::Instance();
    container.ClearItemByIndex(Index);
    _clickBag = false;
    if (TopImage) {
        TopImage->raycastTarget = false;
    }
    container.SavePlayer();
}

void PackageItem::OnClickLock() {
    if (GridWindows::Showing()) {
        return;
    }
    // Five stages make a chapter, and the chapter rounds up. Level 12 gives chapter 3, stage 2;
    // level 10 gives chapter 2, stage 5, as a remainder of 0 means the last stage.
    const int chapter = _level / 5 + (_level % 5 > 0 ? 1 : 0);
    const int stage = _level % 5 == 0 ? 5 : _level % 5;
    TipsView::TipByKey("lock_level", {chapter, stage});
}

void PackageItem::Update(float deltaTime) {
    CheckBoxState(deltaTime);
}

void PackageItem::CheckBoxState(float deltaTime) {
    if (CurrentType != ItemType::Box || GridWindows::Showing()) {
        return;
    }
    // Time counts only while no window is shown, so an open window delays the box.
    _onboxTime += deltaTime;
    if (_onboxTime < kHatchSeconds) {
        return;
    }
    PackageItemContainer& container = PackageItemContainer::Instance();
    const PlayerData* player = container.Player();
    const std::int32_t top = player ? player->Level : 1;
    // The floor of 1 matters for a player near the start, where the subtraction could reach 0 or
    // less. Init also ends the box state, so the wait does not run out twice.
    Init(ItemType::Item, std::max(1, top - kHatchLevelsBelowTop), 0);
    container.RefreshPackageDic();
}

void PackageItem::PlayEff(std::function<void()> onFinish) {
    // Ends an effect still running, so that its callback is called before the new one replaces it.
    FinishEffect();
    ShowHeroSprite(Image1);
    ShowHeroSprite(Image2);
    // Raised after both effect pictures took the old hero and before the effect plays. For two
    // level 4 heroes the pictures show level 4 and the cell counts as 5 at once, while its label
    // changes to 5 only in FinishEffect.
    Level += 1;
    RaiseItemTrans();
    _onMergeFinish = std::move(onFinish);
    _merging = true;
    SceneRefs::SetShown(ItemImage, false);
    if (MergeEff) {
        MergeEff->Object().SetActive(true);
        MergeEff->Play(kMergeState);
    }
    // An inactive cell does not wait for the routine; it finishes at once, so onFinish may run
    // before PlayEff returns.
    if (!IsActiveAndEnabled()) {
        FinishEffect();
        return;
    }
    _mergeRoutine = StartRoutine(MergeRoutine());
}

engine::Routine PackageItem::MergeRoutine() {
    co_await engine::WaitSeconds(kMergeSeconds);
    // The handle is cleared first, so that FinishEffect does not stop the very routine that is
    // calling it.
    _mergeRoutine = {};
    FinishEffect();
}

void PackageItem::FinishEffect() {
    if (!_merging) {
        return;
    }
    _merging = false;
    if (const engine::RoutineHandle routine = std::exchange(_mergeRoutine, {})) {
        StopRoutine(routine);
    }
    SceneRefs::SetShown(MergeEff, false);
    // The cell may have been given another kind during the effect; then no hero label or picture
    // is brought back.
    if (CurrentType == ItemType::Item) {
        if (LevelLabel) {
            LevelLabel->text = std::to_string(Level);
        }
        ShowItemImage();
    }
    // The callback is moved out and called last, when _merging is already false. It may therefore
    // initialise this cell again or start another effect without meeting leftovers of this one.
    std::function<void()> onFinish = std::move(_onMergeFinish);
    _onMergeFinish = {};
    if (onFinish) {
        onFinish();
    }
}

void PackageItem::OnDisable() {
    if (!_merging) {
        return;
    }
    // A cell being destroyed drops the callback and touches no scene objects. One that is merely
    // disabled finishes now, so the grid still gets its callback.
    if (IsDestroying()) {
        _merging = false;
        _onMergeFinish = {};
        return;
    }
    FinishEffect();
}

}  // namespace zeph
