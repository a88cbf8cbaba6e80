#pragma once

namespace zeph {

class PlayerData;
struct GridTuning;

// The grid's two clocks: the money-bag timer that drops a red bag into the first empty cell now
// and then, and the energy regeneration. Both live in memory and start again at every launch.
class GridTimers {
public:
    // Draws the first money-bag period and takes the energy settings.
    void Init(const GridTuning& tuning);
    // Advances the money-bag timer unless `held` (tutorial or audit mode); when the period has
    // passed, a bag goes into the first empty cell, the grid is saved and a new period drawn.
    void UpdateMoneyItem(float deltaTime, bool held);
    // Advances the energy regeneration: one point per period while below the cap; no save.
    void UpdateCreateEnergy(float deltaTime, PlayerData& player);

    // A money-bag period: a whole number of seconds from "PackageMoneyTimeMin" up to but not
    // including "PackageMoneyTimeMax".
    static int GetMoneyItemTime();
    // The current money-bag period in seconds.
    float MoneyItemMaxTime() const { return _moneyItemMaxTime; }

private:
    float _moneyItemTime = 0;        // seconds towards the next red bag
    float _moneyItemMaxTime = 0;     // the current money-bag period
    float _createEnergyTime = 0;     // seconds towards the next energy point
    float _createEnergyMaxTime = 0;  // seconds per energy point
    int _maxEnergy = 0;              // energy cap of regeneration
};

}  // namespace zeph
