/*
 * Fills the window of a seven-day event with day tabs, one day's goal rows, a cash milestone and a
 * countdown. Entering caches the loaded player; InitData then takes the event day and the time
 * left from the player's record and draws each part from them. A press on a tab or a change
 * reported by a row leads back to ShowTaskByDay, which rebuilds the list from scratch. _day is the
 * day on screen, while _today is the limit for opening tabs. BindDraw keeps the score it drew in
 * _shownScore, and GotoDraw sends that same value with the cash request.
 */
#include "activities/tasks/SevenGoalView.h"

#include "activities/tasks/DayItem.h"
#include "activities/tasks/SevenGoalCashOut.h"
#include "activities/tasks/SevenGoalItem.h"
#include "activities/tasks/SevenGoalItemContent.h"
#include "config/TableManager.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "core/SceneContext.h"
#include "core/TimeUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "ui/AuditMode.h"
#include "ui/FormatArg.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"
#include "wechat/WeChatUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeph {

namespace {

// The third day of the event: the first day's merge goal claimed, its kill goal claimable, a
// video of today's three watched and today's red bags all taken.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(SevenGoalView::kName, {}, [] {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (!data.Store()) {
        return;
    }
    SevenGoalData& goals = *data.Player().SevenGoalDatas;
    goals.StartTime =
        engine::Clock::FormatDate(engine::Clock::Today() - 2 * engine::Clock::kTicksPerDay);
    goals.AddTaskProgress(SevenGoalType::Compose, 20);
    goals.AddTaskProgress(SevenGoalType::Enemy, 104);
    goals.AddTaskProgress(SevenGoalType::Ad, 1);
    goals.AddTaskProgress(SevenGoalType::DropRedPocket, 3);
    if (SevenGoalItemData* merge = goals.GetByDayType(SevenGoalType::Compose, 1)) {
        // Writing Status directly runs no claim code, so the event score has to be set by hand as
        // well.
        merge->Status = 2;
        goals.CurrentProgress = 5;
    }
});

// The first cash milestone, or nullptr.
const SevenGoalWithDrawItemConfig* Milestone() {
    const SevenGoalWithDrawItemTbl* table = TableManager::GetTable<SevenGoalWithDrawItemTbl>();
    // A missing table and an empty list both give nullptr, so callers test once. The pointer
    // refers into the table's own list.
    return table && !table->list.empty() ? &table->list.front() : nullptr;
}

}  // namespace

std::span<const ManagerNeed> SevenGoalView::NeededManagers() const {
    return SceneNeeds<UIManager, SDKManager, DataManager, LocalizationManager, WeChatUtil>::kList;
}

void SevenGoalView::Init() {
    WireClose(CloseBtn);
    if (DrawBtn) {
        DrawBtn->onClick.AddListener(this, [this] { GotoDraw(); });
    }
}

void SevenGoalView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    // The tabs are labelled on entry: the texts are not loaded when the windows are created.
    for (std::size_t i = 0; i < DayItems.size(); ++i) {
        if (DayItems[i]) {
            // Positions count from 0 and event days from 1, so the first tab gets day 1 and the
            // seventh day 7.
            DayItems[i]->Init(static_cast<int>(i) + 1, [this](int day) { ClickDay(day); });
        }
    }
    if (AuditMode::IsOn()) {
        if (Audit) {
            Audit->SetActive(false);
        }
        if (OAudit) {
            OAudit->anchoredPosition = {0, kAuditGoalsY};
        }
        if (AuditBg) {
            // Only the height is set, so the background keeps the width of its layout.
            AuditBg->sizeDelta.y = kAuditBgHeight;
            AuditBg->anchoredPosition = {0, kAuditBgY};
        }
    }
    // Runs after the tabs were bound to their days, because selecting a tab and setting its dot
    // both ask the tab for its day.
    InitData();
}

void SevenGoalView::InitData() {
    if (!_player) {
        return;
    }
    const int today = _player->SevenGoalDatas->NowDay();
    // Without a current event day the list, milestone and countdown are not drawn, but the dots
    // are still refreshed and the record saved.
    if (today == -1) {
        UpdateDayDots();
        Need<DataManager>().SavePlayerData();
        return;
    }
    _today = today;
    _countDown = _player->SevenGoalDatas->CountDownTime();
    // While time is left the whole seconds are 0 or more, so -1 matches none of them and the next
    // Update writes the text at once.
    _shownSeconds = -1;
    if (DayContent) {
        // The 0 branch matters too: it puts a strip that was moved earlier back in place.
        DayContent->anchoredPosition.x = today >= kShiftFromDay ? -kDayShift : 0;
    }
    BindDraw();
    ShowTaskByDay(today);
    UpdateDayDots();
    Need<DataManager>().SavePlayerData();
}

void SevenGoalView::BindDraw() {
    const SevenGoalWithDrawItemConfig* milestone = Milestone();
    if (!milestone || AuditMode::IsOn()) {
        return;
    }
    _shownScore = _player->SevenGoalDatas->CurrentProgress;
    // A target of 0 would divide by zero, so the bar uses at least 1; the text below still shows
    // the table's own number.
    const int target = std::max(milestone->maxProgress, 1);
    if (DrawSlider) {
        // The bar stops at full when the score passes the target: 30 points of 20 would be 1.5 and
        // become 1.
        DrawSlider->SetValue(
            std::min(static_cast<float>(_shownScore) / static_cast<float>(target), 1.0f), false);
    }
    if (DrawProgress) {
        DrawProgress->text =
            LocalizationManager::FormatOf("qrmb_1", {_shownScore, milestone->maxProgress});
    }
    if (DrawAmount) {
        DrawAmount->text = FormatArg(milestone->amount).Text() + "元";
    }
}

void SevenGoalView::ShowTaskByDay(int day) {
    if (!_player || !Grid || !GoalItem) {
        return;
    }
    // Remembered so that a row's change callback can redraw the same day.
    _day = day;
    for (const auto& row : Grid->Children()) {
        row->Destroy();
    }
    int index = 0;
    for (const SevenGoalItemContent& content :
         SevenGoalItemContent::ForDay(*_player->SevenGoalDatas, day)) {
        engine::GameObject* row = engine::GameObject::Instantiate(*GoalItem, Grid);
        row->SetName("Goal" + std::to_string(content.type));
        row->SetActive(true);
        // Rows take slots from 0 upwards, and the counter ends as the row count for FitRows: three
        // goals use slots 0, 1 and 2 and leave 3.
        PlaceRow(row->Transform(), index++, 1, kRowHeight);
        if (auto* item = row->GetComponent<SevenGoalItem>()) {
            // The callback reads _day when it runs, not when the row was made. Its rebuild also
            // destroys the row that called it, so a row should call it as its last step.
            item->Init(content, [this] {
                ShowTaskByDay(_day);
                UpdateDayDots();
            });
        }
    }
    FitRows(Grid->Transform(), index, 1, kRowHeight);
    for (DayItem* tab : DayItems) {
        if (tab) {
            tab->SetSelected(tab->Day() == day);
        }
    }
}

void SevenGoalView::ClickDay(int day) {
    // With today as day 3, a press on day 4 only shows the tip, while days 1 to 3 open.
    if (!AuditMode::IsOn() && day > _today) {
        TipsView::TipByKey("qrmb_3");
        return;
    }
    ShowTaskByDay(day);
}

void SevenGoalView::UpdateDayDots() {
    for (DayItem* tab : DayItems) {
        if (tab) {
            // Without a player the test stops early and the dot is switched off.
            tab->SetRedPoint(_player && _player->ShowSevenDayRedPoint(tab->Day()));
        }
    }
}

void SevenGoalView::Update(float deltaTime) {
    if (_countDown <= 0) {
        return;
    }
    _countDown -= deltaTime;
    const int seconds = static_cast<int>(_countDown);
    // The text is rewritten only when the whole second changes: 59.9 and 59.2 both cut to 59, so
    // the second frame writes nothing.
    if (_countDown > 0 && CountDown && seconds != _shownSeconds) {
        _shownSeconds = seconds;
        CountDown->text = TimeUtils::GetDayCountDownTime(
            seconds, Need<LocalizationManager>().GetString("qrmb_5"));
    }
}

void SevenGoalView::GotoDraw() {
    const SevenGoalWithDrawItemConfig* milestone = Milestone();
    if (!_player || !milestone) {
        return;
    }
    // The callback may run after the window is gone, so it holds a handle and redraws the
    // milestone only if the view still exists.
    const engine::Handle<SevenGoalView> self(this);
    SevenGoalCashOut::Request(*milestone, _shownScore, *_player, [self] {
        if (SevenGoalView* view = self.Get()) {
            view->BindDraw();
        }
    });
}

}  // namespace zeph
