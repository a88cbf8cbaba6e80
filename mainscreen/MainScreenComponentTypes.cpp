#include "mainscreen/MainScreenComponentTypes.h"

#include "battle/FlyBigRed.h"
#include "battle/JumpMoney.h"
#include "battle/flyReward.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainscreen/EntryDrawer.h"
#include "mainscreen/FxMainView.h"
#include "mainscreen/MainPage.h"

namespace zeph {

void MainScreenComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<MainPage>("MainPage")
        .Field("BossNum", &MainPage::BossNum)
        .Field("Level", &MainPage::Level)
        .Field("Money", &MainPage::Money)
        .Field("RMB", &MainPage::RMB)
        .Field("Stage", &MainPage::Stage)
        .Field("EnemyNum", &MainPage::EnemyNum)
        .Field("LeaveTime", &MainPage::LeaveTime)
        .Field("LeaveCount", &MainPage::LeaveCount)
        .Field("PigBtn", &MainPage::PigBtn)
        .Field("WithdrawBtn", &MainPage::WithdrawBtn)
        .Field("BonusBtn", &MainPage::BonusBtn)
        .Field("SevenGoalBtn", &MainPage::SevenGoalBtn)
        .Field("WinPhoneBtn", &MainPage::WinPhoneBtn)
        .Field("EveryDayWithDrawBtn", &MainPage::EveryDayWithDrawBtn)
        .Field("LevelUpRewardBtn", &MainPage::LevelUpRewardBtn)
        .Field("OnlineRewardBtn", &MainPage::OnlineRewardBtn)
        .Field("HeadBtn", &MainPage::HeadBtn)
        .Field("BoxBtn", &MainPage::BoxBtn)
        .Field("BossRedPocketBtn", &MainPage::BossRedPocketBtn)
        .Field("PaiQainBtn", &MainPage::PaiQainBtn)
        .Field("TaskBtn", &MainPage::TaskBtn)
        .Field("SignBtn", &MainPage::SignBtn)
        .Field("HandBookBtn", &MainPage::HandBookBtn)
        .Field("RouletteBtn", &MainPage::RouletteBtn)
        .Field("FlyButton", &MainPage::FlyButton)
        .Field("SevenRed", &MainPage::SevenRed)
        .Field("WinPhoneRed", &MainPage::WinPhoneRed)
        .Field("EveryDayDrawRed", &MainPage::EveryDayDrawRed)
        .Field("PigRed", &MainPage::PigRed)
        .Field("LevelUpRewardRed", &MainPage::LevelUpRewardRed)
        .Field("TaskRed", &MainPage::TaskRed)
        .Field("SignTask", &MainPage::SignTask)
        .Field("RouletteRed", &MainPage::RouletteRed)
        .Field("CanRewardOnline", &MainPage::CanRewardOnline)
        .Field("FlyReward", &MainPage::FlyReward)
        .Field("FlyRedObj", &MainPage::FlyRedObj)
        .Field("FlyRedContent", &MainPage::FlyRedContent)
        .Field("JumpMoney", &MainPage::JumpMoney)
        .Field("FlyEndPoint", &MainPage::FlyEndPoint)
        .Field("Water", &MainPage::Water)
        .Field("WaterValue", &MainPage::WaterValue)
        .Field("BossRedPocketBg", &MainPage::BossRedPocketBg)
        .Field("flyBigRed", &MainPage::flyBigRed)
        .Field("WithDrawObj", &MainPage::WithDrawObj)
        .Field("SignAni", &MainPage::SignAni)
        .Field("HandbookAni", &MainPage::HandbookAni)
        .Field("Bg", &MainPage::Bg)
        .Field("StageGameObject", &MainPage::StageGameObject);
    registry.Register<EntryDrawer>("EntryDrawer")
        .Field("Toggle", &EntryDrawer::Toggle)
        .Field("CloseBtn", &EntryDrawer::CloseBtn)
        .Field("Panel", &EntryDrawer::Panel)
        .Field("Shade", &EntryDrawer::Shade)
        .Field("Dot", &EntryDrawer::Dot)
        .Field("Dots", &EntryDrawer::Dots)
        .Field("Entries", &EntryDrawer::Entries);
    registry.Register<FxMainView>("FxMainView")
        .Field("FX_Cloud", &FxMainView::FX_Cloud)
        .Field("Left", &FxMainView::Left)
        .Field("Right", &FxMainView::Right);
}

}  // namespace zeph
