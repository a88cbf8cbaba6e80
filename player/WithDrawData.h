#pragma once

#include "engine/json/Json.h"
#include "player/RedPocketRecord.h"
#include "player/WithDrawLimitItem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zeph {

struct WithDrawConfig;

// Cash-out counters and the list of recent cash-outs. Options of the cash-out table unlock in
// table order: an option is offered once every enabled option of a smaller id is used up. The
// operations change the record only; callers save.
struct WithDrawData {
    // Records kept in WithDrawRecordList.
    static constexpr std::size_t kMaxRecords = 50;

    // Whether an option may be withdrawn now, and the tip that says why not.
    struct Check {
        bool allowed = false;  // the withdrawal may be asked for
        std::string_view tip;  // localisation key of the refusal; "" for a silent one
    };

    std::vector<WithDrawLimitItem> WithDrawList;      // cash-outs per option
    std::vector<RedPocketRecord> WithDrawRecordList;  // recent cash-outs

    ZEPH_RECORD(WithDrawData, WithDrawList, WithDrawRecordList)

    // Keeps only the newest kMaxRecords records (run at each launch).
    void CheckDate();
    // Counts one withdrawal of option `id`.
    void AddWithDraw(int id);
    // Withdrawals made of option `id` (0 when none is recorded).
    std::int32_t GetCount(int id) const;
    // True when option `id` has a recorded withdrawal.
    bool HasWithDrawn(int id) const;
    // True when an option has no withdrawal left (a one-time option after its first one).
    bool IsUsedUp(const WithDrawConfig& option) const;
    // The first enabled option of a smaller id, in table order, that is not used up, or nullptr.
    // A disabled option (maxCount 0) never blocks the ones after it.
    const WithDrawConfig* GetBlockingOption(int id) const;
    // Checks, in this order: disabled option (silent), an earlier option not used up
    // ("withDraw_tips3"), no withdrawal left ("withdraw_CountNotEnough"), a balance of `money`
    // coins below the option's amount in whole coins ("not_sufficient_funds"), fewer than
    // `adCoin` advertisement coins than the next withdrawal costs ("withdraw_adCoinNotEnough").
    Check CheckWithDraw(int id, std::int64_t money, std::int32_t adCoin) const;
    // CheckWithDraw, showing the refusal's tip; true when allowed.
    bool isCanWithDraw(int id, std::int64_t money, std::int32_t adCoin) const;
    // The withdrawal id of the next withdrawal of `option` (see config/WithdrawId.h); nullopt
    // when the option's id or count lies outside what an id can carry.
    std::optional<std::int32_t> NextWithdrawId(const WithDrawConfig& option) const;
    // The next withdrawal's cost of `option` in advertisement coins; nullopt (logged) when the
    // table holds none for it.
    std::optional<std::int32_t> NextCost(const WithDrawConfig& option) const;
};

}  // namespace zeph
