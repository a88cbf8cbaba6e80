#pragma once

#include "config/RecordIndex.h"
#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// One hero level (merge tier): its looks, combat figures and the chances and amounts of the
// rewards and advertisements around buying and merging it.
struct HeroConfig {
    int32_t Level{};                 // hero level, the key of the table
    std::string Name{};              // display name
    std::string ImageName{};         // picture and animation name
    std::string HurtInformation{};   // damage description shown in the handbook
    std::string CriticalStrike{};    // critical-hit description shown in the handbook
    int64_t Attack{};                // damage per second
    float AttackRange{};             // attack reach
    float AttackSpeed{};             // seconds between shots (a shot deals AttackSpeed x Attack)
    int32_t Critical{};              // critical-hit value used by the damage computation
    std::string BulletType{};        // projectile kind
    float BulletSpeed{};             // projectile speed
    std::string AttackVoice{};       // sound played on attack
    int32_t BuyFSAdRate{};           // percent chance of a full-screen ad after a purchase
    int32_t MergeFSAdPro{};          // percent chance of a full-screen ad after a merge
    int32_t MergeRedPocketPro{};     // percent chance that a merge yields a red pocket
    int32_t LittleRedPocketPro{};    // percent chance of a full-screen ad on closing a small reward
    int32_t MergeRedPocketMin{};     // lowest merge red pocket amount (coins, included)
    int32_t MergeRedPocketMax{};     // highest merge red pocket amount (coins, included)
    int32_t BuyLevelMin{};           // lowest level of the hero offered for purchase (included)
    int32_t BuyLevelMax{};           // highest level of the hero offered for purchase (included)
    int32_t MergeFlyRedPocketMin{};  // lowest flying red pocket amount on merges (coins)
    int32_t MergeFlyRedPocketMax{};  // highest flying red pocket amount on merges (coins)

    ZEPH_RECORD(HeroConfig, Level, Name, ImageName, HurtInformation, CriticalStrike, Attack,
                AttackRange, AttackSpeed, Critical, BulletType, BulletSpeed, AttackVoice,
                BuyFSAdRate, MergeFSAdPro, MergeRedPocketPro, LittleRedPocketPro, MergeRedPocketMin,
                MergeRedPocketMax, BuyLevelMin, BuyLevelMax, MergeFlyRedPocketMin,
                MergeFlyRedPocketMax)
};

// The hero table, one record per hero level.
class HeroTbl : public TableClass<HeroConfig> {
public:
    ZEPH_TABLE_NAMES(HeroTbl, HeroConfig)
    using TableClass<HeroConfig>::GetConfig;

    // The first record whose Level equals `id`, or nullptr.
    const HeroConfig* GetConfig(int id) const override;

protected:
    // Indexes the records by Level.
    void ListRead() override;

private:
    RecordIndex<HeroConfig, int32_t> _byLevel{&HeroConfig::Level};  // records by Level
};

}  // namespace zeph
