/*
 * Runs the turntable window: the wheel, the turns left, the chip progress and the delivery form. A
 * press on the spin button leads to StartSpin, directly for the free turn or after a video for the
 * others. StartSpin draws and saves the prize at once; Update then only plays the wheel's motion
 * towards it, and ShowAward refreshes the window and opens the confirmation. `_spin` holds a value
 * from the draw until the award shows and keeps a second spin from starting. The form keeps
 * accepted values in `_name`, `_phone` and `_address`, and they reach the player record only
 * through SaveForm.
 */
#include "activities/winphone/WinPhoneView.h"
#include "core/SceneContext.h"
#include "ui/SceneRefs.h"

#include "activities/winphone/ChipKinds.h"
#include "activities/winphone/DHRedItem.h"
#include "activities/winphone/DeliveryForm.h"
#include "activities/winphone/WinPhoneTurnTableItem.h"
#include "activities/winphone/WinPhoneTurntable.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/WinPhoneData.h"
#include "rewards/RewardView.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zeph {

namespace {

// The gallery shows the turntable in the middle of an event: chips of each kind collected and the
// day's free turn taken.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(WinPhoneView::kName, {}, [] {
    // The sample values are written only when the data manager has a store to hold the player
    // record.
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        PlayerData& player = data.Player();
        player.WinPhoneTurnCount = 7;
        WinPhoneData& chips = *player.WinPhoneData;
        chips.PhoneChipCount1 = 35;
        chips.JDChipCount1 = 60;
        chips.JDChipCount2 = 24;
        chips.RMBChipCount = 88;
        chips.HFChipCount1 = 50;
        chips.HFChipCount2 = 16;
        chips.AIRChipCount = 12;
        chips.PhoneChipCount2 = 5;
    }
});

// The spin button's picture for the day's free turn and, once it is taken, for the video turns.
constexpr std::string_view kFreeTurnSprite = "btn_orange";
constexpr std::string_view kVideoTurnSprite = "ui_btn_djcj_1";
// Days the activity runs from the seven-day event's start.
constexpr int kEventDays = 7;

// Shows a tip text as it stands.
void Tip(std::string_view text) {
    SceneContext::Get<TipsView>().Show(text);
}

// Stores the player record (logged when it cannot).
void Save() {
    if (!SceneContext::Get<DataManager>().SavePlayerData()) {
        engine::Log::Error("the turntable could not store the player record");
    }
}

// Runs `action` when a button is pressed (nothing for nullptr).
template <class Action>
void OnClick(engine::Button* button, WinPhoneView* view, Action action) {
    if (button) {
        button->onClick.AddListener(view, action);
    }
}

}  // namespace

void WinPhoneView::Init() {
    WireClose(Close);
    OnClick(TurnBtn, this, [this] { Turn(); });
    OnClick(tipsBtn, this, [this] {
        // The text is looked up at each press, just before the panel is shown.
        if (tipsDesc) {
            tipsDesc->text = LocalizationManager::TextOf("win_phone_tips_desc");
        }
        SceneRefs::SetShown(tips, true);
    });
    OnClick(tipsCloseBtn, this, [this] { SceneRefs::SetShown(tips, false); });
    OnClick(Address, this, [this] { OpenForm(); });
    OnClick(AddressCloseBtn, this, [this] { SceneRefs::SetShown(AddressGo, false); });
    OnClick(GetMessageBtn, this, [this] { SaveForm(); });
    if (NameInput) {
        NameInput->characterLimit = DeliveryForm::kNameLimit;
        NameInput->onEndEdit.AddListener(this, [this](const std::string&) {
            EndEdit(NameInput, _name, &DeliveryForm::CheckName);
        });
    }
    if (PhoneInput) {
        PhoneInput->characterLimit = DeliveryForm::kPhoneDigits;
        // Runs on each change of the text, so a pasted "138-0013" becomes "1380013" while the
        // player is still typing.
        PhoneInput->onValueChanged.AddListener(this, [this](const std::string& text) {
            // Only digits go into the phone number, whatever is typed or pasted.
            if (const std::string digits = DeliveryForm::DigitsOnly(text); digits != text) {
                PhoneInput->SetContent(digits, false);
            }
        });
        PhoneInput->onEndEdit.AddListener(this, [this](const std::string&) {
            EndEdit(PhoneInput, _phone, &DeliveryForm::CheckPhone);
        });
    }
    if (AddressInput) {
        AddressInput->characterLimit = DeliveryForm::kAddressLimit;
        AddressInput->onEndEdit.AddListener(this, [this](const std::string&) {
            EndEdit(AddressInput, _address, &DeliveryForm::CheckAddress);
        });
    }
}

// Resets the panels, then fills the window from the player record. When the activity is closed or
// its tables are not loaded, a tip is shown and the wheel, turns and progress are left unfilled.
void WinPhoneView::OnEnter(const UIArgs& /*args*/) {
    SceneRefs::SetShown(tips, false);
    SceneRefs::SetShown(AddressGo, false);
    if (!_spin) {
        // A spin under way keeps its mask and its wheel until its prize shows.
        SceneRefs::SetShown(Mask, false);
        ClearHighlights();
        // Puts the wheel back on the slot where the last spin stopped, which is also where the
        // next spin starts from.
        SetWheelAngle(TurntableSpin::RestAngle(_restSlot));
    }
    _player = DataManager::LoadedPlayer();
    std::optional<WinPhoneTurntable> turntable =
        _player ? WinPhoneTurntable::Loaded(*_player) : std::nullopt;
    if (!turntable || !turntable->IsOpen()) {
        TipsView::TipByKey("win_phoneNotOpen");
        return;
    }
    // Before the wheel is filled, so that it shows the round the next draw will use.
    if (turntable->AdvancePool()) {
        Save();
    }
    FillWheel();
    FillTurns();
    FillProgress();
    if (TimeText) {
        const std::string& start = _player->SevenGoalDatas->StartTime;
        const std::optional<engine::Ticks> first = engine::Clock::ParseDate(start);
        // The end is seven whole days after the start, so a start on the 3rd shows an end on the
        // 10th. A start that cannot be parsed leaves the end blank.
        TimeText->text =
            "活动时间:" + start + "~" +
            (first ? engine::Clock::FormatDate(*first + kEventDays * engine::Clock::kTicksPerDay)
                   : std::string());
    }
    PlayBannerAd();
}

std::span<const ManagerNeed> WinPhoneView::NeededManagers() const {
    return SceneNeeds<UIManager, SDKManager, DataManager, TipsView, LocalizationManager>::kList;
}

void WinPhoneView::Update(float deltaTime) {
    // Polled each frame while set, so the flag also clears when a video ends without its reward
    // callback.
    if (_showingAd) {
        _showingAd = Need<SDKManager>().VideoPending();
    }
    if (!_spin) {
        return;
    }
    _spinTime += deltaTime;
    SetWheelAngle(_spin->AngleAt(_spinTime));
    // Past this point AngleAt stays at the final angle, so the wheel stands still while the glow
    // shows.
    if (_spinTime < TurntableSpin::kSeconds) {
        return;
    }
    const auto target = static_cast<std::size_t>(_spin->Target());
    // The glow is set again on each frame of the award delay, which changes nothing after the
    // first.
    if (target < TurnTableItems.size() && TurnTableItems[target]) {
        TurnTableItems[target]->SetHighlight(true);
    }
    // The pause after the stop lets the player see the marked slot before the confirmation covers
    // it.
    if (_spinTime >= TurntableSpin::kSeconds + kAwardDelay) {
        // Read before the reset below, which destroys the spin and its target.
        _restSlot = _spin->Target();
        _spin.reset();
        ShowAward();
    }
}

void WinPhoneView::OnBack() {
    // Back is ignored while Spinning() holds, so the window is not left by it before the prize has
    // been shown.
    if (!Spinning()) {
        UIBase::OnBack();
    }
}

void WinPhoneView::Turn() {
    if (Spinning() || !_player) {
        return;
    }
    // Checked before the video, so that a player without turns is not made to watch one for
    // nothing.
    if (_player->WinPhoneTurnCount <= 0) {
        TipsView::TipByKey("win_phone_no_drawtimes");
        return;
    }
    std::optional<WinPhoneTurntable> turntable = WinPhoneTurntable::Loaded(*_player);
    if (!turntable) {
        return;
    }
    if (turntable->NextTurnIsFree()) {
        StartSpin();
        return;
    }
    SDKManager& sdk = Need<SDKManager>();
    // The video can outlast the window, so the callback holds a handle and does nothing when the
    // window is gone; a captured `this` would dangle.
    const engine::Handle<WinPhoneView> self(this);
    sdk.PlayVideoAd(AdType::WinPhone, [self] {
        if (WinPhoneView* view = self.Get()) {
            view->_showingAd = false;
            view->StartSpin();
        }
    });
    // Asks the manager instead of assuming true: if the callback has already run inside
    // PlayVideoAd, a plain true would overwrite the false it set.
    _showingAd = sdk.VideoPending();
}

void WinPhoneView::StartSpin() {
    // The video callback comes here without passing Turn's checks again, so a running spin and a
    // missing player are ruled out once more.
    if (_spin || !_player) {
        return;
    }
    std::optional<WinPhoneTurntable> turntable = WinPhoneTurntable::Loaded(*_player);
    if (!turntable) {
        return;
    }
    // Checks the opening and the turns afresh, since either may have changed while the video
    // played.
    const WinPhoneTurntable::Spin spin = turntable->Turn();
    switch (spin.outcome) {
        case WinPhoneTurntable::Outcome::NotOpen:
            TipsView::TipByKey("win_phoneNotOpen");
            return;
        case WinPhoneTurntable::Outcome::NoTurns:
            TipsView::TipByKey("win_phone_noCount");
            return;
        case WinPhoneTurntable::Outcome::NoPrize:
            return;
        case WinPhoneTurntable::Outcome::Spun:
            break;
    }
    // Saved before the wheel moves, so closing the game in mid-spin loses neither the prize nor
    // the record of the spent turn.
    Save();
    _prize = spin.prize;
    ClearHighlights();
    SceneRefs::SetShown(Mask, true);
    _spin.emplace();
    // The result is fixed before the motion starts. From slot 0 to rewardIndex 2 the wheel turns 4
    // × 360 + 6 × 45 = 1710 degrees, and 1710 modulo 360 is 270, the rest angle of slot 2.
    _spin->Start(_restSlot, _prize->rewardIndex);
    _spinTime = 0;
}

void WinPhoneView::ShowAward() {
    FillTurns();
    // The draw may have moved the pool to its next round, whose prizes take the slots from here
    // on.
    FillWheel();
    FillProgress();
    SceneRefs::SetShown(Mask, false);
    // Empties `_prize` while taking it, so one draw cannot open two confirmations.
    const std::optional<WinPhoneTurntableRewardsConfig> prize = std::exchange(_prize, std::nullopt);
    const ChipKind* kind = prize ? ChipKinds::Find(prize->rewardType) : nullptr;
    // A prize kind outside 1 to 8 has no confirmation to open; the draw itself is already
    // recorded.
    if (!kind) {
        return;
    }
    Need<UIManager>().Show<RewardView>(
        {.type = kind->reward, .count = prize->count, .fromAd = true});
}

// Prizes go to slots by their place in the round's list, while a spin stops at the prize's
// rewardIndex. The two must agree in the table, or the wheel stops under a different picture from
// the prize awarded.
void WinPhoneView::FillWheel() {
    if (!_player) {
        return;
    }
    const std::optional<WinPhoneTurntable> turntable = WinPhoneTurntable::Loaded(*_player);
    const auto prizes =
        turntable ? turntable->RoundPrizes() : std::vector<const WinPhoneTurntableRewardsConfig*>{};
    for (std::size_t i = 0; i < TurnTableItems.size(); ++i) {
        if (TurnTableItems[i]) {
            // Slots beyond the round's prizes get nullptr and are drawn empty.
            TurnTableItems[i]->Show(i < prizes.size() ? prizes[i] : nullptr);
        }
    }
}

void WinPhoneView::FillTurns() {
    if (!_player) {
        return;
    }
    // A negative count is shown as 0.
    const std::int32_t left = std::max(_player->WinPhoneTurnCount, 0);
    if (TurnCount) {
        TurnCount->text =
            Need<LocalizationManager>().GetStringFormat("win_phone_left_times", {left});
    }
    // The same test as WinPhoneTurntable::NextTurnIsFree, repeated here without the tables; change
    // both together, or the button will promise a free turn that asks for a video.
    const bool free = left >= PlayerData::kDailyWinPhoneTurns;
    if (TurnBtn) {
        if (auto* image = TurnBtn->Object().GetComponent<engine::Image>()) {
            image->sprite = std::string(free ? kFreeTurnSprite : kVideoTurnSprite);
        }
    }
    if (TurnLabel) {
        TurnLabel->text = free ? "免费抽奖" : "看视频抽奖";
    }
}

void WinPhoneView::FillProgress() {
    if (!_player) {
        return;
    }
    const auto& kinds = ChipKinds::All();
    // Items are matched to kinds by position, and the shorter of the two lists sets the end.
    for (std::size_t i = 0; i < DHRedItems.size() && i < kinds.size(); ++i) {
        if (DHRedItems[i]) {
            const std::int32_t* chips = _player->WinPhoneData->ChipCounter(kinds[i].kind);
            // A kind without a counter in the record shows 0 chips.
            DHRedItems[i]->Show(kinds[i], chips ? *chips : 0);
        }
    }
}

void WinPhoneView::SetWheelAngle(float angle) {
    // Whole laps are dropped before the sign is turned: 1710 degrees becomes -270.
    if (Wheel) {
        // The transform turns counter-clockwise; the wheel's angle is clockwise.
        Wheel->Transform().localRotation = -std::fmod(angle, 360.0f);
    }
}

void WinPhoneView::ClearHighlights() {
    for (WinPhoneTurnTableItem* item : TurnTableItems) {
        if (item) {
            item->SetHighlight(false);
        }
    }
}

// Loads the form from the player record each time it opens, so edits accepted earlier but not
// saved are dropped.
void WinPhoneView::OpenForm() {
    if (!_player) {
        return;
    }
    std::vector<std::string>& stored = _player->AddressList;
    // The stored order is name, phone, address. A list that is empty or too short gives empty
    // fields instead of reading past its end.
    const auto entry = [&stored](std::size_t i) { return i < stored.size() ? stored[i] : ""; };
    _name = entry(0);
    _phone = entry(1);
    _address = entry(2);
    for (auto [field, value] : {std::pair{NameInput, &_name}, std::pair{PhoneInput, &_phone},
                                std::pair{AddressInput, &_address}}) {
        if (field) {
            field->SetContent(*value, false);
        }
    }
    SceneRefs::SetShown(AddressGo, true);
}

// Shared by the three fields: `check` returns a tip to refuse the text or nullopt to accept it,
// and `accepted` is the form value that belongs to the field.
void WinPhoneView::EndEdit(engine::InputField* field, std::string& accepted,
                           std::optional<std::string_view> (*check)(std::string_view)) {
    if (!field) {
        return;
    }
    const std::string value = DeliveryForm::Clean(field->Content());
    if (const std::optional<std::string_view> tip = check(value)) {
        Tip(*tip);
        // A refused text is replaced by the last accepted one, so the field never keeps a value
        // the form does not hold.
        field->SetContent(accepted, false);
        return;
    }
    accepted = value;
    // Writes the cleaned text back, so the player sees exactly what would be saved, for example
    // without spaces at the ends.
    field->SetContent(accepted, false);
}

void WinPhoneView::SaveForm() {
    if (!_player) {
        return;
    }
    // Checks the accepted values and not the fields' current text, so a field counts once its
    // editing has ended.
    if (const std::optional<std::string_view> tip =
            DeliveryForm::CheckSave(_name, _phone, _address)) {
        Tip(*tip);
        return;
    }
    // Must keep the order in which OpenForm reads the entries back.
    _player->AddressList = {_name, _phone, _address};
    Save();
    Tip("保存成功");
}

}  // namespace zeph
