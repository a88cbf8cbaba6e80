#include "battle/Hero.h"

#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/AtlasManager.h"

#include <string>

namespace zeph {

void Hero::Start() {
    if (CanAttack && Animator) {
        Animator->Play(kStandState);
    }
}

void Hero::Init(std::int32_t level, bool big) {
    _big = big;
    SetUpLevel(level);
    _state = HeroState::Idle;
    Object().SetActive(true);
}

void Hero::Hide() {
    _state = HeroState::Hide;
    Object().SetActive(false);
}

void Hero::LevelUp() {
    SetUpLevel(_level + 1);
}

bool Hero::ShowsSkeleton() const {
    return Skeleton && Skeleton->Object().ActiveSelf();
}

void Hero::SetUpLevel(std::int32_t level) {
    _level = level;
    _heroConfig = TableManager::GetConfig<HeroTbl>(level);
    if (!_heroConfig) {
        engine::Log::Error("Hero: no hero row for level " + std::to_string(level) +
                           "; the look stays as it was");
        return;
    }
    _attackTime = _heroConfig->AttackSpeed;
    ShowLook(*_heroConfig);
}

void Hero::ShowLook(const HeroConfig& config) {
    const std::string dataName = config.ImageName + std::string(skeleName);
    const std::string path = std::string(kSkeletonFolder) + config.ImageName + "/" + dataName;
    bool skeleton = Skeleton && Skeleton->DataName() == dataName;
    if (!skeleton && Skeleton && engine::SkeletonData::Exists(path)) {
        skeleton = Skeleton->Load(path);
    }
    if (Skeleton) {
        Skeleton->Object().SetActive(skeleton);
    }
    if (!HeroImage) {
        return;
    }
    HeroImage->Object().SetActive(!skeleton);
    if (!skeleton) {
        const AtlasManager* atlas = AtlasManager::Instance();
        const engine::Sprite* sprite = atlas ? atlas->GetRoleSprite(config.ImageName) : nullptr;
        HeroImage->sprite = sprite ? config.ImageName : std::string();
    }
}

}  // namespace zeph
