/*
 * Builds the goal rows of a day by joining the goal table with the player's record. ForDay takes
 * the table rows of the day, looks up each one's goal by type and day, and merges both into a
 * content with finished text, clamped progress and a sort rank. The contents are snapshots, so a
 * later change to the record shows only after ForDay runs again.
 */
#include "activities/tasks/SevenGoalItemContent.h"

#include "config/TableManager.h"
#include "player/SevenGoalData.h"

#include <algorithm>

namespace zeph {

namespace {

// The goal text with every "x" replaced by the target.
std::string WithTarget(const std::string& text, std::int32_t target) {
    std::string out;
    for (const char c : text) {
        // With target 20, "Merge x times" becomes "Merge 20 times". The match is by single
        // character, so an "x" inside a word is replaced too.
        out += c == 'x' ? std::to_string(target) : std::string(1, c);
    }
    return out;
}

// The display order of a goal state.
int SortOf(int status) {
    switch (status) {
        case 1:
            return SevenGoalItemContent::kSortClaimable;
        case 2:
            return SevenGoalItemContent::kSortClaimed;
        // A status other than 1 or 2 ranks as in progress.
        default:
            return SevenGoalItemContent::kSortInProgress;
    }
}

}  // namespace

std::vector<SevenGoalItemContent> SevenGoalItemContent::ForDay(SevenGoalData& data, int day) {
    std::vector<SevenGoalItemContent> contents;
    const SevenGoalTbl* table = TableManager::GetTable<SevenGoalTbl>();
    if (!table) {
        return contents;
    }
    for (const SevenGoalConfig* row : table->GetSevenGoalItemByDay(day)) {
        const SevenGoalItemData* goal = data.GetByDayType(row->type, row->day);
        if (!goal) {
            continue;
        }
        SevenGoalItemContent content;
        content.day = row->day;
        content.status = goal->Status;
        content.goal = row->score;
        content.type = row->type;
        content.money = static_cast<float>(row->money);
        // A table may hold a target below 0: the progress shown stays within 0 and the target.
        content.currentProgress = std::min(std::max<std::int32_t>(goal->CurrentProgress, 0),
                                           std::max<std::int32_t>(row->maxProgress, 0));
        content.maxProgress = row->maxProgress;
        // The text uses the clamped progress: a recorded 25 with target 20 ends in "(20/20)", and
        // a recorded -2 in "(0/20)".
        content.desc = WithTarget(row->desc, row->maxProgress) + "(" +
                       std::to_string(content.currentProgress) + "/" +
                       std::to_string(row->maxProgress) + ")";
        content.icon = row->icon;
        content.sort = SortOf(goal->Status);
        content.rewardtype = row->rewardtype;
        content.rewardname = row->rewardName;
        // The whole row is copied because the claim needs its type, day, target, reward and score
        // after this call has returned.
        content.row = *row;
        contents.push_back(std::move(content));
    }
    // The stable sort keeps goals of equal rank in the order the table gave them: statuses 2, 0,
    // 1, 0 come out as 1, 0, 0, 2, with the two in-progress goals not swapped.
    std::stable_sort(contents.begin(), contents.end(),
                     [](const SevenGoalItemContent& a, const SevenGoalItemContent& b) {
                         return a.sort < b.sort;
                     });
    return contents;
}

}  // namespace zeph
