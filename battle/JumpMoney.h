#pragma once

#include "core/ISceneUser.h"
#include "engine/scene/Component.h"
#include "player/EGetMoneyType.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// The rising amount shown on the main screen when money is gained ("+5" floating up by the
// money counter). With its pay flag set it adds the amount to the player's money when the rise
// ends; a rise cut short by the next one pays at once.
class JumpMoney : public engine::Component, public ISceneUser {
public:
    // The managers it uses: texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Animator state of the rise.
    static constexpr std::string_view kJumpState = "fx_ui_ty_9p";
    // Icon shown in audit mode instead of the coin.
    static constexpr std::string_view kAuditIcon = "ui_icon_hua_1";

    engine::Animator* JumpAnimator = nullptr;  // plays the rise
    engine::Text* AddValue = nullptr;          // the amount
    engine::Image* Pic = nullptr;              // the coin beside it

    // Shows `add` rising; `addMoney` pays it (as a gain of `type`) when the rise ends.
    void Init(std::int64_t add, EGetMoneyType type, bool addMoney);
    // True while a rise is shown.
    bool Playing() const { return _playing; }

protected:
    // Ends the rise once its animation has run out.
    void Update(float deltaTime) override;

private:
    // Pays the amount when flagged, hides the object and stops playing.
    void Finish();

    std::int64_t _add = 0;                       // the amount shown
    EGetMoneyType _type = EGetMoneyType::Enemy;  // its source
    bool _addMoney = false;                      // pay it when the rise ends
    bool _playing = false;                       // a rise is shown
    bool _isSet = false;                         // the audit-mode icon was applied
};

}  // namespace zeph
