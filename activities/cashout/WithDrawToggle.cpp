/*
 * Shows one cash-out option and passes clicks on to its window. BindData works out whether the
 * option can be clicked, and the window's Select calls SetOn on the toggles, so the highlight is
 * decided there and not here.
 */
#include "activities/cashout/WithDrawToggle.h"

#include "activities/cashout/WithDrawView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/WithDrawData.h"
#include "ui/AtlasManager.h"
#include "ui/LocalizationManager.h"

#include <algorithm>
#include <string>

namespace zeph {

void WithDrawToggle::Awake() {
    if (Button) {
        Button->onClick.AddListener(this, [this] { OnClick(); });
    }
}

void WithDrawToggle::BindData(const WithDrawConfig& option, const WithDrawData& made,
                              WithDrawView& view) {
    _id = option.id;
    _view = &view;
    SetOn(false);
    const std::string amount = LocalizationManager::FormatOf("money_rule", {option.amount});
    for (engine::Text* label : {Amount, ActiveAmount}) {
        if (label) {
            label->text = amount;
        }
    }
    // A maxCount of -1 means once only. Otherwise the count is what remains, never below 0: a
    // limit of 3 with 1 made leaves 2, and a limit of 0 leaves none.
    const bool oneTime = option.maxCount == -1;
    const int left = oneTime ? (made.HasWithDrawn(_id) ? 0 : 1)
                             : std::max(option.maxCount - made.GetCount(_id), 0);
    if (LeftCount) {
        LeftCount->text = oneTime ? LocalizationManager::FormatOf("withdraw_left1", {})
                                  : LocalizationManager::FormatOf("withdraw_left", {left});
    }
    // An option locked by an earlier one still takes clicks, so that Select can show which option
    // blocks it.
    _canClick = left > 0 && _id <= WithDrawView::kMaxOptionId;
    if (Button) {
        // Greys every graphic below the button, the texts included.
        AtlasManager::SetButtonEnable(*Button, _canClick);
    } else {
        // The flag is inverted here, because this call takes whether to grey and not whether to
        // enable.
        AtlasManager::SetGameObjectInChildGray(Object(), !_canClick);
    }
    // Needs _id, _view and _canClick set above, and the toggle already in the window's list.
    if (_canClick && !view.HasSelection()) {
        OnClick();
    }
}

void WithDrawToggle::OnClick() {
    if (_canClick && _view) {
        _view->Select(_id);
    }
}

void WithDrawToggle::SetOn(bool on) {
    _isOn = on;
    if (Active) {
        Active->SetActive(on);
    }
}

}  // namespace zeph
