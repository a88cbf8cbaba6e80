#pragma once

#include "battle/BattleTuning.h"
#include "config/tables/LevelTbl.h"
#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioChannel.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace zeph {

class Enemy;
class Hero;

// The battle half of the main screen. Each level comes from the level table and releases its
// enemies wave by wave (a wave every 5 s, one spawn every "enemyDelaySeconds" within a wave)
// onto the closed road, from the regular and the boss pools. More than "TotalEnemy" living
// enemies lose the level: the road is cleared and the player goes back to the first level of
// the stage (or two stages). Once every enemy of the level has been released and the grace time
// has run out without an overflow the level is won, and the survivors walk on into the next.
// After either, a 2 s pause, then the next level starts by itself. The merge grid tells it which
// hero stands in which slot: grid cell i and battle-field hero i are the same slot.
// While the tutorial runs the battle holds: the first level starts only once it has ended, so
// a newcomer following the hand meets no enemy, no loss and no level-clear offer.
class BattleManager : public SingletonBehaviour<BattleManager>, public ISceneUser {
public:
    // The managers the battle uses: the window manager, the records (through BattleRecord),
    // sounds, the projectile pool and texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Seconds between two waves.
    static constexpr float kWaveSeconds = 5;
    // Seconds of the pause after a won or lost level.
    static constexpr float kRestartSeconds = 2;
    // Number of shot sound channels.
    static constexpr int kShotChannels = 6;
    // Volume of the shot channels while sound effects are on.
    static constexpr float kShotVolume = 0.6f;
    // Name of the spawn routines, so that a loss stops them all.
    static constexpr std::string_view kSpawnRoutine = "GenerateEnemyDelay";
    // Text of the failure sign, also shown as a tip over a window open at the loss.
    static constexpr std::string_view kLoseTextKey = "battle_lose";

    engine::GameObject* EnemyObj = nullptr;       // template of a regular enemy
    engine::GameObject* BossObj = nullptr;        // template of a boss
    engine::GameObject* EnemyContent = nullptr;   // parent of every enemy
    std::vector<Hero*> HeroList;                  // the hero slots of the battle field, by index
    engine::GameObject* BossComingFx = nullptr;   // shown while a boss level runs
    engine::GameObject* GameFailFx = nullptr;     // shown from a loss until the next level
    engine::GameObject* GameSuccessFx = nullptr;  // shown from a win until the next level
    engine::RectTransform* StartPoint = nullptr;  // with EndPoint: the enemies' growth distance
    engine::RectTransform* EndPoint = nullptr;    // (their vertical distance)
    std::string AttackAudioClip;                  // resource path of the heroes' shot sound
    engine::RectTransform* StartA = nullptr;      // spawn point of enemies walking forwards
    engine::RectTransform* StartB = nullptr;      // spawn point of enemies walking backwards
    std::vector<engine::RectTransform*> Roads;    // waypoints of the closed road, in order

    // Raised when a level is over, after the player record's battle level changed: true for a
    // win, false for a loss. The grid opens the cells the new level unlocks.
    engine::Event<bool> onLevelOver;

    // The level-table number a player level plays: itself below 50, then the table's levels 11
    // to 50 in a cycle.
    static std::int32_t TableLevel(std::int32_t level);
    // The battle level a loss at `level` sends the player back to: the highest level 5k + 1 at
    // most two below it, 1 from level 2; level 1 stays.
    static std::int32_t LevelAfterLoss(std::int32_t level);
    // Starts a player level: its rows, its grace time, the boss sign, the first wave.
    void StartLevel(std::int32_t level);
    // Shows the hero of a slot at a level.
    void GenerateHero(int index, std::int32_t level);
    // Hides the hero of a slot.
    void HideHero(int index);
    // Raises the hero of a slot by one level.
    void LevelUpHero(int index);
    // The walking enemy nearest to a canvas position (regular ones first, then bosses; on a tie
    // the first met); nullptr when none walks. The range does not limit the choice.
    Enemy* GetTargetEnemy(engine::Vec2 position, float attackRange) const;
    // Number of enemies of both pools with health above 0.
    int GetTotalEnemy() const;
    // StartPoint's height above EndPoint.
    float GetMoveDis() const;
    // Enemy scale at spawn.
    float MinScale() const { return _tuning.minScale; }
    // Enemy scale after the move distance.
    float MaxScale() const { return _tuning.maxScale; }
    // Index of the last waypoint.
    int MaxRoadIndex() const { return static_cast<int>(Roads.size()) - 1; }
    // Canvas position of a waypoint (the index taken round the road).
    engine::Vec2 RoadPosition(int index) const;
    // Canvas position of the spawn point of a start side (1: StartB, else StartA).
    engine::Vec2 SpawnPosition(int start) const;
    // Plays the shot sound on the first free shot channel (silent when all 6 play or effects
    // are off).
    void PlayAttackAudio();
    // Sound effects on: the shot channels at kShotVolume.
    void OpenAllHeroAudio();
    // Sound effects off: the shot channels at volume 0.
    void CloseAllHeroAudio();

    // The tuning values read at start.
    const BattleTuning& Tuning() const { return _tuning; }
    // Every regular enemy made, in creation order.
    const std::vector<Enemy*>& Enemies() const { return _enemies; }
    // Every boss made, in creation order.
    const std::vector<Enemy*>& Bosses() const { return _bossList; }
    // Rows of the current level not yet released.
    const std::vector<LevelConfig>& PendingRows() const { return _levelConfigs; }
    // Enemies of the current level not yet spawned.
    std::int32_t NeedNum() const { return _needNum; }
    // True during the pause after a won or lost level.
    bool CountingDown() const { return _countDown; }
    // True while waves are being released.
    bool Generating() const { return _generateEnemy; }
    // The shot channels.
    const std::vector<std::unique_ptr<engine::AudioChannel>>& ShotChannels() const {
        return _attackAudios;
    }

protected:
    // The shot channels.
    void Awake() override;
    // Reads the tuning and follows the sound-effect switch.
    void Start() override;
    // Once the tutorial no longer holds the battle: the first level on the first such frame,
    // then the loss check, win check, wave timer, restart pause.
    void Update(float deltaTime) override;
    // Stops following the sound-effect switch.
    void OnDestroy() override;

private:
    // True while the tutorial runs: no level is started, played, won or lost.
    static bool HeldByTutorial();
    // The hero of a slot; nullptr (logged) when the index names no slot.
    Hero* SlotHero(int index) const;
    // True when every scene reference the battle needs is set (logs the first missing one).
    bool SceneComplete() const;
    // Releases the rows of the current wave (none left: wave release ends).
    void GenerateEnemy();
    // Spawns the enemies of some rows one by one, "enemyDelaySeconds" apart.
    engine::Routine GenerateEnemyDelay(std::vector<LevelConfig> rows);
    // Spawns one enemy of a row (skipped, logged, when its kind or level is not in the tables).
    void SpawnEnemy(const LevelConfig& row);
    // A level with more living enemies than allowed is lost.
    void CheckGameFail();
    // A level fully released and within the limit counts its grace time down, then is won.
    void CheckGameVectory(float deltaTime);
    // Next level; the grid opens cells; the red pockets; saved every fifth level; the success
    // sign.
    void GameSuccess();
    // Back a stage or two; the road is cleared; the failure is shown (as a tip over a window
    // open at that moment).
    void GameFail();
    // Stops every spawn routine and forgets what the level had left to release.
    void StopLevel();
    // The wave timer.
    void UpdateWave(float deltaTime);
    // The pause after a level; at its end the next level starts.
    void UpdateGameFail(float deltaTime);
    // Returns enemies to their pools: every one, or only the killed ones.
    void RecoverEnemies(bool deadOnly);
    // Shows or hides an effect object when it exists.
    static void ShowFx(engine::GameObject* fx, bool shown);

    std::vector<Enemy*> _enemies;            // the regular pool
    std::vector<Enemy*> _bossList;           // the boss pool
    std::vector<LevelConfig> _levelConfigs;  // rows of the level not yet released
    std::int32_t _wave = 0;                  // wave being released
    float _updateEnemyTime = 0;              // seconds since the last wave
    bool _generateEnemy = false;             // waves are being released
    std::int32_t _needNum = 0;               // enemies of the level not yet spawned
    float _nextTime = 0;                     // grace time left
    bool _countDown = false;                 // the pause after a level runs
    float _updateFailTime = 0;               // seconds of that pause
    BattleTuning _tuning;                    // tuning values read at start
    bool _ready = false;                     // tuning read, scene complete
    bool _started = false;                   // the first level has started
    std::vector<std::unique_ptr<engine::AudioChannel>> _attackAudios;  // the shot channels
    engine::Event<bool>::ListenerId _effectListener = 0;  // the sound-effect switch listener
};

}  // namespace zeph
