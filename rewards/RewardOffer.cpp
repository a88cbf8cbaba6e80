/*
 * Builds reward offers as a window name plus packed arguments, and opens them on request. Building
 * one neither opens a window nor runs the grant; the grant travels inside the arguments until the
 * pop-up calls it. Show then passes both to the window manager.
 */
#include "rewards/RewardOffer.h"

#include "core/SceneContext.h"
#include "rewards/GetBoxView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"
#include "ui/UIManager.h"

#include <any>
#include <utility>

namespace zeph {

RewardOffer RewardOffer::Money(std::int64_t coins, EGetMoneyType type,
                               std::function<void()> grant) {
    // The grant is copied into both actions rather than moved, because the plain take and the ad
    // take each need a working one.
    return {
        GetMoneyView::kName,
        GetMoneyView::Args{.coins = coins, .type = type, .onGet = grant, .onAdGet = grant}.Pack()};
}

RewardOffer RewardOffer::AuditMoney(std::int64_t coins, std::function<void()> grant) {
    return {GetMoneyView::kAuditName,
            GetMoneyView::Args{.coins = coins, .onGet = std::move(grant)}.Pack()};
}

RewardOffer RewardOffer::Energy(std::int32_t count, std::function<void()> grant) {
    return {
        GetFreeEnergyView::kName,
        GetFreeEnergyView::Args{.free = true, .count = count, .onTake = std::move(grant)}.Pack()};
}

RewardOffer RewardOffer::Box(std::int32_t count, std::function<void()> grant) {
    return {GetBoxView::kName,
            GetBoxView::Args{.free = true, .count = count, .onTake = std::move(grant)}.Pack()};
}

void RewardOffer::Show() const {
    if (Opens()) {
        SceneContext::Get<UIManager>().ShowUI(window, args);
    }
}

}  // namespace zeph
