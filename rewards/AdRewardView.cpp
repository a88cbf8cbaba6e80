/*
 * Turns the arguments of an ad-only offer into a payout: entering stores the type and count in the
 * window, the video button starts a video, and the video's callback hands over to Take. Both
 * button handlers act only when Decide() agrees. A control that is null is skipped, and
 * GuardButtons runs last on entry, once the offer is laid out.
 */
#include "rewards/AdRewardView.h"
#include "ui/LocalizationManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerData.h"
#include "ui/SceneRefs.h"
#include "ui/UIGallery.h"

#include <string>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery =
    UIGallery::Add(AdRewardView::kName, AdRewardView::Args{.count = 20}.Pack());

}  // namespace

void AdRewardView::Init() {
    if (AdSureButton) {
        AdSureButton->onClick.AddListener(this, [this] {
            if (Decide()) {
                PlayVideo(AdType::ADReward, [this] { Take(); });
            }
        });
    }
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                CloseSelf();
            }
        });
    }
}

void AdRewardView::OnEnter(const UIArgs& args) {
    BeginEntry();
    const Args offer = Args::Unpack(args);
    type = offer.type;
    num = offer.count;
    const bool energy = type == ERewardType::Energy;
    if (Num && energy) {
        Num->text = std::to_string(num);
    }
    if (Des) {
        Des->text = energy ? LocalizationManager::TextOf("message_des_energy") : std::string();
    }
    if (ItemIcon) {
        ItemIcon->Object().SetActive(energy);
        ItemIcon->sprite = energy ? std::string(kEnergySprite) : std::string();
    }
    GuardButtons(true);
}

void AdRewardView::SetButtonsLocked(bool locked) {
    SetEnabled(AdSureButton, !locked);
    SceneRefs::SetShown(CloseBtn, !locked);
}

void AdRewardView::Take() {
    // Copied before CloseSelf(), so the confirmation names what was granted whatever happens to
    // the fields while closing.
    const ERewardType reward = type;
    const int count = num;
    // Arguments without a type unpack to -1, which fails this test, so nothing is added or saved.
    if (PlayerData* player = Player(); player && reward == ERewardType::Energy) {
        player->AddEnergy(count);
        SavePlayer();
    }
    CloseSelf();
    ShowConfirmation(reward, count, true);
}

}  // namespace zeph
