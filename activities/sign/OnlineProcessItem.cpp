/*
 * Passes the milestone table and the player's record on to the bar's parts; the fill itself is
 * worked out by SignClaim::OnlineFill.
 */
#include "activities/sign/OnlineProcessItem.h"

#include "activities/sign/OnlineRewardItem.h"
#include "activities/sign/SignClaim.h"
#include "engine/ui/Image.h"
#include "player/SignData.h"

#include <algorithm>

namespace zeph {

void OnlineProcessItem::Bind(const SignData& sign, const SignOnlineRewardTbl& table) {
    // The shorter of the two lists sets the count, so surplus items keep their look.
    const std::size_t shown = std::min(Items.size(), table.list.size());
    for (std::size_t k = 0; k < shown; ++k) {
        if (Items[k]) {
            const SignOnlineRewardConfig& row = table.list[k];
            Items[k]->Bind(row, sign.OnlineTaken(row.min));
        }
    }
    if (OnlineProcess) {
        OnlineProcess->fillAmount = SignClaim::OnlineFill(sign.OnlineMinute(), table);
    }
}

}  // namespace zeph
