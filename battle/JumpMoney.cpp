/*
 * Shows a gained amount while its animation plays; Init starts the rise, Update watches for its
 * end, and Finish makes any payment due.
 */
#include "battle/JumpMoney.h"

#include "battle/BattleRecord.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "ui/LocalizationManager.h"

namespace zeph {

std::span<const ManagerNeed> JumpMoney::NeededManagers() const {
    return SceneNeeds<LocalizationManager>::kList;
}

void JumpMoney::Init(std::int64_t add, EGetMoneyType type, bool addMoney) {
    // The unfinished rise must settle before its amount, type and pay flag are overwritten.
    if (_playing) {
        Finish();
    }
    if (!_isSet && SDKManager::IsAuditOn() && Pic) {
        Pic->sprite = kAuditIcon;
        Pic->SetNativeSize();
        _isSet = true;
    }
    _add = add;
    _type = type;
    _addMoney = addMoney;
    if (AddValue) {
        AddValue->text = Need<LocalizationManager>().GetStringFormat("addValue", {add});
    }
    Object().SetActive(true);
    if (JumpAnimator) {
        JumpAnimator->Play(kJumpState);
    }
    _playing = true;
}

void JumpMoney::Update(float /*deltaTime*/) {
    // Without an animator the rise ends at the next Update, so a flagged amount is still paid.
    if (_playing && (!JumpAnimator || JumpAnimator->NormalizedTime() > 1)) {
        Finish();
    }
}

void JumpMoney::Finish() {
    if (_addMoney) {
        // Cleared before paying, so running Finish again cannot pay the amount twice.
        _addMoney = false;
        BattleRecord::PayMoney(_add, _type);
    }
    _playing = false;
    Object().SetActive(false);
}

}  // namespace zeph
