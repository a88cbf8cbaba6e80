/*
 * Draws one target's progress and carries its withdrawal from the press to the outcome. The row
 * keeps a copy of its target but no pointer to the player's entry, which is looked up by id in the
 * shared list whenever it is needed. A press raises a pending flag that blocks further presses;
 * either outcome lowers it and redraws the row, and a confirmed payment updates and saves the
 * entry before that.
 */
#include "activities/cashout/DailyBenefitsItem.h"

#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/WithDrawVideoData.h"
#include "ui/AtlasManager.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "wechat/WeChatUtil.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// The player's entry of a target, or nullptr.
WithDrawVideoData* EntryOf(int targetId) {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (!data.Store()) {
        return nullptr;
    }
    // The result points into this vector, so it lasts only until the list grows or is replaced.
    // Callers look the entry up again instead of keeping it.
    auto& entries = data.Player().WithDrawVideoDataList;
    const auto found = std::ranges::find(entries, targetId, &WithDrawVideoData::Id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void DailyBenefitsItem::Awake() {
    if (withDrawBtn) {
        withDrawBtn->onClick.AddListener(this, [this] { withDrawBtnClickAction(); });
    }
}

WithDrawVideoData* DailyBenefitsItem::Data() const {
    return EntryOf(_config.id);
}

void DailyBenefitsItem::InitializeItemProgress(const WithDrawVideoConfig& config) {
    _config = config;
    if (priceText) {
        priceText->text = LocalizationManager::FormatOf("withdrawvideo_price", {config.amount});
    }
    if (showProgressText) {
        showProgressText->text =
            LocalizationManager::FormatOf("withdrawvideo_showProgressText", {config.amount});
    }
    RefreshProgress();
}

void DailyBenefitsItem::RefreshProgress() {
    const WithDrawVideoData* data = Data();
    // A missing entry shows as an empty bar, and a stored value outside 0 to 1 is cut to the
    // nearer end: 1.2 draws as a full bar.
    const float progress = data ? std::clamp(data->Progress, 0.0f, 1.0f) : 0;
    if (progressSlider) {
        progressSlider->SetValue(progress, false);
    }
    if (FilObj) {
        FilObj->SetActive(progress > 0);
    }
    RefreshButton();
}

void DailyBenefitsItem::RefreshButton() {
    if (withDrawBtn) {
        const WithDrawVideoData* data = Data();
        // A bar that is not full does not disable the button, so a press can still answer with the
        // "withdraw_processNotEnough" tip.
        AtlasManager::SetButtonEnable(*withDrawBtn, !_pending && data && !data->Finished);
    }
}

void DailyBenefitsItem::withDrawBtnClickAction() {
    const WithDrawVideoData* data = Data();
    if (!data || _pending) {
        return;
    }
    if (!data->CanWithDraw()) {
        TipsView::TipByKey(data->Finished ? "withdraw_haveDone" : "withdraw_processNotEnough");
        return;
    }
    const std::optional<std::int32_t> withdrawId = data->NextWithdrawId(_config);
    if (!withdrawId) {
        return;
    }
    // Raised before the request, so that an outcome finds it set however early it comes.
    _pending = true;
    RefreshButton();
    // The row may be destroyed before the answer comes; the handle then yields null and the row
    // part is skipped.
    const engine::Handle<DailyBenefitsItem> self(this);
    const int targetId = _config.id;
    const auto settled = [self] {
        if (DailyBenefitsItem* item = self.Get()) {
            item->_pending = false;
            item->RefreshProgress();
        }
    };
    const bool answered = SceneContext::Get<WeChatUtil>().WithDraw(
        *withdrawId, kWithDrawType,
        [targetId, settled] {
            // The payment is booked by target id and not through the row, so it counts even when
            // the row is gone. It comes before settled() so that the redraw shows the entry's new
            // state.
            if (WithDrawVideoData* entry = EntryOf(targetId)) {
                entry->OnWithDrawn();
                // The server has paid: the spent withdrawal is kept at once.
                SceneContext::Get<DataManager>().SavePlayerData();
            }
            settled();
        },
        settled);
    // Releases the row when WithDraw returns false; otherwise the flag could stay up and the
    // button disabled.
    if (!answered) {
        settled();
    }
}

}  // namespace zeph
