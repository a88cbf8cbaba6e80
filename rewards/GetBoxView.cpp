/*
 * Offers boxes through one of two buttons and grants them by the same Take, reached directly for a
 * free offer or from the video's callback otherwise. Pack and Unpack must agree on the order of
 * the positional arguments, because entering reads them back by index. The unpacked offer lives in
 * the window's fields until Take uses it.
 */
#include "rewards/GetBoxView.h"
#include "ui/LocalizationManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "grid/PackageItemContainer.h"
#include "ui/SceneRefs.h"
#include "ui/UIGallery.h"

#include <algorithm>
#include <utility>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery =
    UIGallery::Add(GetBoxView::kName, GetBoxView::Args{.free = false, .count = 2}.Pack());

}  // namespace

void GetBoxView::Init() {
    if (FreeGetBtn) {
        FreeGetBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                Take();
            }
        });
    }
    if (AdGetBtn) {
        AdGetBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                PlayVideo(AdType::ADMoney, [this] { Take(); });
            }
        });
    }
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] {
            if (Decide()) {
                WithCloseChance([this](bool /*adPlayed*/) { CloseSelf(); });
            }
        });
    }
}

UIArgs GetBoxView::Args::Pack() const {
    return {free, count, UIArgs::Action(onTake)};
}

GetBoxView::Args GetBoxView::Args::Unpack(const UIArgs& args) {
    // The cap applies after CountArg, so a request for 250 boxes becomes 100 while 2 stays 2.
    return {args.Optional<bool>(0, false), std::min(CountArg(args, 1), kMaxBoxes),
            ActionArg(args, 2)};
}

void GetBoxView::OnEnter(const UIArgs& args) {
    BeginEntry();
    Args offer = Args::Unpack(args);
    isFree = offer.free;
    count = offer.count;
    action = std::move(offer.onTake);
    if (Count) {
        Count->text = LocalizationManager::FormatOf("box_name", {count});
    }
    SceneRefs::SetShown(FreeGetBtn, isFree);
    SceneRefs::SetShown(AdGetBtn, !isFree);
}

void GetBoxView::Take() {
    // Count and action are copied before closing, since the action runs last and may open this
    // window again with another offer.
    const int boxes = count;
    const std::function<void()> then = action;
    PackageItemContainer::Instance().AddBox(boxes);
    CloseSelf();
    ShowConfirmation(ERewardType::Box, boxes, false);
    if (then) {
        then();
    }
}

}  // namespace zeph
