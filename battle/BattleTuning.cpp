/*
 * Collects the configuration values into a local copy, so a key that throws leaves the caller's
 * tuning untouched; BattleManager::Start catches the exception and keeps the battle from running.
 */
#include "battle/BattleTuning.h"

#include "config/Config.h"

namespace zeph {

BattleTuning BattleTuning::Read() {
    BattleTuning tuning;
    tuning.minScale = Config::Get<float>("minScale");
    tuning.maxScale = Config::Get<float>("maxScale");
    tuning.TotalEnemy = Config::Get<int>("TotalEnemy");
    tuning.EnemyNextTime = Config::Get<float>("EnemyNextTime");
    tuning.BossNextTime = Config::Get<float>("BossNextTime");
    tuning.enemyDelaySeconds = Config::Get<float>("enemyDelaySeconds");
    tuning.LevelRewardCoe = Config::Get<float>("LevelRewardCoe");
    tuning.LevelRewardMax = Config::Get<std::int64_t>("LevelRewardMax");
    return tuning;
}

}  // namespace zeph
