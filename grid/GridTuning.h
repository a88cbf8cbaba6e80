#pragma once

namespace zeph {

// The grid's tuning values, read from the configuration once when the grid starts, so that a
// missing key shows at start-up rather than half-way through a merge.
struct GridTuning {
    int MaxEnergy = 0;         // energy up to which regeneration adds energy
    int MaxLevelEnergy = 0;    // energy offered for merging two top-level heroes
    int MergeEnergy = 0;       // energy offered by the free-energy roll of a merge
    int FreeEnergy = 0;        // chance of that roll, in 1/10 000 minus one
    int RewardEnergLevel = 0;  // top hero level above which a new top level offers energy
    int CreateEnergyTime = 0;  // seconds per regenerated energy point
    int GuideStopSeconds = 0;  // idle seconds before a hint shows
    int GuideMaxLevel = 0;     // hints run while the top hero level is at most this

    // Reads every value; a missing key raises ConfigKeyNotFound, a malformed one
    // ConfigFormatError.
    static GridTuning Read();
};

}  // namespace zeph
