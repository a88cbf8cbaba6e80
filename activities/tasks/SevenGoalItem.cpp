/*
 * Draws one goal of the seven-day event and acts on its two buttons. Init stores a copy of the
 * content and draws it through BindValue; the button listeners read that copy when pressed. Goto
 * closes the window, opens another or plays a video that itself adds progress, while Get shows the
 * reward offer made by SevenGoalClaim. Progress and claims go to the player record, not to the
 * copy, and _changed lets the owner react.
 */
#include "activities/tasks/SevenGoalItem.h"

#include "activities/tasks/SevenGoalClaim.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "ui/AuditMode.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// Goal states.
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
// The go button's face of an advertisement goal.
constexpr std::string_view kAdGotoSprite = "ui_btn_gk";

// The loaded player record, or nullptr.
PlayerData* Player() {
    return DataManager::LoadedPlayer();
}

// Closes the shown window, then opens `window` (none: only closes).
void CloseAndOpen(std::string_view window) {
    // Closing has to come first: CloseUI acts on the window shown, so after ShowUI it would hit
    // the new one.
    UIManager& windows = SceneContext::Get<UIManager>();
    windows.CloseUI();
    if (!window.empty()) {
        windows.ShowUI(window);
    }
}

}  // namespace

void SevenGoalItem::Awake() {
    if (GetBtn) {
        GetBtn->onClick.AddListener(this, [this] { Get(); });
    }
    if (GotoBtn) {
        GotoBtn->onClick.AddListener(this, [this] { Goto(); });
    }
}

void SevenGoalItem::Init(const SevenGoalItemContent& content, std::function<void()> changed) {
    _content = content;
    _changed = std::move(changed);
    BindValue();
}

void SevenGoalItem::BindValue() {
    // Audit mode swaps the wording of the whole row: the points and their background are hidden,
    // the reward is given by name instead of as a money amount, and the icon is drawn at its own
    // scale.
    const bool audit = AuditMode::IsOn();
    if (Icon) {
        Icon->sprite = _content.icon;
        const float scale = audit ? kAuditIconScale : 1.0f;
        Icon->Transform().localScale = {scale, scale};
    }
    if (Desc) {
        Desc->text = _content.desc;
    }
    if (Score) {
        Score->text = "进度+" + std::to_string(_content.goal);
        Score->Object().SetActive(!audit);
    }
    if (ScoreBg) {
        ScoreBg->SetActive(!audit);
    }
    if (Reward) {
        const std::string amount = Utils::GetString(_content.money);
        Reward->text =
            audit ? _content.rewardname
                  : SceneContext::Get<LocalizationManager>().GetStringFormat("qrmb_9", {amount});
    }
    // The target is raised to at least 1 so that a table value of 0 does not divide by zero.
    // Progress 3 of 5 fills the slider to 0.6; the text below still prints the table's own target.
    const int target = std::max(_content.maxProgress, 1);
    if (Slider) {
        Slider->SetValue(static_cast<float>(_content.currentProgress) / static_cast<float>(target),
                         false);
    }
    if (Progress) {
        Progress->text =
            std::to_string(_content.currentProgress) + "/" + std::to_string(_content.maxProgress);
    }
    // The status picks one of three faces: 2 shows the mark, 1 the claim button, and any other
    // value the go button.
    if (Got) {
        Got->SetActive(_content.status == kClaimed);
    }
    if (GetBtn) {
        GetBtn->Object().SetActive(_content.status == kClaimable);
    }
    if (GotoBtn) {
        GotoBtn->Object().SetActive(_content.status != kClaimable && _content.status != kClaimed);
    }
    // An advertisement goal's go button plays the video: the video face at the button's size
    // (its natural size is wider than the row leaves), the caption beside its film icon.
    if (_content.type == SevenGoalType::Ad) {
        if (GotoImage) {
            GotoImage->sprite = std::string(kAdGotoSprite);
        }
        if (GotoLabel) {
            GotoLabel->text = "观看";
            // Only x is set, so the label keeps the vertical place it was laid out with.
            GotoLabel->Transform().anchoredPosition.x = kAdLabelShift;
        }
    }
}

void SevenGoalItem::Goto() {
    switch (_content.type) {
        case SevenGoalType::Ad: {
            const engine::Handle<SevenGoalItem> self(this);
            SceneContext::Get<SDKManager>().PlayVideoAd(AdType::Seven, [self] {
                // The view counts in whichever record is loaded when the video ends, even if the
                // row is gone by then; only the _changed call needs the row to be alive.
                if (PlayerData* player = Player()) {
                    player->SevenGoalDatas->AddTaskProgress(SevenGoalType::Ad, 1);
                    SceneContext::Get<DataManager>().SavePlayerData();
                }
                if (SevenGoalItem* item = self.Get(); item && item->_changed) {
                    item->_changed();
                }
            });
            return;
        }
        case SevenGoalType::WinPhoneSign:
            // Opened without closing the goal window first, unlike the roulette and sign windows
            // below.
            SceneContext::Get<UIManager>().ShowUI(kWinPhoneWindow);
            return;
        case SevenGoalType::Roulette:
            CloseAndOpen(kRouletteWindow);
            return;
        case SevenGoalType::Sign:
            CloseAndOpen(kSignWindow);
            return;
        case SevenGoalType::MaxLevel:
        case SevenGoalType::DropRedPocket:
        case SevenGoalType::Compose:
        case SevenGoalType::Enemy:
        case SevenGoalType::Level:
            // No window is named for these goals, so the press only closes the goal window.
            CloseAndOpen("");
            return;
        default:
            return;
    }
}

void SevenGoalItem::Get() {
    PlayerData* player = Player();
    // The live record is asked rather than _content, whose status may be out of date since the row
    // was drawn. CanClaim also compares the progress with the target, so a visible claim button
    // can still lead to nothing.
    if (!player || !SevenGoalClaim::CanClaim(_content.row, *player)) {
        return;
    }
    SevenGoalClaim::MakeOffer(_content.row, *player, AuditMode::IsOn()).Show();
    if (_changed) {
        _changed();
    }
}

}  // namespace zeph
