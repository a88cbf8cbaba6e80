/*
 * Collects the grid's settings into one value, all or nothing: an exception from any key leaves
 * the caller without a tuning, and PackageGrid then never becomes ready.
 */
#include "grid/GridTuning.h"

#include "config/Config.h"

namespace zeph {

GridTuning GridTuning::Read() {
    GridTuning tuning;
    tuning.MaxEnergy = Config::Get<int>("MaxEnergy");
    tuning.MaxLevelEnergy = Config::Get<int>("MaxLevelEnergy");
    tuning.MergeEnergy = Config::Get<int>("MergeEnergy");
    tuning.FreeEnergy = Config::Get<int>("FreeEnergy");
    tuning.RewardEnergLevel = Config::Get<int>("RewardEnergLevel");
    tuning.CreateEnergyTime = Config::Get<int>("CreateEnergyTime");
    tuning.GuideStopSeconds = Config::Get<int>("GuideStopSeconds");
    tuning.GuideMaxLevel = Config::Get<int>("GuideMaxLevel");
    return tuning;
}

}  // namespace zeph
