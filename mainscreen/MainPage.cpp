/*
 * Runs the main screen by polling: Start takes the player record and the tuning values, and Update
 * then compares the record with what was last drawn. Click handlers change the record, save it or
 * open a window, and the display picks the change up on a later frame. ChangeGuard members spare
 * texts from being formatted again while their source stays the same. Other code reaches the money
 * effects through ServiceSlot, which is set in Awake and cleared in OnDestroy. Without a loaded
 * record Update does nothing, so Start has to find one for the screen to come alive.
 */
#include "mainscreen/MainPage.h"
#include "core/SceneContext.h"
#include "ui/SceneRefs.h"

#include "activities/cashout/DailyBenefitsView.h"
#include "activities/cashout/WithDrawView.h"
#include "activities/handbook/HandBookView.h"
#include "activities/levelup/LevelUpRewardView.h"
#include "activities/pig/PigView.h"
#include "activities/roulette/LuckDrawView.h"
#include "activities/sign/SignView.h"
#include "activities/study/BookUIBase.h"
#include "activities/tasks/SevenGoalView.h"
#include "activities/tasks/TaskView.h"
#include "activities/usercenter/UserCenterView.h"
#include "activities/winphone/WinPhoneView.h"
#include "battle/BattleManager.h"
#include "battle/FlyBigRed.h"
#include "battle/FlyRed.h"
#include "battle/JumpMoney.h"
#include "battle/flyReward.h"
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/OnlineRewardTbl.h"
#include "core/ServiceSlot.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/LevelUpRewardData.h"
#include "player/OnlineRewardData.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"
#include "player/SevenGoalData.h"
#include "player/SignData.h"
#include "player/TaskData.h"
#include "player/WinPhoneData.h"
#include "player/WithDrawVideoData.h"
#include "rewards/BossGetMoneyView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <exception>
#include <utility>

namespace zeph {

namespace {

// A number as two digits or more.
std::string TwoDigits(long long value) {
    // Pads but does not cut: 5 gives "05" and 125 stays "125". The buffer holds the longest 64-bit
    // value with its sign and terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

void MainPage::GenerateFlyRed(engine::Vec2 start, std::function<void()> onFinished) {
    // In audit mode no packet is taken or created. Whenever nothing can fly, onFinished still
    // runs, at once, so a caller that goes on from the landing is not left waiting.
    FlyRed* packet = InAudit() ? nullptr : FreeFlyRed();
    if (!packet || !FlyEndPoint) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    packet->Init(start, FlyEndPoint->Position(), std::move(onFinished));
}

void MainPage::ShowJumpMoney(std::int64_t add, EGetMoneyType type, bool addMoney) {
    if (JumpMoney) {
        JumpMoney->Init(add, type, addMoney);
    }
}

void MainPage::ShowFlyRed() {
    if (flyBigRed && !InAudit()) {
        flyBigRed->Init({});
    }
}

void MainPage::SetStageText() {
    if (!_player || !_lang) {
        return;
    }
    const auto stage = PlayerData::GetGameLevelStage(_player->GameLevel);
    SceneRefs::SetText(Stage, _lang->GetStringFormat("game_level", {stage[0], stage[1]}));
}

void MainPage::RefreshOnlineReward() {
    _refreshOnlineReward = true;
    const auto* table = TableManager::GetTable<OnlineRewardTbl>();
    // The search starts from the last reward taken, so this has to run again after a claim. Null
    // means that no reward is left or nothing could be looked up, and UpdateOnlineReward then
    // hides the button.
    _nextOnlineRewardConfig =
        table && _player ? table->NextReward(_player->OnlineRewardData->RewardedId) : nullptr;
}

void MainPage::Awake() {
    ServiceSlot<IScreenEffects>::Set(this);
    UIManager::AddEventButton(Object(), Object().Name());
    WireButtons();
    if (FlyReward) {
        FlyReward->Hide();
    }
}

void MainPage::OnDestroy() {
    ServiceSlot<IScreenEffects>::Clear(this);
}

void MainPage::WireButtons() {
    // The listener keeps a view of the name, not a copy, so a name passed here must outlive the
    // button; a string built on the spot would not do.
    const auto open = [this](engine::Button* button, std::string_view window) {
        if (button) {
            button->onClick.AddListener(this, [window] { Open(window); });
        }
    };
    // The mode is asked at the click, not when the button is wired, so the listener follows the
    // mode in force at that moment.
    const auto openOutsideAudit = [this](engine::Button* button, std::string_view window) {
        if (button) {
            button->onClick.AddListener(this, [window] {
                if (!InAudit()) {
                    Open(window);
                }
            });
        }
    };
    open(TaskBtn, TaskView::kName);
    open(LevelUpRewardBtn, LevelUpRewardView::kName);
    open(RouletteBtn, LuckDrawView::kName);
    open(SignBtn, SignView::kName);
    open(HandBookBtn, HandBookView::kName);
    open(WinPhoneBtn, WinPhoneView::kName);
    open(HeadBtn, UserCenterView::kName);
    open(EveryDayWithDrawBtn, DailyBenefitsView::kName);
    open(PaiQainBtn, BookUIBase::kName);
    openOutsideAudit(WithdrawBtn, WithDrawView::kName);
    openOutsideAudit(BonusBtn, PigView::kName);
    openOutsideAudit(PigBtn, PigView::kName);
    const auto on = [this](engine::Button* button, void (MainPage::*handler)()) {
        if (button) {
            button->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
        }
    };
    on(OnlineRewardBtn, &MainPage::ClickOnlineReward);
    on(SevenGoalBtn, &MainPage::ClickSevenGoal);
    on(FlyButton, &MainPage::ClickFly);
    on(BossRedPocketBtn, &MainPage::ClickBossRedPocket);
    if (BoxBtn) {
        BoxBtn->onClick.AddListener(this, [this] { Need<SDKManager>().ShowRecommendationList(); });
    }
}

std::span<const ManagerNeed> MainPage::NeededManagers() const {
    return SceneNeeds<SDKManager, DataManager, UIManager, BattleManager,
                      LocalizationManager>::kList;
}

void MainPage::Start() {
    SDKManager& sdk = Need<SDKManager>();
    sdk.GameEntrance();
    _player = DataManager::LoadedPlayer();
    _lang = &Need<LocalizationManager>();
    // These keys have no fallback. The first one that throws also skips those after it, and they
    // stay 0: with _maxEnergy at 0 the energy display is left alone, and with _recommendationLevel
    // at 0 Update does not show BoxBtn.
    try {
        _maxEnergy = Config::Get<int>("MaxEnergy");
        _totalEnemy = Config::Get<int>("TotalEnemy");
        _recommendationLevel = Config::Get<int>("RecommendationLimitLevel");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MainPage: ") + e.what());
    }
    _flyRedDailyCount = Config::Get<int>("FlyRedPocketDailyCount", kFlyRedDailyCount);
    _flyRedCooldown = Config::Get<float>("FlyRedPocketCD", kFlyRedCooldown);
    // RefreshEnergy reads _player without a check of its own, so the caller must make sure there
    // is a record. It also needs _lang and _maxEnergy, which is why it comes after both.
    if (_player) {
        RefreshEnergy();
    }
    SetStageText();
    RefreshOnlineReward();
    if (_player) {
        _roulette.emplace(*_player);
    }
    if (_player) {
        sdk.SDKLogin(_player->GUID);
    }
    // Has to follow RefreshOnlineReward, which switches the countdown on: outside audit mode Audit
    // switches it off again. In the other order the countdown would run in both modes.
    Audit();
}

// Lays the screen out once, from Start, whereas the click handlers and the per-frame checks ask
// InAudit each time they run.
void MainPage::Audit() {
    if (!InAudit()) {
        SceneRefs::SetShown(HandbookAni, false);
        SceneRefs::SetShown(PaiQainBtn, false);
        SceneRefs::SetShown(OnlineRewardBtn, false);
        // Otherwise Update would go on calling UpdateOnlineReward for a button that is hidden
        // here.
        _refreshOnlineReward = false;
        return;
    }
    Need<LocalizationManager>().SwitchAudit();
    for (engine::Button* button : {BonusBtn, WithdrawBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
    for (engine::GameObject* object : {WithDrawObj, SignAni, HandbookAni, Bg}) {
        SceneRefs::SetShown(object, false);
    }
    for (engine::Button* button :
         {WinPhoneBtn, BonusBtn, EveryDayWithDrawBtn, BossRedPocketBtn, RouletteBtn}) {
        SceneRefs::SetShown(button, false);
    }
    SceneRefs::SetShown(OnlineRewardBtn, true);
    SceneRefs::SetShown(PaiQainBtn, true);
    if (StageGameObject && BonusBtn) {
        // The hidden bonus button still serves as the anchor: with it at (100, 50) the stage panel
        // goes to (80, 65).
        const engine::Vec2 at = BonusBtn->Transform().Position();
        StageGameObject->Transform().SetPosition({at.x - 20, at.y + 15});
    }
    if (SevenGoalBtn && BoxBtn) {
        SevenGoalBtn->Transform().SetPosition(BoxBtn->Transform().Position());
    }
    _refreshOnlineReward = true;
    // Start drew the stage text before SwitchAudit, so it is drawn once more after it.
    SetStageText();
}

void MainPage::Update(float deltaTime) {
    // The helpers below that read _player rely on this check and do not repeat it.
    if (!_player) {
        return;
    }
    // Level is a different field from PlayerLevel, which feeds the level text below. The test for
    // a positive limit keeps a value that could not be read, 0, from showing the button to
    // everyone.
    if (BoxBtn && _recommendationLevel > 0 && _player->Level >= _recommendationLevel) {
        SceneRefs::SetShown(BoxBtn, true);
    }
    ShowOneTimeWindows();
    UpdateEnemy();
    UpdateEnergy(deltaTime);
    if (_shownMoney.Changed(_player->Money)) {
        SceneRefs::SetText(Money, std::to_string(_player->Money));
    }
    // After a won or lost level, or any other change of the battle level.
    if (_shownGameLevel.Changed(_player->GameLevel)) {
        SetStageText();
    }
    // _lang is tested first so that the guard is not asked about a level that cannot be drawn yet.
    if (_lang && _shownLevel.Changed(_player->PlayerLevel)) {
        SceneRefs::SetText(Level, _lang->GetStringFormat("lv_prefix", {_player->PlayerLevel}));
    }
    if (_refreshOnlineReward) {
        UpdateOnlineReward();
    }
    UpdateCash();
    _redPointTime += deltaTime;
    // The time is not reset, so this is a delay and not an interval: once 0.1 s have passed the
    // dots are worked out every frame, and a reward claimed in a window clears its dot without a
    // call here.
    if (_redPointTime >= kRedPointDelay) {
        UpdateRedPoint();
    }
    UpdateBoss();
    UpdateFlyReward();
}

void MainPage::ShowOneTimeWindows() {
    const UIManager& windows = Need<UIManager>();
    if (_player->IsNewPlayer || _player->InGuide || !windows.Inited() || windows.ShowingUI()) {
        return;
    }
    // Each flag drops only when its window opens. With today's sign-in done, the first test fails
    // and the lucky draw gets its turn in the same frame. With it due, the draw waits for a later
    // frame, since an open window stops this method above.
    if (_showSign && !_player->SignData->Signed()) {
        _showSign = false;
        Open(SignView::kName);
    } else if (_showRoulette && !InAudit() && _roulette && _roulette->LeaveCount() > 0) {
        _showRoulette = false;
        Open(LuckDrawView::kName);
    }
}

void MainPage::UpdateEnemy() {
    if (!_lang || !EnemyNum) {
        return;
    }
    const int n = Need<BattleManager>().GetTotalEnemy();
    const int total = _totalEnemy;
    // Comparing the enemy count alone is enough, because the total is read once in Start and stays
    // fixed.
    if (!_shownEnemies.Changed(n)) {
        return;
    }
    const int room = total - n;
    // The first test wins. With a total of 50, 20 enemies leave room for 30, more than 20, giving
    // now_enemy1; 30 leave 20, giving now_enemy2; 42 leave 8, giving now_enemy3. With a total of
    // 15, 7 enemies leave 8 and still give now_enemy1, although 8 is under 10.
    const std::string_view key = room > n ? "now_enemy1" : room <= 10 ? "now_enemy3" : "now_enemy2";
    EnemyNum->text = _lang->GetStringFormat(key, {n, total});
}

void MainPage::UpdateEnergy(float deltaTime) {
    // Keeps the division below from a zero cap when the tuning value is absent.
    if (_maxEnergy <= 0) {
        return;
    }
    _energyTime += deltaTime;
    if (_energyTime >= kEnergySeconds) {
        RefreshEnergy();
        // The excess over 0.6 s is dropped, so a refresh comes on the first frame at or after the
        // mark and a slow frame does not cause several in a row.
        _energyTime = 0;
    }
    if (WaterValue) {
        // Both sides are cast because an integer division would give 0 for any energy below the
        // cap.
        WaterValue->fillAmount =
            static_cast<float>(_player->Energy) / static_cast<float>(_maxEnergy);
    }
}

void MainPage::RefreshEnergy() {
    if (_maxEnergy <= 0) {
        return;
    }
    if (_lang) {
        SceneRefs::SetText(LeaveCount,
                           _lang->GetStringFormat("buy_energy", {_player->Energy, _maxEnergy}));
    }
    if (Water) {
        const float ratio = static_cast<float>(_player->Energy) / static_cast<float>(_maxEnergy);
        engine::RectTransform& surface = Water->Transform();
        // Energy 30 of 120 gives a ratio of 0.25 and a height of -75. The clamp holds the surface
        // at 0 when energy exceeds the cap, and x keeps its present value.
        surface.SetLocalPosition(
            {surface.LocalPosition().x, -kWaterDepth * std::clamp(1.0f - ratio, 0.0f, 1.0f)});
    }
}

void MainPage::UpdateOnlineReward() {
    if (!_nextOnlineRewardConfig) {
        SceneRefs::SetShown(OnlineRewardBtn, false);
        return;
    }
    const auto remaining = static_cast<long long>(_nextOnlineRewardConfig->seconds -
                                                  _player->OnlineRewardData->OnlineTime);
    if (remaining > 0) {
        // 125 seconds left show as "02:05". Hours are not split off, so 3725 seconds show as
        // "62:05".
        SceneRefs::SetText(LeaveTime, TwoDigits(remaining / 60) + ":" + TwoDigits(remaining % 60));
        SceneRefs::SetShown(CanRewardOnline, false);
    } else {
        SceneRefs::SetText(LeaveTime, "");
        SceneRefs::SetShown(CanRewardOnline, true);
    }
}

void MainPage::UpdateCash() {
    if (InAudit()) {
        // The mode is part of the compared pair, so a change of mode redraws the line even when
        // the coins and the income happen to be the same number.
        if (_shownCash.Changed({true, static_cast<double>(_player->Money)})) {
            SceneRefs::SetText(RMB, std::to_string(_player->Money));
        }
        return;
    }
    const DataManager& data = Need<DataManager>();
    // Returning before the guard is asked leaves the income to be drawn on a later frame, once the
    // store is there.
    if (!_lang || !data.Store()) {
        return;
    }
    const float income = data.Public().BonusData.OneBuildingYesterdayIncome;
    if (_shownCash.Changed({false, income})) {
        SceneRefs::SetText(RMB, _lang->GetStringFormat("money_rule", {Utils::GetString(income)}));
    }
}

void MainPage::UpdateRedPoint() {
    // A claimable goal of an event that is over can no longer be claimed: no dot then.
    const auto& goals = _player->SevenGoalDatas->Goals;
    SceneRefs::SetShown(SevenRed, !_player->SevenGoalDatas->IsEnd &&
                                      std::any_of(goals.begin(), goals.end(), [](const auto& goal) {
                                          return goal.Status == 1;
                                      }));
    // An entry lights the dot from full progress, 1.0, until it is marked finished.
    const auto& videos = _player->WithDrawVideoDataList;
    SceneRefs::SetShown(EveryDayDrawRed,
                        std::any_of(videos.begin(), videos.end(), [](const auto& video) {
                            return !video.Finished && video.Progress >= 1.0f;
                        }));
    SceneRefs::SetShown(PigRed, _player->HasRedPoint_Pig());
    SceneRefs::SetShown(WinPhoneRed,
                        _player->WinPhoneData->HasRedPoint(_player->WinPhoneTurnCount));
    SceneRefs::SetShown(LevelUpRewardRed,
                        _player->LevelUpRewardData->HasRedPoint(_player->PlayerLevel, InAudit()));
    const SignData& sign = *_player->SignData;
    SceneRefs::SetShown(SignTask, sign.IsCanSign(false) || (!InAudit() && sign.IsCanOnline()));
    SceneRefs::SetShown(TaskRed, _player->TaskData->ShowRedPoint());
    SceneRefs::SetShown(RouletteRed, _roulette && _roulette->LeaveCount() > 0);
}

void MainPage::UpdateBoss() {
    const std::size_t pending = _player->BossRedPocketList.size();
    // Depends on the mode as well as the count, so it is set every frame; the number below depends
    // on the count alone and can be guarded.
    SceneRefs::SetShown(BossRedPocketBg, pending > 0 && !InAudit());
    if (_shownBoss.Changed(pending)) {
        SceneRefs::SetText(BossNum, pending > 0 ? std::to_string(pending) : std::string());
    }
}

void MainPage::UpdateFlyReward() {
    // Like every offer that opens by itself, the packet waits for the tutorial to end.
    if (!FlyReward || InAudit() || _player->InGuide ||
        FlyReward->CurrentType() != flyReward::state::end || Need<UIManager>().ShowingUI()) {
        return;
    }
    // Showing the packet changes neither value; ClickFly does. A packet that ends uncollected
    // therefore uses up none of the day's count and is due again as soon as the checks above pass.
    // With the defaults, a count of 9 and a time of 30 is due, while a count of 10 is not, however
    // long the wait.
    const bool due = _player->FlyRedPocketDailyCount < _flyRedDailyCount &&
                     _player->FlyRedPocketTime >= _flyRedCooldown;
    if (due) {
        FlyReward->ShowFly();
    }
}

void MainPage::ClickOnlineReward() {
    const OnlineRewardConfig* row = _nextOnlineRewardConfig;
    // The button can be tapped during the countdown, so the time is checked here as well as in the
    // display.
    if (!_player || !row || row->seconds > _player->OnlineRewardData->OnlineTime) {
        return;
    }
    // The reward's time and id change only when it is taken, so closing the offer loses nothing
    // and the reward stays due.
    const int id = row->id;
    // The offer may call back after the page is gone, so the callback holds a handle and looks the
    // page up again instead of keeping a bare pointer. It keeps the id, not the row, so the claim
    // is for the reward that was offered whatever _nextOnlineRewardConfig points to by then.
    const engine::Handle<MainPage> self(this);
    const std::function<void()> taken = [self, id] {
        MainPage* page = self.Get();
        if (!page || !page->_player) {
            return;
        }
        // Reward comes first: the save must contain the claim, and the refresh looks for the next
        // row from the updated RewardedId.
        page->_player->OnlineRewardData->Reward(id);
        page->Need<DataManager>().SavePlayerData();
        page->RefreshOnlineReward();
    };
    UIManager& windows = Need<UIManager>();
    // Type 1 pays coins and type 2 energy. A row of another type opens nothing and stays due.
    if (row->rewardType == 1) {
        windows.ShowUI(GetMoneyView::kAuditName,
                       GetMoneyView::Args{.coins = row->rewardCount, .onGet = taken}.Pack());
    } else if (row->rewardType == 2) {
        windows.Show<GetFreeEnergyView>({.free = true, .count = row->rewardCount, .onTake = taken});
    }
}

void MainPage::ClickFly() {
    if (!_player) {
        return;
    }
    if (FlyReward) {
        FlyReward->Hide();
    }
    const int amount = Utils::RandomRange(Config::Get<int>("FlyRedPocketMoneyMin", 100),
                                          Config::Get<int>("FlyRedPocketMoneyMax", 200));
    // The count and the cooldown are written and saved before the pop-up opens, so the packet is
    // spent even if the game closes while the pop-up is up. The coins are not added here; the
    // amount goes to the pop-up.
    _player->FlyRedPocketDailyCount += 1;
    _player->FlyRedPocketTime = 0;
    Need<DataManager>().SavePlayerData();
    Need<UIManager>().Show<GetMoneyView>({.coins = amount, .type = EGetMoneyType::FlyRed});
}

void MainPage::ClickBossRedPocket() {
    // The badge may be hidden while the button can still be tapped, so an empty list is answered
    // with a tip.
    if (_player && !_player->BossRedPocketList.empty()) {
        Open(BossGetMoneyView::kName);
    } else
        TipsView::TipByKey("bossRedPocektNotExits");
}

void MainPage::ClickSevenGoal() {
    // A day of -1 means that the event is over, so a tip takes the place of the window.
    if (_player && _player->SevenGoalDatas->NowDay() == -1) {
        Need<DataManager>().SavePlayerData();
        TipsView::TipByKey("seven_end");
        return;
    }
    Open(SevenGoalView::kName);
}

FlyRed* MainPage::FreeFlyRed() {
    // The list grows to the largest number of packets in flight at once and does not shrink: after
    // five together, a later burst of three makes no new ones. It holds bare pointers, so a listed
    // packet must not be destroyed while the page still uses the list.
    for (FlyRed* packet : _flyReds) {
        if (!packet->Playing()) {
            return packet;
        }
    }
    if (!FlyRedObj || !FlyRedContent) {
        engine::Log::Error("MainPage: no red packet template to fly");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*FlyRedObj, FlyRedContent);
    FlyRed* packet = copy->GetComponent<FlyRed>();
    if (!packet) {
        engine::Log::Error("MainPage: the red packet template has no FlyRed");
        // The copy is not in the list yet, so without this each failed call would leave another
        // useless object under FlyRedContent.
        copy->Destroy();
        return nullptr;
    }
    _flyReds.push_back(packet);
    return packet;
}

void MainPage::Open(std::string_view window) {
    // A static method has no page to ask, so the window manager comes from the scene context; in
    // return, the listeners made by the open helpers need not capture the page.
    SceneContext::Get<UIManager>().ShowUI(window);
}

bool MainPage::InAudit() {
    return SDKManager::IsAuditOn();
}

}  // namespace zeph
