/*
 * Builds the window name and positional arguments of each reward offer, which Show later passes to
 * the window manager.
 */
#include "rewards/RewardOffer.h"

#include "ui/UIManager.h"

#include <any>
#include <utility>

namespace zeph {

RewardOffer RewardOffer::Money(std::int64_t coins, EGetMoneyType type,
                               std::function<void()> grant) {
    // The empty any holds slot 2, so the grant lands in slots 3 and 4. It is copied into both, so
    // it cannot be moved.
    return {"ui_getmoney", {coins, type, std::any{}, grant, grant}};
}

RewardOffer RewardOffer::AuditMoney(std::int64_t coins, std::function<void()> grant) {
    return {"ui_getAuditMoney", {coins, EGetMoneyType::Sell, std::any{}, std::move(grant)}};
}

RewardOffer RewardOffer::Energy(std::int32_t count, std::function<void()> grant) {
    return {"ui_getEnergy", {true, count, std::move(grant)}};
}

RewardOffer RewardOffer::Box(std::int32_t count, std::function<void()> grant) {
    return {"ui_getBox", {true, count, std::move(grant)}};
}

// Leaves the offer unchanged, so it can be shown again.
void RewardOffer::Show() const {
    UIManager* windows = UIManager::Instance();
    if (windows && Opens()) {
        windows->ShowUI(window, args);
    }
}

}  // namespace zeph
