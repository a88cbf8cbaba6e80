/*
 * Fills the confirmation pop-up from its positional arguments and closes it on either button.
 * OnEnter starts a new entry, stores the unpacked arguments in the fields, draws them and locks
 * the buttons; OnClickClose later reads the same fields to decide whether money effects follow.
 * Args packs and unpacks in one fixed order, so the two must change together.
 */
#include "rewards/RewardView.h"
#include "ui/LocalizationManager.h"

#include "battle/IScreenEffects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RewardKinds.h"
#include "ui/SceneRefs.h"
#include "ui/UIGallery.h"

#include <string>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery = UIGallery::Add(
    RewardView::kName,
    RewardView::Args{.type = ERewardType::Money, .count = 300, .fromAd = true}.Pack());

}  // namespace

void RewardView::Init() {
    for (engine::Button* button : {CloseBtn, SureButton}) {
        if (button) {
            button->onClick.AddListener(this, [this] { OnClickClose(); });
        }
    }
}

UIArgs RewardView::Args::Pack() const {
    return {type, count, fromAd};
}

RewardView::Args RewardView::Args::Unpack(const UIArgs& args) {
    // A missing type becomes -1, outside the enumeration, so Look gives nullopt and OnEnter clears
    // the description and hides the icon.
    return {args.Get<ERewardType>(0, static_cast<ERewardType>(-1)), CountArg(args, 1),
            args.Optional<bool>(2, false)};
}

void RewardView::OnEnter(const UIArgs& args) {
    BeginEntry();
    const Args shown = Args::Unpack(args);
    type = shown.type;
    num = shown.count;
    ad = shown.fromAd;
    const std::optional<RewardLook> look = RewardKinds::Look(type, InAudit());
    if (look && Num) {
        Num->text = std::to_string(num);
    }
    if (Des) {
        Des->text = look ? LocalizationManager::TextOf(look->descriptionKey) : std::string();
    }
    if (ItemIcon) {
        ItemIcon->Object().SetActive(look.has_value());
        if (look) {
            ItemIcon->sprite = std::string(look->sprite);
            ItemIcon->SetNativeSize();
        }
    }
    GuardButtons(true);
    if (!ad) {
        MaybeInterstitial();
    }
}

void RewardView::SetButtonsLocked(bool locked) {
    SetEnabled(SureButton, !locked);
    SceneRefs::SetShown(CloseBtn, !locked);
}

void RewardView::OnClickClose() {
    if (!Decide()) {
        return;
    }
    const bool money = type == ERewardType::Money;
    // Copied out because the action runs during closing; it then depends on neither the window nor
    // its fields.
    const int count = num;
    CloseSelf([money, count] {
        IScreenEffects* effects = IScreenEffects::Current();
        if (!money || !effects) {
            return;
        }
        effects->ShowFlyRed();
        // The reward was granted before this window opened, so passing false keeps the amount from
        // being paid twice.
        effects->ShowJumpMoney(count, EGetMoneyType::Board, false);
    });
}

}  // namespace zeph
