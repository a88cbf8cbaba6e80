#include "battle/BattleComponentTypes.h"

#include "battle/BattleManager.h"
#include "battle/Hero.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace zeph {

void BattleComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<BattleManager>("BattleManager").Field("HeroList", &BattleManager::HeroList);
    registry.Register<Hero>("Hero")
        .Field("Animator", &Hero::Animator)
        .Field("Skeleton", &Hero::Skeleton)
        .Field("HeroImage", &Hero::HeroImage)
        .Field("CanAttack", &Hero::CanAttack);
}

}  // namespace zeph
