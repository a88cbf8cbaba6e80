// Placeholder until the payment client reaches this branch: every request is refused as not
// sent, so the milestone stays unpaid. Replaced by the real request in the next change.
#include "activities/tasks/SevenGoalCashOut.h"

namespace zeph {

SevenGoalCashOut::Outcome SevenGoalCashOut::Request(const SevenGoalWithDrawItemConfig&, int,
                                                    PlayerData&, std::function<void()>) {
    return Outcome::NotSent;
}

}  // namespace zeph
