/*
 * Adds frame time to two independent counters, each compared with its own period. A counter
 * restarts from zero when it fires, so time beyond the period is dropped and one long frame fires
 * it once at most.
 */
#include "grid/GridTimers.h"

#include "config/Config.h"
#include "engine/random/Random.h"
#include "grid/GridTuning.h"
#include "grid/PackageItemContainer.h"
#include "player/PlayerData.h"

namespace zeph {

void GridTimers::Init(const GridTuning& tuning) {
    _moneyItemTime = 0;
    _moneyItemMaxTime = static_cast<float>(GetMoneyItemTime());
    _createEnergyTime = 0;
    _createEnergyMaxTime = static_cast<float>(tuning.CreateEnergyTime);
    _maxEnergy = tuning.MaxEnergy;
}

int GridTimers::GetMoneyItemTime() {
    // Bounds of 30 and 60 give 30 to 59.
    return engine::Random::RangeExclusive(Config::Get<int>("PackageMoneyTimeMin"),
                                          Config::Get<int>("PackageMoneyTimeMax"));
}

void GridTimers::UpdateMoneyItem(float deltaTime, bool held) {
    // Holding pauses the timer; the time gathered so far is kept.
    if (held) {
        return;
    }
    _moneyItemTime += deltaTime;
    if (_moneyItemTime <= _moneyItemMaxTime) {
        return;
    }
    PackageItemContainer& container = PackageItemContainer::Instance();
    container.AddMoneyItem();
    _moneyItemMaxTime = static_cast<float>(GetMoneyItemTime());
    container.RefreshPackageDic();
    _moneyItemTime = 0;
}

void GridTimers::UpdateCreateEnergy(float deltaTime, PlayerData& player) {
    _createEnergyTime += deltaTime;
    if (_createEnergyTime < _createEnergyMaxTime) {
        return;
    }
    // At the cap the period still restarts, so full energy saves up no points for later.
    if (player.Energy < _maxEnergy) {
        player.AddEnergy(1);
    }
    _createEnergyTime = 0;
}

}  // namespace zeph
