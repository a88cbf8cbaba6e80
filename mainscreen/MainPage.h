#pragma once

#include "activities/roulette/RouletteDraw.h"
#include "battle/IScreenEffects.h"
#include "core/ChangeGuard.h"
#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace zeph {

class FlyBigRed;
class FlyRed;
class JumpMoney;
class LocalizationManager;
class PlayerData;
class flyReward;
struct OnlineRewardConfig;

// The main screen: the heads-up display over the battle field and the grid. It shows the coins,
// cash line, level, stage, enemy pressure, energy tank and pending boss red packets; carries the
// entry buttons of every activity window with their red dots (a window not built yet logs
// "ui not exist"); opens the daily sign-in once on arrival when today's is not done, else the
// lucky draw once while draws are left; runs the
// online-time reward in audit mode; launches the floating red packet
// when it is due (outside audit mode, after the tutorial, while no window is open); keeps the
// stage text on the battle level; and offers the money effects
// the battle, the grid and the reward pop-ups start (IScreenEffects).
class MainPage : public SingletonBehaviour<MainPage>, public IScreenEffects, public ISceneUser {
public:
    // The managers the screen uses: the host bridge, the records, the window manager, the
    // battle and texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Seconds between two refreshes of the energy text and water surface.
    static constexpr float kEnergySeconds = 0.6f;
    // Units the water surface sinks from full to empty.
    static constexpr float kWaterDepth = 100;
    // Seconds after the screen starts before the red dots show.
    static constexpr float kRedPointDelay = 0.1f;
    // Floating red packets a day when the tuning table does not say.
    static constexpr int kFlyRedDailyCount = 10;
    // Seconds between floating red packets when the tuning table does not say.
    static constexpr float kFlyRedCooldown = 30.0f;

    // Texts.
    engine::Text* BossNum = nullptr;     // pending boss red packets
    engine::Text* Level = nullptr;       // player level
    engine::Text* Money = nullptr;       // coins
    engine::Text* RMB = nullptr;         // cash line
    engine::Text* Stage = nullptr;       // chapter and stage
    engine::Text* EnemyNum = nullptr;    // enemy pressure
    engine::Text* LeaveTime = nullptr;   // online-time reward countdown (audit mode)
    engine::Text* LeaveCount = nullptr;  // "energy/cap"
    // Entry buttons.
    engine::Button* PigBtn = nullptr;
    engine::Button* WithdrawBtn = nullptr;
    engine::Button* BonusBtn = nullptr;
    engine::Button* SevenGoalBtn = nullptr;
    engine::Button* WinPhoneBtn = nullptr;
    engine::Button* EveryDayWithDrawBtn = nullptr;
    engine::Button* LevelUpRewardBtn = nullptr;
    engine::Button* OnlineRewardBtn = nullptr;
    engine::Button* HeadBtn = nullptr;
    engine::Button* BoxBtn = nullptr;
    engine::Button* BossRedPocketBtn = nullptr;
    engine::Button* PaiQainBtn = nullptr;
    engine::Button* TaskBtn = nullptr;
    engine::Button* SignBtn = nullptr;
    engine::Button* HandBookBtn = nullptr;
    engine::Button* RouletteBtn = nullptr;
    engine::Button* FlyButton = nullptr;
    // Red dots.
    engine::GameObject* SevenRed = nullptr;
    engine::GameObject* WinPhoneRed = nullptr;
    engine::GameObject* EveryDayDrawRed = nullptr;
    engine::GameObject* PigRed = nullptr;
    engine::GameObject* LevelUpRewardRed = nullptr;
    engine::GameObject* TaskRed = nullptr;
    engine::GameObject* SignTask = nullptr;
    engine::GameObject* RouletteRed = nullptr;
    // Other objects.
    engine::GameObject* CanRewardOnline = nullptr;  // the online reward is due
    flyReward* FlyReward = nullptr;                 // the floating red packet
    engine::GameObject* FlyRedObj = nullptr;        // template of the small red packet
    engine::GameObject* FlyRedContent = nullptr;    // parent of the small red packets
    zeph::JumpMoney* JumpMoney = nullptr;           // the rising amount
    engine::RectTransform* FlyEndPoint = nullptr;   // where small red packets land
    engine::GameObject* Water = nullptr;            // the water surface of the energy tank
    engine::Image* WaterValue = nullptr;            // the water of the energy tank
    engine::GameObject* BossRedPocketBg = nullptr;  // the boss red packet count's badge
    FlyBigRed* flyBigRed = nullptr;                 // the big red packet
    engine::GameObject* WithDrawObj = nullptr;      // the cash-out corner
    engine::GameObject* SignAni = nullptr;          // the sign-in button's glow
    engine::GameObject* HandbookAni = nullptr;      // the handbook button's glow
    engine::GameObject* Bg = nullptr;               // the cash-line backing
    engine::GameObject* StageGameObject = nullptr;  // the stage text's panel

    void GenerateFlyRed(engine::Vec2 start, std::function<void()> onFinished) override;
    void ShowJumpMoney(std::int64_t add, EGetMoneyType type, bool addMoney) override;
    void ShowFlyRed() override;
    // Shows the chapter and stage of the player's battle level.
    void SetStageText();
    // Starts the countdown of the next online-time reward (audit mode).
    void RefreshOnlineReward();
    // The small red packets made so far (reused once they land).
    const std::vector<FlyRed*>& FlyReds() const { return _flyReds; }

protected:
    // Registers the screen, its click reports and its buttons; installs the effects.
    void Awake() override;
    // Reports the entrance, reads the record and lays out the mode.
    void Start() override;
    // Refreshes the display and launches what is due.
    void Update(float deltaTime) override;
    // Removes the effects.
    void OnDestroy() override;

private:
    // Subscribes every entry button.
    void WireButtons();
    // The audit or normal layout.
    void Audit();
    // Opens the daily sign-in once for a returning player who has not signed in today, and
    // otherwise the lucky draw once while draws are left (outside audit mode); either waits
    // until no window is open and the tutorial (whose overlay a window would cover) has ended.
    void ShowOneTimeWindows();
    // The enemy pressure text.
    void UpdateEnemy();
    // The water every frame; the text and surface every 0.6 s.
    void UpdateEnergy(float deltaTime);
    // The energy text and the water surface.
    void RefreshEnergy();
    // The countdown of the online-time reward.
    void UpdateOnlineReward();
    // The cash line.
    void UpdateCash();
    // The red dots.
    void UpdateRedPoint();
    // The pending boss red packets.
    void UpdateBoss();
    // Launches the floating red packet when one is due and the tutorial is over.
    void UpdateFlyReward();
    // Claims the online-time reward when due.
    void ClickOnlineReward();
    // Collects the floating red packet.
    void ClickFly();
    // Opens the boss red packet, or says there is none.
    void ClickBossRedPocket();
    // Opens the seven-day goals, or says they are over.
    void ClickSevenGoal();
    // A free small red packet; a new one when all fly. nullptr (logged) without a template.
    FlyRed* FreeFlyRed();
    // Opens a window by name with no arguments.
    static void Open(std::string_view window);
    // True in audit mode.
    static bool InAudit();

    PlayerData* _player = nullptr;               // the player record
    const LocalizationManager* _lang = nullptr;  // localised texts
    int _maxEnergy = 0;                          // the tank's full mark
    int _totalEnemy = 0;                         // most enemies on the field
    int _recommendationLevel = 0;                // hero level showing BoxBtn
    int _flyRedDailyCount = kFlyRedDailyCount;   // floating packets a day
    float _flyRedCooldown = kFlyRedCooldown;     // seconds between them
    // What the texts were last drawn from: they are formatted again only when it changes.
    ChangeGuard<std::int64_t> _shownMoney;                        // coins
    ChangeGuard<std::int32_t> _shownLevel;                        // player level
    ChangeGuard<std::int32_t> _shownGameLevel;                    // battle level (the stage)
    ChangeGuard<int> _shownEnemies;                               // enemies on the field
    ChangeGuard<std::pair<bool, double>> _shownCash;              // audit mode and the cash figure
    ChangeGuard<std::size_t> _shownBoss;                          // pending boss packets
    float _energyTime = 0;                                        // seconds since the energy text
    bool _refreshOnlineReward = false;                            // the online countdown is live
    const OnlineRewardConfig* _nextOnlineRewardConfig = nullptr;  // the next online reward
    bool _showSign = true;                                        // the sign-in window is pending
    bool _showRoulette = true;                                    // the lucky draw is pending
    std::optional<RouletteDraw> _roulette;  // the draw count of the roulette and lucky draw
    float _redPointTime = 0;                // seconds since the screen started
    std::vector<FlyRed*> _flyReds;          // small red packets, reused
};

}  // namespace zeph
