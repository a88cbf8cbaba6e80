/*
 * Tells the layout registry which component types the task and seven-day goal windows are made of,
 * and which member each named field belongs to. Each name is tied to a member pointer, so the
 * compiler checks the member but not the text. A field added to one of these classes needs a line
 * here before a layout can fill it by name.
 */
#include "activities/tasks/TasksComponentTypes.h"

#include "activities/tasks/DayItem.h"
#include "activities/tasks/SevenGoalItem.h"
#include "activities/tasks/SevenGoalView.h"
#include "activities/tasks/TaskGridItem.h"
#include "activities/tasks/TaskTab.h"
#include "activities/tasks/TaskView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

void TasksComponentTypes::Register(engine::ComponentRegistry& registry) {
    // Tabs is a list of TaskTab pointers while the other fields are single pointers; its order
    // decides which tab type each entry gets in TaskView.
    registry.Register<TaskView>("TaskView")
        .Field("Tabs", &TaskView::Tabs)
        .Field("BonusBtn", &TaskView::BonusBtn)
        .Field("CloseBtn", &TaskView::CloseBtn)
        .Field("Grid", &TaskView::Grid)
        .Field("TaskItem", &TaskView::TaskItem)
        .Field("ScrollRect", &TaskView::ScrollRect);
    // These members default to nullptr, and Bind tests the two marks before using them.
    registry.Register<TaskTab>("TaskTab")
        .Field("TabBtn", &TaskTab::TabBtn)
        .Field("Selected", &TaskTab::Selected)
        .Field("RedPoint", &TaskTab::RedPoint);
    // TaskView looks for this component on each row it copies from TaskItem. Only the widgets are
    // registered; the row, player and callback are private and set by Init.
    registry.Register<TaskGridItem>("TaskGridItem")
        .Field("Desc", &TaskGridItem::Desc)
        .Field("RewardName", &TaskGridItem::RewardName)
        .Field("RewardIcon", &TaskGridItem::RewardIcon)
        .Field("Slider", &TaskGridItem::Slider)
        .Field("Progress", &TaskGridItem::Progress)
        .Field("GetBtn", &TaskGridItem::GetBtn)
        .Field("GotoBtn", &TaskGridItem::GotoBtn)
        .Field("Rewarded", &TaskGridItem::Rewarded);
    // The field names are the same as the member names, as in the other registrations here, so
    // renaming a member means changing both.
    registry.Register<SevenGoalView>("SevenGoalView")
        .Field("DayItems", &SevenGoalView::DayItems)
        .Field("DayContent", &SevenGoalView::DayContent)
        .Field("Grid", &SevenGoalView::Grid)
        .Field("GoalItem", &SevenGoalView::GoalItem)
        .Field("CountDown", &SevenGoalView::CountDown)
        .Field("Audit", &SevenGoalView::Audit)
        .Field("OAudit", &SevenGoalView::OAudit)
        .Field("AuditBg", &SevenGoalView::AuditBg)
        .Field("DrawSlider", &SevenGoalView::DrawSlider)
        .Field("DrawProgress", &SevenGoalView::DrawProgress)
        .Field("DrawAmount", &SevenGoalView::DrawAmount)
        .Field("DrawBtn", &SevenGoalView::DrawBtn)
        .Field("CloseBtn", &SevenGoalView::CloseBtn);
    registry.Register<DayItem>("DayItem")
        .Field("Label", &DayItem::Label)
        .Field("DayBtn", &DayItem::DayBtn)
        .Field("Selected", &DayItem::Selected)
        .Field("RedPoint", &DayItem::RedPoint);
    // Names such as Slider, Progress and GetBtn also occur in TaskGridItem; each is bound to its
    // own class's member through the member pointer.
    registry.Register<SevenGoalItem>("SevenGoalItem")
        .Field("Icon", &SevenGoalItem::Icon)
        .Field("Desc", &SevenGoalItem::Desc)
        .Field("Score", &SevenGoalItem::Score)
        .Field("ScoreBg", &SevenGoalItem::ScoreBg)
        .Field("Reward", &SevenGoalItem::Reward)
        .Field("Slider", &SevenGoalItem::Slider)
        .Field("Progress", &SevenGoalItem::Progress)
        .Field("GetBtn", &SevenGoalItem::GetBtn)
        .Field("GotoBtn", &SevenGoalItem::GotoBtn)
        .Field("GotoImage", &SevenGoalItem::GotoImage)
        .Field("GotoLabel", &SevenGoalItem::GotoLabel)
        .Field("Got", &SevenGoalItem::Got);
}

}  // namespace zeph
