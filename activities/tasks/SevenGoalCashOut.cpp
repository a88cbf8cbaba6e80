/*
 * Takes a press on a cash milestone through a fixed order of checks and then asks WeChatUtil for
 * the payment. Request tests the shown score, the paid mark, the live score, the WeChat binding
 * and the withdrawal id, and the first that fails decides the Outcome. The milestone's entry stays
 * as it is until the success callback runs MarkPaid, which stores the state that Paid reads on the
 * next press.
 */
#include "activities/tasks/SevenGoalCashOut.h"

#include "config/WithdrawId.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "ui/TipsView.h"
#include "wechat/WeChatUtil.h"

#include <charconv>
#include <optional>
#include <string>

namespace zeph {

namespace {

// The entry state of a paid milestone.
constexpr std::int32_t kPaid = 2;

// Marks the milestone paid in the loaded player record (adding its entry if it has none) and
// saves. The record is looked up when the answer comes, not when the request left.
void MarkPaid(int milestoneId) {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (!data.Store()) {
        engine::Log::Error("seven-day cash milestone " + std::to_string(milestoneId) +
                           " paid with no player record loaded");
        return;
    }
    SevenGoalData& goals = *data.Player().SevenGoalDatas;
    WithDrawInfo* entry = goals.GetWithDrawInfo(milestoneId);
    if (!entry) {
        // Paid treats a milestone without an entry as unpaid, so its first payment may have to
        // create one. The pointer is taken after push_back because it must refer to the stored
        // element, not to the temporary.
        goals.WithDraws.push_back(WithDrawInfo{milestoneId, 0});
        entry = &goals.WithDraws.back();
    }
    entry->Status = kPaid;
    data.SavePlayerData();
}

}  // namespace

int SevenGoalCashOut::WithdrawIdOf(const SevenGoalWithDrawItemConfig& milestone) {
    const std::optional<std::string> text =
        WithdrawId{WithdrawTable::SevenGoal, milestone.id, 1}.Text();
    int id = 0;
    if (text) {
        // from_chars leaves id at 0 when the text does not begin with a number or the number does
        // not fit an int, so these failures end as the 0 that Request turns away.
        std::from_chars(text->data(), text->data() + text->size(), id);
    }
    return id;
}

bool SevenGoalCashOut::Paid(const SevenGoalWithDrawItemConfig& milestone, PlayerData& player) {
    const WithDrawInfo* entry = player.SevenGoalDatas->GetWithDrawInfo(milestone.id);
    return entry && entry->Status == kPaid;
}

SevenGoalCashOut::Outcome SevenGoalCashOut::Request(const SevenGoalWithDrawItemConfig& milestone,
                                                    int shownScore, PlayerData& player,
                                                    std::function<void()> answered) {
    if (shownScore < milestone.maxProgress) {
        TipsView::TipByKey("qrmb_8");
        return Outcome::ScoreShort;
    }
    if (Paid(milestone, player)) {
        TipsView::TipByKey("withdraw_haveDone");
        return Outcome::Taken;
    }
    // The shown score can be ahead of the record: with a target of 100, a shown 100 and a recorded
    // 80 pass the first test and stop here.
    if (player.SevenGoalDatas->CurrentProgress < milestone.maxProgress) {
        TipsView::TipByKey("withdraw_processNotEnough");
        return Outcome::ProgressShort;
    }
    WeChatUtil& wechat = SceneContext::Get<WeChatUtil>();
    if (!wechat.CheckWeChat()) {
        return Outcome::NotBound;
    }
    const int id = WithdrawIdOf(milestone);
    if (id == 0) {
        engine::Log::Error("seven-day cash milestone " + std::to_string(milestone.id) +
                           " has no withdrawal id");
        return Outcome::NotSent;
    }
    // WeChatUtil shows the success or failure tip; only a confirmed payment marks it paid.
    const int milestoneId = milestone.id;
    // The answer may come after the caller's milestone row is gone, so only its id is copied into
    // the callback. On success the milestone is marked before answered runs, so a caller that
    // redraws there already sees it as paid.
    const bool sent = wechat.WithDraw(
        id, "SevenGoal",
        [milestoneId, answered] {
            MarkPaid(milestoneId);
            if (answered) {
                answered();
            }
        },
        answered);
    return sent ? Outcome::Requested : Outcome::NotSent;
}

}  // namespace zeph
