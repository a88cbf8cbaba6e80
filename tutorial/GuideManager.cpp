/*
 * Leads a new player through a fixed run of steps: buy a hero twice, drag one onto the other to
 * merge them, then press the draw button, which opens the withdrawal window and ends the tutorial.
 * The step and the InGuide flag live in the player record, so a relaunch resumes where the player
 * stopped. StartGuide is the one way into a step: it saves it, reports it and schedules a routine
 * that lays out the overlay. The click and drag handlers check the current step first, so input
 * that belongs to another step does nothing.
 */
#include "tutorial/GuideManager.h"

#include "activities/cashout/WithDrawView.h"
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "core/SceneContext.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/GuideItem.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/LocalizationManager.h"
#include "ui/SceneRefs.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace zeph {

namespace {

// The world point under the pointer in a rectangle's plane.
std::optional<engine::Vec2> PointerWorld(const engine::PointerEvent& event,
                                         const engine::GameObject& plane) {
    // Without an event system there is nothing to convert the screen position with, so callers
    // must handle an empty result.
    if (!event.system) {
        return std::nullopt;
    }
    return event.system->ScreenToWorld(plane.Transform(), event.position);
}

}  // namespace

void GuideManager::Awake() {
    if (BuyButton) {
        _buyListener = BuyButton->onClick.AddListener(this, [this] { OnClickBuy(); });
    }
    if (DrawButton) {
        _drawListener = DrawButton->onClick.AddListener(this, [this] { OnClickDrawGuide(); });
    }
    if (DialogText) {
        // The text's resting height is taken once, before PlaceDialog moves it. Later shifts start
        // from this value, so they do not add up.
        _textY = DialogText->Object().Transform().LocalPosition().y;
    }
}

void GuideManager::OnDestroy() {
    if (BuyButton) {
        BuyButton->onClick.RemoveListener(_buyListener);
    }
    if (DrawButton) {
        DrawButton->onClick.RemoveListener(_drawListener);
    }
}

std::span<const ManagerNeed> GuideManager::NeededManagers() const {
    return SceneNeeds<DataManager, SDKManager, UIManager>::kList;
}

// Until this finds a loaded record _player stays null, and the other methods that use it test for
// that.
void GuideManager::Start() {
    DataManager& data = Need<DataManager>();
    if (!data.Store()) {
        engine::Log::Error("GuideManager: no player record is loaded; the tutorial stays hidden");
        SceneRefs::SetShown(Overlay, false);
        return;
    }
    _player = &data.Player();
    if (!_player->InGuide) {
        SceneRefs::SetShown(Overlay, false);
        return;
    }
    // StopGuide also saves InGuide as false, so a tutorial met during an audit is over for good,
    // not just hidden.
    if (InAudit()) {
        StopGuide();
        return;
    }
    // A stored step outside the tutorial's range starts it from the beginning.
    const int step =
        _player->GuideStep >= 1 && _player->GuideStep <= kLastStep ? _player->GuideStep : 1;
    // The cells are filled first, because the step's layout does not put the bought heroes back.
    RestoreCells(step);
    StartGuide(step);
}

// Checked each frame because the flag or the audit state may change while the tutorial is open.
void GuideManager::Update(float) {
    if (!_player) {
        return;
    }
    if (!_player->InGuide) {
        SceneRefs::SetShown(Overlay, false);
        return;
    }
    if (InAudit()) {
        StopGuide();
        return;
    }
    SceneRefs::SetShown(Overlay, true);
}

// The step is saved before it is shown, so closing the game at any later moment resumes at this
// step.
void GuideManager::StartGuide(int step) {
    if (!_player) {
        return;
    }
    _guideStep = step;
    _player->GuideStep = step;
    Save();
    Need<SDKManager>().Guide(step);
    if (BuyImg) {
        // Row 1 is the hero the buy button hands out; OnClickBuy fills the cells with the same
        // number. A missing row leaves the picture's sprite name empty.
        const HeroConfig* row = TableManager::GetConfig<HeroTbl>(1);
        BuyImg->sprite = row ? row->ImageName : std::string();
    }
    ShowEnergy();
    // A layout still waiting from an earlier step is stopped, so at most one is pending.
    if (_showRoutine) {
        StopRoutine(_showRoutine);
    }
    _showRoutine = IsActiveAndEnabled() ? StartRoutine(ShowGuide()) : engine::RoutineHandle{};
}

void GuideManager::StopGuide() {
    // No step has the number -1, so a late click or drag fails its step check. Clearing the drag
    // flag does the same for a drag under way.
    _guideStep = -1;
    _isDraging = false;
    if (_player) {
        _player->InGuide = false;
        Save();
    }
    if (_showRoutine) {
        // The handle is emptied as it is handed over, so the same routine is not stopped twice.
        StopRoutine(std::exchange(_showRoutine, {}));
    }
    SceneRefs::SetShown(Overlay, false);
}

engine::Routine GuideManager::ShowGuide() {
    co_await engine::EndOfFrame();
    // The wait is over and the rest runs in one go, so the handle is dropped here; StartGuide and
    // StopGuide then have no finished routine to stop.
    _showRoutine = {};
    SceneRefs::SetShown(Overlay, !InAudit());
    SceneRefs::SetShown(Dialog, true);
    LayoutStep();
}

// Works from _guideStep alone. The buy steps leave the merge cells as RestoreCells and OnClickBuy
// set them, since whether each is shown depends on what was bought. If the step's target is
// missing the bubble is hidden rather than left at an old place.
void GuideManager::LayoutStep() {
    const bool buying = _guideStep == 1 || _guideStep == 2;
    const bool merging = _guideStep == 3;
    const bool drawing = _guideStep == kLastStep;
    SceneRefs::SetShown(BuyButton, buying);
    SceneRefs::SetShown(MergeHand, merging);
    SceneRefs::SetShown(DrawButton, drawing);
    SceneRefs::SetShown(DrawAni, drawing);
    if (drawing) {
        SceneRefs::SetShown(MergeItem1, false);
        SceneRefs::SetShown(MergeItem2, false);
        SceneRefs::SetShown(AttackItem, false);
    }
    if (merging) {
        SceneRefs::SetShown(MergeItem1, true);
        SceneRefs::SetShown(MergeItem2, true);
    }
    if (buying && BuyButton) {
        PlaceDialog(BuyButton->Object(), kBuyDialogOffset, "guide_" + std::to_string(_guideStep),
                    false);
    } else if (merging && MergeItem2) {
        PlaceDialog(MergeItem2->Object(), kMergeDialogOffset, "guide_3", false);
    } else if (drawing && DrawButton) {
        PlaceDialog(DrawButton->Object(), kDrawDialogOffset, "guide_5", true);
    } else {
        SceneRefs::SetShown(Dialog, false);
    }
}

void GuideManager::PlaceDialog(const engine::GameObject& target, engine::Vec2 offset,
                               std::string_view key, bool below) {
    if (!Dialog) {
        return;
    }
    // Offsets are in world units from the target's position, so the bubble follows the target
    // wherever the screen layout puts it.
    const engine::Vec2 at = target.Transform().Position();
    Dialog->Transform().SetPosition({at.x + offset.x, at.y + offset.y});
    // Hanging below its target the bubble is mirrored top to bottom, so its tail points up, and
    // its text moves down into the body.
    if (DialogBg) {
        DialogBg->Transform().localScale = {1, below ? -1.0f : 1.0f};
    }
    // The tail stands over (or under) the target as far as the bubble's body reaches.
    if (DialogTail && DialogBg) {
        // The tail moves against the bubble's offset to stay at the target: with an offset of 100
        // it stands at -100, and with an offset of 300 and a reach of 170 it stops at -170. The
        // bubble must be at least twice kTailMargin wide, because std::clamp needs its lower bound
        // not to exceed the upper.
        const float reach = DialogBg->Transform().Size().x / 2 - kTailMargin;
        const engine::Vec2 tail = DialogTail->Transform().LocalPosition();
        DialogTail->Transform().SetLocalPosition({std::clamp(-offset.x, -reach, reach), tail.y});
    }
    if (DialogText) {
        const engine::Vec2 local = DialogText->Object().Transform().LocalPosition();
        DialogText->Object().Transform().SetLocalPosition(
            {local.x, below ? _textY - kFlippedTextDrop : _textY});
        DialogText->text = LocalizationManager::TextOf(key);
    }
}

void GuideManager::RestoreCells(int step) {
    // Step 2 and 3 find the heroes bought before them in their tutorial cells.
    GuideItem* const bought[] = {MergeItem1, MergeItem2};
    for (int i = 0; i < 2; ++i) {
        GuideItem* cell = bought[i];
        if (!cell) {
            continue;
        }
        // Cell i holds a hero once step i + 1 is done: step 1 fills none, step 2 the first, step 3
        // both. In the last step the merge has used them up, so both are empty again.
        const bool filled = step > i + 1 && step < kLastStep;
        cell->SetLock(true);
        cell->Init(filled ? ItemType::Item : ItemType::Cell, filled ? 1 : 0, 0);
        SceneRefs::SetShown(cell, filled);
    }
}

void GuideManager::OnClickBuy() {
    // Two quick presses each count as one purchase, because StartGuide moves _guideStep on at
    // once; a third finds step 3 and is ignored.
    if (!_player || !_player->InGuide || (_guideStep != 1 && _guideStep != 2)) {
        return;
    }
    GuideItem* target = _guideStep == 1 ? MergeItem1 : MergeItem2;
    if (target) {
        target->SetLock(true);
        target->Init(ItemType::Item, 1, 0);
        SceneRefs::SetShown(target, true);
    }
    const int next = _guideStep + 1;
    // The tutorial's heroes are free for a player without energy: the count never goes below 0.
    if (_player->Energy > 0) {
        // Spent before StartGuide, whose save and energy label then take in the new count.
        _player->UseEnergy(1);
    }
    StartGuide(next);
}

void GuideManager::OnClickDrawGuide() {
    if (_guideStep != kLastStep) {
        return;
    }
    Need<UIManager>().ShowUI(WithDrawView::kName);
    // Clears InGuide, which also makes Update keep the overlay hidden.
    StopGuide();
}

void GuideManager::OnBeginDrag(engine::PointerEvent& event) {
    if (_guideStep != 3 || !MergeItem1 || !MergeItem1->Object().ActiveInHierarchy()) {
        return;
    }
    engine::GameObject* pressed = event.current;
    // The pressed object is recognised by tag and name, not by identity, so the name of MergeItem1
    // has to stay distinct from the other tagged cells.
    if (!pressed || !pressed->CompareTag(_cellTag) ||
        pressed->Name() != MergeItem1->Object().Name()) {
        return;
    }
    const std::optional<engine::Vec2> pointer = PointerWorld(event, MergeItem1->Object());
    if (!pointer) {
        return;
    }
    const engine::Vec2 at = MergeItem1->Object().Transform().Position();
    // Keeps the grabbed point under the finger: an item at (10, 20) pressed at (12, 17) gives (-2,
    // 3), and a pointer at (50, 50) then puts it at (48, 53).
    _offset = {at.x - pointer->x, at.y - pointer->y};
    if (DragItem) {
        if (auto* image = DragItem->GetComponentInChildren<engine::Image>(true)) {
            // The picture is read before the cell is emptied below, while the cell still holds the
            // hero.
            const engine::Sprite* sprite = MergeItem1->GetItemSprite();
            image->sprite = sprite ? sprite->name : std::string();
        }
        DragItem->Transform().SetPosition(at);
        DragItem->SetActive(true);
    }
    // The hero now shows on the drag picture alone. OnEndDrag must either merge it or put it back.
    MergeItem1->Init(ItemType::Cell, 0, MergeItem1->SubType);
    SceneRefs::SetShown(MergeHand, false);
    _isDraging = true;
}

void GuideManager::OnDrag(engine::PointerEvent& event) {
    if (!_isDraging || _guideStep != 3 || !DragItem) {
        return;
    }
    if (const std::optional<engine::Vec2> pointer = PointerWorld(event, *DragItem)) {
        DragItem->Transform().SetPosition({pointer->x + _offset.x, pointer->y + _offset.y});
    }
}

void GuideManager::OnEndDrag(engine::PointerEvent& event) {
    // Hidden before the checks, so the drag picture goes away even when StopGuide ended the drag
    // in the meantime.
    SceneRefs::SetShown(DragItem, false);
    if (!_isDraging) {
        return;
    }
    _isDraging = false;
    const bool onTarget = _guideStep == 3 && MergeItem2 && event.current &&
                          event.current->Name() == MergeItem2->Object().Name();
    if (onTarget) {
        MergeSucceeded();
        return;
    }
    if (MergeItem1) {
        // A drop anywhere else returns the level-1 hero to its cell, and the hand comes back if
        // the merge is still to do.
        MergeItem1->Init(ItemType::Item, 1, MergeItem1->SubType);
    }
    SceneRefs::SetShown(MergeHand, _guideStep == 3);
}

void GuideManager::MergeSucceeded() {
    // The caller has already checked that MergeItem2 exists.
    MergeItem2->PlayEff();
    SceneRefs::SetShown(MergeItem1, false);
    // The step is recorded before the grid's save, so no relaunch repeats the merge.
    _player->GuideStep = kLastStep;
    PlaceMergedHero();
    // A merge of two level-1 heroes makes the top hero level at least 2; never more.
    _player->Level = std::max(_player->Level, 2);
    StartGuide(kLastStep);
}

void GuideManager::PlaceMergedHero() {
    PackageItemContainer& container = PackageItemContainer::Instance();
    // The grid's second cell is preferred; if it is missing, unusable or taken, any empty one will
    // do.
    PackageItem* cell = Grid && Grid->Cells.size() > 1 ? Grid->Cells[1] : nullptr;
    if (!cell || !cell->CanUse() || cell->CurrentType != ItemType::Cell) {
        cell = container.GetEmptyItem();
    }
    if (!cell) {
        // With a full grid the hero is not placed, but the tutorial still moves on to its last
        // step.
        engine::Log::Warning("GuideManager: the grid has no empty cell for the merged hero");
        return;
    }
    cell->Init(ItemType::Item, 2, 0);
    // Refreshed after the cell is filled, so the container's record includes the new hero.
    container.RefreshPackageDic();
}

void GuideManager::ShowEnergy() {
    if (BuyBtnText && _player) {
        // Reads as "3/30" for 3 energy and a cap of 30; kDefaultEnergyCap is the fallback for the
        // MaxEnergy setting.
        BuyBtnText->text = std::to_string(_player->Energy) + "/" +
                           std::to_string(Config::Get<int>("MaxEnergy", kDefaultEnergyCap));
    }
}

void GuideManager::Save() {
    SceneContext::Get<DataManager>().SavePlayerData();
}

bool GuideManager::InAudit() {
    return SDKManager::IsAuditOn();
}

}  // namespace zeph
