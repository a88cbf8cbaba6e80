/*
 * Offers the front record whatever id was taken last.
 */
#include "config/tables/OnlineRewardTbl.h"

namespace zeph {

const OnlineRewardConfig* OnlineRewardTbl::NextReward(int rewardedId) const {
    (void)rewardedId;
    return list.empty() ? nullptr : &list.front();
}

}  // namespace zeph
