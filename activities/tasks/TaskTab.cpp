/*
 * Switches a tab's selection mark and its dot independently, skipping whichever object is null.
 */
#include "activities/tasks/TaskTab.h"

#include "engine/scene/GameObject.h"

namespace zeph {

void TaskTab::Bind(bool selected, bool redPoint) {
    if (Selected) {
        Selected->SetActive(selected);
    }
    if (RedPoint) {
        RedPoint->SetActive(redPoint);
    }
}

}  // namespace zeph
