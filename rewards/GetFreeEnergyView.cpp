/*
 * Serves one energy offer under two window names, with a free and a video path that meet in Take.
 * Entering unpacks the arguments into the fields, picks the text and the one button that fits,
 * then guards the buttons; taking or closing later reads those fields. Take runs the taking
 * action, while the on-close action is handed to CloseSelf only by the close button's handler.
 */
#include "rewards/GetFreeEnergyView.h"
#include "ui/LocalizationManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ETaskType.h"
#include "player/PlayerData.h"
#include "ui/SceneRefs.h"
#include "ui/UIGallery.h"

#include <string>
#include <utility>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery = UIGallery::Add(
    GetFreeEnergyView::kName, GetFreeEnergyView::Args{.free = true, .count = 5}.Pack());
[[maybe_unused]] const bool kOutOfEnergyInGallery =
    UIGallery::Add(GetFreeEnergyView::kOutOfEnergyName,
                   GetFreeEnergyView::Args{.free = false, .count = 40}.Pack());

}  // namespace

void GetFreeEnergyView::Init() {
    if (FreeSureBtn) {
        FreeSureBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                Take();
            }
        });
    }
    if (SureBtn) {
        SureBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                PlayVideo(AdType::FreeEnergy, [this] {
                    // The task is counted before Take(), so that the save in there stores the task
                    // progress together with the energy.
                    if (PlayerData* player = Player()) {
                        player->AddTaskCount(ETaskType::EnergyByAd, 1);
                    }
                    Take();
                });
            }
        });
    }
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                WithCloseChance([this](bool /*adPlayed*/) { CloseSelf(onClose); });
            }
        });
    }
}

UIArgs GetFreeEnergyView::Args::Pack() const {
    return {free, count, UIArgs::Action(onTake), UIArgs::Action(onClose)};
}

GetFreeEnergyView::Args GetFreeEnergyView::Args::Unpack(const UIArgs& args) {
    return {args.Optional<bool>(0, false), CountArg(args, 1), ActionArg(args, 2),
            ActionArg(args, 3)};
}

void GetFreeEnergyView::OnEnter(const UIArgs& args) {
    BeginEntry();
    Args offer = Args::Unpack(args);
    isFree = offer.free;
    energyCount = offer.count;
    action = std::move(offer.onTake);
    onClose = std::move(offer.onClose);
    if (Des) {
        Des->text = LocalizationManager::TextOf(Description());
    }
    if (Count) {
        Count->text = std::to_string(energyCount);
    }
    SceneRefs::SetShown(FreeSureBtn, isFree);
    SceneRefs::SetShown(SureBtn, !isFree);
    GuardButtons(true);
    // A video offer skips the interstitial; taking it already costs a video.
    if (isFree) {
        MaybeInterstitial();
    }
}

std::string_view GetFreeEnergyView::Description() const {
    if (isFree) {
        return "message_des_energy";
    }
    // The video offer says energy is short only when it is (a prize of the lucky draw is
    // offered whatever the player's energy).
    const PlayerData* player = Player();
    // No energy, or no player record, gives the out-of-energy text: 0 picks "getfree_energy", 3
    // picks "getvideo_energy".
    return player && player->Energy > 0 ? "getvideo_energy" : "getfree_energy";
}

void GetFreeEnergyView::SetButtonsLocked(bool locked) {
    // Both take buttons are switched although one of them is hidden, so this works for either kind
    // of offer.
    SetEnabled(SureBtn, !locked);
    SetEnabled(FreeSureBtn, !locked);
    SceneRefs::SetShown(CloseBtn, !locked);
}

void GetFreeEnergyView::Take() {
    // Copied first because `action` is a field that reopening the window overwrites; `then` still
    // holds this offer's action at the end.
    const int energy = energyCount;
    const std::function<void()> then = action;
    if (PlayerData* player = Player()) {
        player->AddEnergy(energy);
    }
    SavePlayer();
    CloseSelf();
    ShowConfirmation(ERewardType::Energy, energy, false);
    if (then) {
        then();
    }
}

}  // namespace zeph
