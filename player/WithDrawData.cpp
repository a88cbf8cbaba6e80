/*
 * Decides whether a cash-out option may be taken and counts the ones made. WithDrawList is the
 * shared state: AddWithDraw raises an option's count, and the limit, unlocking, cost and id
 * lookups all read it. CheckWithDraw combines those lookups without side effects, while
 * isCanWithDraw adds the tip on screen.
 */
#include "player/WithDrawData.h"

#include "config/TableManager.h"
#include "config/WithdrawId.h"
#include "config/tables/WithDrawTbl.h"
#include "core/Utils.h"
#include "ui/TipsView.h"

#include <algorithm>
#include <string>

namespace zeph {

void WithDrawData::CheckDate() {
    // The front of the list is dropped, so new records must be appended at the back: with 53
    // records the first 3 go.
    if (WithDrawRecordList.size() > kMaxRecords) {
        WithDrawRecordList.erase(
            WithDrawRecordList.begin(),
            WithDrawRecordList.end() - static_cast<std::ptrdiff_t>(kMaxRecords));
    }
}

void WithDrawData::AddWithDraw(int id) {
    const auto found = std::ranges::find(WithDrawList, id, &WithDrawLimitItem::id);
    if (found == WithDrawList.end()) {
        WithDrawList.push_back(WithDrawLimitItem{id, 1});
    } else {
        found->count += 1;
    }
}

std::int32_t WithDrawData::GetCount(int id) const {
    const auto found = std::ranges::find(WithDrawList, id, &WithDrawLimitItem::id);
    return found == WithDrawList.end() ? 0 : found->count;
}

bool WithDrawData::HasWithDrawn(int id) const {
    return std::ranges::find(WithDrawList, id, &WithDrawLimitItem::id) != WithDrawList.end();
}

bool WithDrawData::IsUsedUp(const WithDrawConfig& option) const {
    // An option without an entry is not used up, whatever its maxCount.
    if (!HasWithDrawn(option.id)) {
        return false;
    }
    // A maxCount of -1 means one withdrawal in total. With maxCount 3, a count of 2 still leaves
    // one.
    return option.maxCount == -1 || GetCount(option.id) >= option.maxCount;
}

const WithDrawConfig* WithDrawData::GetBlockingOption(int id) const {
    const auto* table = TableManager::GetTable<WithDrawTbl>();
    if (!table) {
        return nullptr;
    }
    for (const WithDrawConfig& earlier : table->list) {
        // Ids are compared rather than positions, so the table need not be sorted for blocking to
        // work.
        if (earlier.id < id && earlier.maxCount != 0 && !IsUsedUp(earlier)) {
            return &earlier;
        }
    }
    return nullptr;
}

WithDrawData::Check WithDrawData::CheckWithDraw(int id, std::int64_t money,
                                                std::int32_t adCoin) const {
    const auto* table = TableManager::GetTable<WithDrawTbl>();
    const WithDrawConfig* option = table ? table->GetDrawItemById(id) : nullptr;
    // A missing table or unknown id is refused like a disabled option: not allowed and with an
    // empty tip, so isCanWithDraw shows nothing.
    if (!option || option->maxCount == 0) {
        return {};
    }
    if (GetBlockingOption(id)) {
        return {.tip = "withDraw_tips3"};
    }
    if (IsUsedUp(*option)) {
        return {.tip = "withdraw_CountNotEnough"};
    }
    if (money < Utils::CoinsFromYuan(option->amount)) {
        return {.tip = "not_sufficient_funds"};
    }
    const std::optional<std::int32_t> cost = NextCost(*option);
    // A missing cost is refused like too few coins, so an option without a price can't pass as
    // free.
    if (!cost || adCoin < *cost) {
        return {.tip = "withdraw_adCoinNotEnough"};
    }
    return {.allowed = true, .tip = {}};
}

bool WithDrawData::isCanWithDraw(int id, std::int64_t money, std::int32_t adCoin) const {
    const Check check = CheckWithDraw(id, money, adCoin);
    if (!check.tip.empty()) {
        TipsView::TipByKey(check.tip);
    }
    return check.allowed;
}

std::optional<std::int32_t> WithDrawData::NextWithdrawId(const WithDrawConfig& option) const {
    return WithdrawId{.table = WithdrawTable::CashOut,
                      .rowId = option.id,
                      .ordinal = option.GetWithDrawTimes(GetCount(option.id))}
        .Number();
}

std::optional<std::int32_t> WithDrawData::NextCost(const WithDrawConfig& option) const {
    return option.GetCostAdCoin(GetCount(option.id));
}

}  // namespace zeph
