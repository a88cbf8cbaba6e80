/*
 * Draws one task of the list and answers its claim and go buttons. Init copies the task's row, and
 * BindValue combines it with the count and rewarded flag in the player's record. A claim press
 * asks TaskClaim for the state, shows the offer it makes and then has the owner redraw.
 */
#include "activities/tasks/TaskGridItem.h"
#include "core/SceneContext.h"
#include "ui/SceneRefs.h"

#include "activities/tasks/TaskClaim.h"
#include "core/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/TaskData.h"
#include "ui/AuditMode.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace zeph {

void TaskGridItem::Awake() {
    if (GetBtn) {
        GetBtn->onClick.AddListener(this, [this] { OnClickGetAward(); });
    }
    if (GotoBtn) {
        GotoBtn->onClick.AddListener(this, [this] { OnClickGoto(); });
    }
}

void TaskGridItem::Init(const TaskConfig& row, std::function<void()> redraw) {
    _row = row;
    _redraw = std::move(redraw);
    _player = DataManager::LoadedPlayer();
    BindValue();
}

void TaskGridItem::BindValue() {
    if (!_player) {
        return;
    }
    // Looked up by id on each bind, so the row holds no progress of its own that could go stale.
    const TaskItemData& task = _player->TaskData->GetTask(_row.taskId);
    if (Desc) {
        Desc->text = _row.desc;
    }
    if (RewardName) {
        RewardName->text = _row.rewardName;
    }
    if (RewardIcon) {
        RewardIcon->sprite = _row.rewardIcon;
        if (AuditMode::IsOn()) {
            RewardIcon->Transform().SetSize({kAuditIconSize, kAuditIconSize});
        }
    }
    // Keeps the division valid for a target of 0; a count of 3 towards 12 fills the bar to 0.25.
    const int need = std::max(_row.needCount, 1);
    if (Slider) {
        Slider->SetValue(static_cast<float>(task.Count) / static_cast<float>(need), false);
    }
    if (Progress) {
        const std::string count = Utils::GetString(static_cast<float>(task.Count));
        const std::string target = Utils::GetString(static_cast<float>(_row.needCount));
        Progress->text = SceneContext::Get<LocalizationManager>().GetStringFormat("task_progress",
                                                                                  {count, target});
    }
    const bool finished = TaskData::Finished(task);
    if (Rewarded) {
        Rewarded->SetActive(task.Rewarded);
    }
    // At most one button shows: go while unfinished, claim once finished, and neither after the
    // reward was taken.
    SceneRefs::SetShown(GetBtn, finished && !task.Rewarded);
    SceneRefs::SetShown(GotoBtn, !finished && !task.Rewarded);
}

void TaskGridItem::OnClickGetAward() {
    if (!_player) {
        return;
    }
    switch (TaskClaim::Check(_row, *_player)) {
        case TaskClaim::Outcome::NotFinished:
            TipsView::TipByKey("task_cannotreward");
            return;
        case TaskClaim::Outcome::Rewarded:
            TipsView::TipByKey("task_rewarded");
            return;
        case TaskClaim::Outcome::Offered:
            break;
    }
    // Showing the offer does not mark the task here; that is left to the grant action inside it.
    TaskClaim::MakeOffer(_row, *_player).Show();
    // Runs after each offer shown, whether or not the reward was taken. It stays last because the
    // redraw may destroy this row.
    if (_redraw) {
        _redraw();
    }
}

void TaskGridItem::OnClickGoto() {
    UIManager& windows = SceneContext::Get<UIManager>();
    // A task without a window name in its table row leads back to the main screen.
    if (_row.window.empty()) {
        windows.ReturnHome();
    } else {
        windows.ShowUI(_row.window);
    }
}

}  // namespace zeph
