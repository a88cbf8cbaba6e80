/*
 * Fills the sign-in window from the player's sign-in record and turns button presses into reward
 * pop-ups. OnEnter fetches the record that Fill and the click handlers read; without one they do
 * nothing. A press asks SignClaim for an offer and opens it, and recording the reward is left to
 * SignClaim. Its refill callback then runs Fill again, so days, milestones and buttons are redrawn
 * from the changed record.
 */
#include "activities/sign/SignView.h"

#include "activities/sign/OnlineProcessItem.h"
#include "activities/sign/SignClaim.h"
#include "activities/sign/SignDayItem.h"
#include "config/TableManager.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SignData.h"
#include "ui/AtlasManager.h"
#include "ui/AuditMode.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <string>
#include <utility>

namespace zeph {

namespace {

// Day 3 of a cycle with day 1 signed and day 2 skipped, 20 minutes played and the first
// milestone taken.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(SignView::kName, {}, [] {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (!data.Store()) {
        return;
    }
    constexpr engine::Ticks kDay = engine::Clock::kTicksPerDay;
    const engine::Ticks today = engine::Clock::Today();
    SignData& sign = *data.Player().SignData;
    // The start date itself counts as day 1, so a start two days back makes today day 3.
    sign.StartTime = engine::Clock::FormatDate(today - 2 * kDay);
    sign.SignTimeList = {sign.StartTime};
    // The time is kept in seconds, 20 * 60 = 1200, while the taken list below names a milestone by
    // its minutes, not by its index.
    sign.OnlineTime = 20 * 60;
    sign.OnlineRewardGet = {5};
});

// Opens an offer's pop-up, when it has one.
void Open(SignClaim::Offer offer) {
    if (!offer.window.empty()) {
        SceneContext::Get<UIManager>().ShowUI(offer.window, std::move(offer.args));
    }
}

// Draws a button normally or grey. A grey button still takes presses, so that it can tell why
// it does nothing (today signed, no milestone due).
void EnableButton(engine::Button* button, bool enabled) {
    if (button) {
        AtlasManager::SetGameObjectInChildGray(button->Object(), !enabled);
    }
}

}  // namespace

void SignView::Init() {
    WireClose(CloseBtn);
    if (SignButton) {
        SignButton->onClick.AddListener(this, [this] { ClickSign(); });
    }
    if (OnlineButton) {
        OnlineButton->onClick.AddListener(this, [this] { ClickOnline(); });
    }
    if (OnlineProcessItem) {
        const auto buttons = OnlineProcessItem->Buttons();
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            if (buttons[k]) {
                // Captures k by value, so each button keeps its own milestone index after the loop
                // has moved on.
                buttons[k]->onClick.AddListener(this, [this, k] { TakeOnline(k); });
            }
        }
    }
}

std::span<const ManagerNeed> SignView::NeededManagers() const {
    return SceneNeeds<UIManager, DataManager>::kList;
}

void SignView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    // Check reports whether it changed the record, and only then is a save needed. It runs before
    // Fill so that a cycle that is over is not drawn once more.
    if (_player && _player->SignData->Check()) {
        Need<DataManager>().SavePlayerData();
    }
    Fill();
}

void SignView::Fill() {
    if (!_player) {
        return;
    }
    const bool audit = AuditMode::IsOn();
    if (audit) {
        if (OnlineObj) {
            OnlineObj->SetActive(false);
        }
        if (BgTrect) {
            // Keeps the width and sets fixed values for the rest, so the repeated calls of Fill do
            // not shrink the window further.
            BgTrect->SetSize({BgTrect->Size().x, kAuditHeight});
            BgTrect->anchoredPosition = {0, kAuditCentreY};
        }
    }
    FillDays(audit);
    const auto* milestones = TableManager::GetTable<SignOnlineRewardTbl>();
    if (OnlineProcessItem && milestones) {
        OnlineProcessItem->Bind(*_player->SignData, *milestones);
    }
    EnableButton(SignButton, !_player->SignData->Signed());
    EnableButton(OnlineButton, _player->SignData->IsCanOnline());
}

void SignView::FillDays(bool audit) {
    const SignData& sign = *_player->SignData;
    const auto* table = TableManager::GetTable<SignTbl>();
    const std::size_t rows = table ? table->list.size() : 0;
    // Too few rows is logged but not fatal: the cells beyond the table are hidden below. Rows
    // beyond the cells are simply not shown.
    if (rows < SignDayItemList.size()) {
        engine::Log::Error("sign-in table holds " + std::to_string(rows) + " days for " +
                           std::to_string(SignDayItemList.size()) + " day cells");
    }
    const int today = sign.GetCurDayNum();
    for (std::size_t i = 0; i < SignDayItemList.size(); ++i) {
        SignDayItem* item = SignDayItemList[i];
        if (!item) {
            continue;
        }
        // A cell without its day's record would offer a reward that does not exist.
        item->Object().SetActive(i < rows);
        if (i < rows) {
            // Cells count from 0 and cycle days from 1: cell 2 shows day 3, takes row 2 of the
            // table and is checked when the date of day 3 is in the record.
            const int day = static_cast<int>(i) + 1;
            item->Bind(day, table->list[i], sign.SignedOn(sign.DateOfDay(day)), day == today,
                       audit);
        }
    }
}

void SignView::ClickSign() {
    if (!_player || !_player->SignData->IsCanSign(true)) {
        return;
    }
    // The pop-up can outlive this window, so the callback holds a handle instead of `this` and
    // skips the refill once the window is gone.
    const engine::Handle<SignView> self(this);
    Open(SignClaim::MakeSignOffer(*_player, [self] {
        if (SignView* view = self.Get()) {
            view->Fill();
        }
    }));
}

// Scans in table order and stops at the first milestone due, so one press opens at most one
// pop-up. With milestone 0 taken and 1 and 2 both due, it takes 1; 2 waits for a press after 1 is
// granted. A missing table counts as no milestones and ends in the tip.
void SignView::ClickOnline() {
    if (!_player) {
        return;
    }
    const auto* table = TableManager::GetTable<SignOnlineRewardTbl>();
    const std::size_t count = table ? table->list.size() : 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (_player->SignData->IsCanOnline(k)) {
            TakeOnline(k);
            return;
        }
    }
    TipsView::TipByKey("online_timeNotEnough");
}

// Makes no check of its own whether the milestone is due: MakeOnlineOffer then returns an offer
// without a window, which Open ignores.
void SignView::TakeOnline(std::size_t index) {
    if (!_player) {
        return;
    }
    const engine::Handle<SignView> self(this);
    Open(SignClaim::MakeOnlineOffer(*_player, index, [self] {
        if (SignView* view = self.Get()) {
            view->Fill();
        }
    }));
}

}  // namespace zeph
