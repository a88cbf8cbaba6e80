#pragma once

#include "core/SingletonBehaviour.h"

#include <cstdint>
#include <vector>

namespace zeph {

class Hero;

// The battle half of the main screen. The merge grid tells it which hero stands in which slot:
// grid cell i and battle-field hero i are the same slot.
class BattleManager : public SingletonBehaviour<BattleManager> {
public:
    std::vector<Hero*> HeroList;  // the hero slots of the battle field, by slot index

    // Shows the hero of a slot at a level.
    void GenerateHero(int index, std::int32_t level);
    // Hides the hero of a slot.
    void HideHero(int index);
    // Raises the hero of a slot by one level.
    void LevelUpHero(int index);

private:
    // The hero of a slot; nullptr (logged) when the index names no slot.
    Hero* SlotHero(int index) const;
};

}  // namespace zeph
