/*
 * Runs the battle from Update, where the loss check, win check, wave timer and restart pause
 * follow one another and steer each other through shared fields. StartLevel fills _levelConfigs
 * and _needNum; GenerateEnemy moves rows out of the first into a spawn routine, which counts the
 * second down, and the level can be won once both are used up. A win or loss raises _countDown,
 * which blocks both checks until UpdateGameFail starts the next level. Start has to set _ready
 * first, or Update and StartLevel do nothing.
 */
#include "battle/BattleManager.h"

#include "battle/BattleRecord.h"
#include "battle/BulletPool.h"
#include "battle/Enemy.h"
#include "battle/Hero.h"
#include "config/TableManager.h"
#include "config/tables/EnemyTbl.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/math/SaturatingMath.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/AudioManager.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsPage.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

namespace zeph {

// Subtracting 11 before the remainder makes the cycle start at 11: level 50 gives 39 % 40 + 11 =
// 50, 51 gives 11 and 91 gives 11 again. A cycle of 40 also keeps multiples of five on multiples
// of five (55 plays table level 15), which the boss test in StartLevel relies on.
std::int32_t BattleManager::TableLevel(std::int32_t level) {
    return level < 50 ? level : (level - 11) % 40 + 11;
}

// Level 8 gives 8 - 2 - 0 = 6 and level 12 gives 12 - 2 - 4 = 6. At level 2 the remainder of -1 is
// -1 in C++, so the result is 2 - 2 + 1 = 1.
std::int32_t BattleManager::LevelAfterLoss(std::int32_t level) {
    return level >= 2 ? level - 2 - (level - 3) % 5 : level;
}

std::span<const ManagerNeed> BattleManager::NeededManagers() const {
    return SceneNeeds<UIManager, DataManager, AudioManager, BulletPool, LocalizationManager>::kList;
}

void BattleManager::Awake() {
    std::shared_ptr<engine::AudioClip> clip;
    if (!AttackAudioClip.empty()) {
        clip = engine::AudioClip::Load(AttackAudioClip);
    }
    // The channels share one clip and differ only in playback, so shots can overlap.
    for (int i = 0; i < kShotChannels; ++i) {
        auto channel = std::make_unique<engine::AudioChannel>();
        channel->SetClip(clip);
        _attackAudios.push_back(std::move(channel));
    }
}

void BattleManager::Start() {
    try {
        _tuning = BattleTuning::Read();
    } catch (const std::exception& e) {
        // Returning here leaves _ready false, so the battle stays idle instead of running on
        // unread tuning.
        engine::Log::Error(std::string("BattleManager: the battle cannot start: ") + e.what());
        return;
    }
    if (!SceneComplete()) {
        return;
    }
    _ready = true;
    AudioManager& audio = Need<AudioManager>();
    _effectListener = audio.onSoundEffectSwitched.AddListener(
        this, [this](bool on) { on ? OpenAllHeroAudio() : CloseAllHeroAudio(); });
    // The listener reports later switches only, so the current setting is applied once here. The
    // value 1 means effects are off.
    audio.GetSoundEffectInfo() == 1 ? CloseAllHeroAudio() : OpenAllHeroAudio();
}

void BattleManager::OnDestroy() {
    // The audio manager may already be gone when the scene is torn down.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->onSoundEffectSwitched.RemoveListener(_effectListener);
    }
}

bool BattleManager::SceneComplete() const {
    // The chain stops at the first missing reference. The hero slots are not part of it; SlotHero
    // checks those on use.
    const char* missing = !EnemyObj       ? "EnemyObj"
                          : !BossObj      ? "BossObj"
                          : !EnemyContent ? "EnemyContent"
                          : !StartA       ? "StartA"
                          : !StartB       ? "StartB"
                          : !StartPoint   ? "StartPoint"
                          : !EndPoint     ? "EndPoint"
                          : Roads.size() < 2 || std::count(Roads.begin(), Roads.end(), nullptr) > 0
                              ? "Roads (at least two waypoints)"
                              : nullptr;
    if (missing) {
        engine::Log::Error(std::string("BattleManager: the scene sets no ") + missing +
                           "; the battle does not run");
    }
    return !missing;
}

void BattleManager::StartLevel(std::int32_t level) {
    if (!_ready) {
        return;
    }
    const std::int32_t table = TableLevel(level);
    _levelConfigs.clear();
    if (const LevelTbl* levels = TableManager::GetTable<LevelTbl>()) {
        for (const LevelConfig& row : levels->list) {
            if (row.id == table) {
                _levelConfigs.push_back(row);
            }
        }
    }
    // Past level 50 the table rows repeat, so the enemy level comes from the player level instead
    // and rises by one every five levels: 51 gives 5, 55 gives 6, 100 gives 15.
    if (level >= 51) {
        for (LevelConfig& row : _levelConfigs) {
            row.level = level / 5 - 5;
        }
    }
    const bool boss = level % 5 == 0;
    if (boss) {
        ShowFx(BossComingFx, true);
    }
    _nextTime = boss ? _tuning.BossNextTime : _tuning.EnemyNextTime;
    _needNum = 0;
    for (const LevelConfig& row : _levelConfigs) {
        // A negative count adds nothing, matching the spawn loop, which runs zero times for it.
        // The sum therefore reaches 0 when the last row is done.
        _needNum += std::max(0, row.num);
    }
    _wave = 1;
    GenerateEnemy();
    _generateEnemy = true;
    _updateEnemyTime = 0;
}

void BattleManager::GenerateEnemy() {
    if (_levelConfigs.empty()) {
        _generateEnemy = false;
        return;
    }
    std::vector<LevelConfig> wave;
    // The predicate also copies the rows it removes, so a row is either pending or handed to a
    // routine. If a wave number has no rows while later ones remain, the routine gets an empty
    // list and the next wave tick moves on.
    std::erase_if(_levelConfigs, [&](const LevelConfig& row) {
        if (row.wave != _wave) {
            return false;
        }
        wave.push_back(row);
        return true;
    });
    StartRoutine(GenerateEnemyDelay(std::move(wave)), std::string(kSpawnRoutine));
}

// The rows are taken by value because the coroutine outlives the GenerateEnemy call; a reference
// would dangle after the first wait.
engine::Routine BattleManager::GenerateEnemyDelay(std::vector<LevelConfig> rows) {
    const float delay = _tuning.enemyDelaySeconds;
    for (const LevelConfig& row : rows) {
        for (std::int32_t i = 0; i < row.num; ++i) {
            SpawnEnemy(row);
            // Counted down even when SpawnEnemy skipped the enemy, since otherwise a bad row would
            // keep the level from ever being won.
            --_needNum;
            co_await engine::WaitSeconds(delay);
        }
    }
}

void BattleManager::SpawnEnemy(const LevelConfig& row) {
    const EnemyConfig* kind = Enemy::FindKind(row.type);
    if (!kind) {
        engine::Log::Error("BattleManager: no enemy row for kind " + std::to_string(row.type) +
                           "; the enemy is skipped");
        return;
    }
    const bool boss = kind->isBoss == 1;
    std::vector<Enemy*>& pool = boss ? _bossList : _enemies;
    // Looks for a recovered enemy from the newest to the oldest, and a new one is made only when
    // none is idle. This class removes nothing from the pools, so they stay as large as the
    // busiest moment needed.
    const auto idle = std::find_if(pool.rbegin(), pool.rend(), [](const Enemy* enemy) {
        return enemy->State() == EnemyState::Reset;
    });
    Enemy* enemy = nullptr;
    if (idle != pool.rend()) {
        enemy = *idle;
        enemy->ResetState(row.type, row.level, row.speed, row.start);
    } else {
        engine::GameObject* copy =
            engine::GameObject::Instantiate(boss ? *BossObj : *EnemyObj, EnemyContent);
        enemy = copy->GetComponent<Enemy>();
        // Checked before the push, so the pools hold no null pointers; the loops over them
        // dereference without a test.
        if (!enemy) {
            engine::Log::Error("BattleManager: the enemy template has no Enemy");
            copy->Destroy();
            return;
        }
        pool.push_back(enemy);
        enemy->Init(row.type, row.level, row.speed, row.start);
    }
    enemy->Object().SetAsFirstSibling();
}

// Without a player record the battle is not held, and Update then starts at level 1.
bool BattleManager::HeldByTutorial() {
    const PlayerData* player = BattleRecord::Player();
    return player && player->InGuide;
}

void BattleManager::Update(float deltaTime) {
    if (!_ready || HeldByTutorial()) {
        return;
    }
    if (!_started) {
        _started = true;
        const PlayerData* player = BattleRecord::Player();
        StartLevel(player ? player->GameLevel : 1);
    }
    // The loss check comes first: a loss raises _countDown, which makes the win check return in
    // the same frame.
    CheckGameFail();
    CheckGameVectory(deltaTime);
    UpdateWave(deltaTime);
    UpdateGameFail(deltaTime);
}

void BattleManager::CheckGameFail() {
    // The limit itself is still allowed; one enemy more loses the level.
    if (!_countDown && GetTotalEnemy() > _tuning.TotalEnemy) {
        GameFail();
    }
}

void BattleManager::CheckGameVectory(float deltaTime) {
    if (_countDown) {
        return;
    }
    // Empty _levelConfigs means only that the last wave was handed to its routine; _needNum at 0
    // means the routine has also gone through its enemies.
    const bool ripe =
        GetTotalEnemy() <= _tuning.TotalEnemy && _levelConfigs.empty() && _needNum <= 0;
    if (!ripe) {
        return;
    }
    _nextTime -= deltaTime;
    if (_nextTime <= 0) {
        GameSuccess();
    }
}

void BattleManager::GameSuccess() {
    if (PlayerData* player = BattleRecord::Player()) {
        // A stored level at the very top (a damaged save) stays there rather than wrapping.
        player->GameLevel = engine::SaturatingMath::Add(player->GameLevel, 1);
        player->UpdateTopGameLevel();
        BattleRecord::Save();
        // Raised after the level change and the save, so listeners see the new level.
        onLevelOver.Invoke(true);
        player->AddBossRedPocket();
    }
    ShowFx(GameSuccessFx, true);
    _countDown = true;
    _updateFailTime = 0;
}

void BattleManager::GameFail() {
    // Stops the spawn routines before the road is cleared, so that none puts an enemy of the lost
    // level onto it afterwards.
    StopLevel();
    ShowFx(GameFailFx, true);
    Need<AudioManager>().Lose();
    if (PlayerData* player = BattleRecord::Player()) {
        const std::int32_t level = LevelAfterLoss(player->GameLevel);
        // At level 1 nothing changes and no save is needed, but the event below is still raised.
        if (level != player->GameLevel) {
            player->GameLevel = level;
            BattleRecord::Save();
        }
        onLevelOver.Invoke(false);
    }
    RecoverEnemies(false);
    Need<BulletPool>().StopAllBullet();
    _countDown = true;
    _updateFailTime = 0;
    UIManager& windows = Need<UIManager>();
    if (!windows.ShowingUI()) {
        windows.Show<TipsPage>({Need<LocalizationManager>().GetString("fail_text")});
    } else {
        // The failure sign on the field lies under the open window: the tip above the windows
        // tells the player instead.
        TipsView::TipByKey(kLoseTextKey);
    }
}

void BattleManager::StopLevel() {
    StopRoutine(kSpawnRoutine);
    _levelConfigs.clear();
    _generateEnemy = false;
    _updateEnemyTime = 0;
    _needNum = 0;
}

void BattleManager::UpdateWave(float deltaTime) {
    if (!_generateEnemy) {
        return;
    }
    // The timer restarts from 0 and drops any excess, so a wave can come up to one frame later
    // than kWaveSeconds.
    _updateEnemyTime += deltaTime;
    if (_updateEnemyTime >= kWaveSeconds) {
        _updateEnemyTime = 0;
        ++_wave;
        GenerateEnemy();
    }
}

void BattleManager::UpdateGameFail(float deltaTime) {
    if (!_countDown) {
        return;
    }
    _updateFailTime += deltaTime;
    if (_updateFailTime < kRestartSeconds) {
        return;
    }
    // Returns the killed enemies to the Reset state before StartLevel looks for idle ones.
    // Survivors of a won level are left walking.
    RecoverEnemies(true);
    ShowFx(GameFailFx, false);
    ShowFx(GameSuccessFx, false);
    // The signs are hidden before StartLevel, which may show the boss sign again for the new
    // level.
    ShowFx(BossComingFx, false);
    const PlayerData* player = BattleRecord::Player();
    _countDown = false;
    _updateFailTime = 0;
    StartLevel(player ? player->GameLevel : 1);
}

void BattleManager::RecoverEnemies(bool deadOnly) {
    for (std::vector<Enemy*>* pool : {&_enemies, &_bossList}) {
        for (Enemy* enemy : *pool) {
            if (!deadOnly || enemy->State() == EnemyState::Dead) {
                enemy->RecoverState();
            }
        }
    }
}

void BattleManager::ShowFx(engine::GameObject* fx, bool shown) {
    if (fx) {
        fx->SetActive(shown);
    }
}

Enemy* BattleManager::GetTargetEnemy(engine::Vec2 position, float /*attackRange*/) const {
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::vector<Enemy*>* pool : {&_enemies, &_bossList}) {
        for (Enemy* enemy : *pool) {
            // Skips pooled and dead enemies, which stay in the lists.
            if (enemy->State() != EnemyState::Move) {
                continue;
            }
            const engine::Vec2 delta = enemy->Position() - position;
            // Squared distances order the enemies as the distances do.
            const float distance = delta.x * delta.x + delta.y * delta.y;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = enemy;
            }
        }
    }
    return best;
}

int BattleManager::GetTotalEnemy() const {
    const auto alive = [](const Enemy* enemy) { return enemy->IsAlive(); };
    return static_cast<int>(std::count_if(_enemies.begin(), _enemies.end(), alive) +
                            std::count_if(_bossList.begin(), _bossList.end(), alive));
}

// Gives 0 when either point is missing.
float BattleManager::GetMoveDis() const {
    return StartPoint && EndPoint ? StartPoint->Position().y - EndPoint->Position().y : 0;
}

engine::Vec2 BattleManager::RoadPosition(int index) const {
    if (Roads.empty()) {
        return {};
    }
    const int count = static_cast<int>(Roads.size());
    // The second remainder handles negative indices, for which % gives a negative result: with 4
    // waypoints, -1 becomes (-1 + 4) % 4 = 3, and 4 becomes 0.
    const engine::RectTransform* point =
        Roads[static_cast<std::size_t>((index % count + count) % count)];
    return point ? point->Position() : engine::Vec2{};
}

engine::Vec2 BattleManager::SpawnPosition(int start) const {
    const engine::RectTransform* point = start == 1 ? StartB : StartA;
    return point ? point->Position() : engine::Vec2{};
}

void BattleManager::PlayAttackAudio() {
    // With effects off no channel is started; the zero volume set by CloseAllHeroAudio silences
    // those already playing.
    if (Need<AudioManager>().GetSoundEffectInfo() == 1) {
        return;
    }
    for (const std::unique_ptr<engine::AudioChannel>& channel : _attackAudios) {
        if (!channel->IsPlaying()) {
            channel->Play();
            return;
        }
    }
}

void BattleManager::OpenAllHeroAudio() {
    for (const std::unique_ptr<engine::AudioChannel>& channel : _attackAudios) {
        channel->SetVolume(kShotVolume);
    }
}

void BattleManager::CloseAllHeroAudio() {
    for (const std::unique_ptr<engine::AudioChannel>& channel : _attackAudios) {
        channel->SetVolume(0);
    }
}

void BattleManager::GenerateHero(int index, std::int32_t level) {
    if (Hero* hero = SlotHero(index)) {
        hero->Init(level, false);
    }
}

void BattleManager::HideHero(int index) {
    if (Hero* hero = SlotHero(index)) {
        hero->Hide();
    }
}

void BattleManager::LevelUpHero(int index) {
    if (Hero* hero = SlotHero(index)) {
        hero->LevelUp();
    }
}

Hero* BattleManager::SlotHero(int index) const {
    // The negative test has to precede the cast, which would turn -1 into a huge index. An empty
    // slot is treated like an index out of range, and callers then do nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= HeroList.size() || !HeroList[index]) {
        engine::Log::Error("BattleManager: no hero slot " + std::to_string(index));
        return nullptr;
    }
    return HeroList[static_cast<std::size_t>(index)];
}

}  // namespace zeph
