#include "battle/BattleManager.h"

#include "battle/Hero.h"
#include "engine/log/Log.h"

#include <string>

namespace zeph {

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
    if (index < 0 || static_cast<std::size_t>(index) >= HeroList.size() || !HeroList[index]) {
        engine::Log::Error("BattleManager: no hero slot " + std::to_string(index));
        return nullptr;
    }
    return HeroList[static_cast<std::size_t>(index)];
}

}  // namespace zeph
