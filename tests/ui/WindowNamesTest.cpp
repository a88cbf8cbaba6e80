/*
 * Compares the window names that some classes hold as copies with the names the windows' own
 * classes declare, so a rename on one side alone fails here. One test walks a table of pairs; it
 * reads constants and opens no window, so it needs no game or scene. The table is filled by hand:
 * a new copy is covered once it has a row.
 */
#include "activities/cashout/WithDrawView.h"
#include "activities/dividends/BonusView.h"
#include "activities/handbook/HandBookView.h"
#include "activities/levelup/LevelUpRewardClaim.h"
#include "activities/pig/PigView.h"
#include "activities/roulette/RouletteView.h"
#include "activities/sign/SignView.h"
#include "activities/tasks/SevenGoalItem.h"
#include "activities/winphone/WinPhoneView.h"
#include "grid/GridWindows.h"
#include "player/MoneyWindow.h"
#include "player/UIPlayerWindows.h"
#include "rewards/AdRewardView.h"
#include "rewards/BossGetMoneyView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zeph::test {
namespace {

// Callers that cannot include a window's header (a lower floor, or a neighbouring activity) keep
// a copy of its name; each copy must name the window it means.
TEST(WindowNamesTest, EveryCopiedWindowNameIsTheWindowsOwnName) {
    // The label is printed on a mismatch. The names are held as string views so that EXPECT_EQ
    // compares their characters; two plain character pointers would be compared by address.
    struct Case {
        const char* copy;
        std::string_view copied;
        std::string_view own;
    };
    // The own side is not always kName: GetMoneyView and GetFreeEnergyView each go by a second
    // name too, so a copy has to be paired with the right one of the two.
    const Case cases[] = {
        {"MoneyWindow::kName", MoneyWindow::kName, GetMoneyView::kName},
        {"AuditMoneyWindow::kName", AuditMoneyWindow::kName, GetMoneyView::kAuditName},
        {"GridWindows::EnergyWindow::kName", GridWindows::EnergyWindow::kName,
         GetFreeEnergyView::kName},
        {"GridWindows::OutOfEnergyWindow::kName", GridWindows::OutOfEnergyWindow::kName,
         GetFreeEnergyView::kOutOfEnergyName},
        {"GridWindows::AdRewardWindow::kName", GridWindows::AdRewardWindow::kName,
         AdRewardView::kName},
        {"UIPlayerWindows::kBossMoneyWindow", UIPlayerWindows::kBossMoneyWindow,
         BossGetMoneyView::kName},
        {"BonusView::kPigWindow", BonusView::kPigWindow, PigView::kName},
        {"HandBookView::kBonusWindow", HandBookView::kBonusWindow, BonusView::kName},
        {"LevelUpRewardClaim::kWithdrawWindow", LevelUpRewardClaim::kWithdrawWindow,
         WithDrawView::kName},
        {"SevenGoalItem::kWinPhoneWindow", SevenGoalItem::kWinPhoneWindow, WinPhoneView::kName},
        {"SevenGoalItem::kRouletteWindow", SevenGoalItem::kRouletteWindow, RouletteView::kName},
        {"SevenGoalItem::kSignWindow", SevenGoalItem::kSignWindow, SignView::kName},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports each name that
        // differs.
        EXPECT_EQ(c.copied, c.own) << c.copy;
    }
}

}  // namespace
}  // namespace zeph::test
