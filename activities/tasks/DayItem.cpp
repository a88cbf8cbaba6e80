/*
 * Turns a press on a day tab into a callback with the tab's day, and leaves it to the owner to
 * move the selected mark and the red dot.
 */
#include "activities/tasks/DayItem.h"

#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

#include <string>

namespace zeph {

void DayItem::Awake() {
    if (DayBtn) {
        // The listener reads _click and _day at the time of the press, so Init can bind the tab
        // again without adding another listener; before Init a press does nothing.
        DayBtn->onClick.AddListener(this, [this] {
            if (_click) {
                _click(_day);
            }
        });
    }
}

void DayItem::Init(int day, std::function<void(int)> click) {
    _day = day;
    _click = std::move(click);
    if (Label) {
        Label->text = SceneContext::Get<LocalizationManager>().GetStringFormat("day", {day});
    }
}

void DayItem::SetSelected(bool selected) {
    if (Selected) {
        Selected->SetActive(selected);
    }
}

void DayItem::SetRedPoint(bool shown) {
    if (RedPoint) {
        RedPoint->SetActive(shown);
    }
}

}  // namespace zeph
