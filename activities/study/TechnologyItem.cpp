/*
 * Sells one shop row for coins or for a watched video. A press enters OnClickBuy, which checks the
 * daily count and the money; OfferAward then opens the pop-up, whose grant action reaches Granted
 * to take the price, save and redraw. For a video award the ad comes before the pop-up, and its
 * callback records the view. The callbacks hold a Handle instead of a plain pointer, because the
 * row may be gone when they run.
 */
#include "activities/study/TechnologyItem.h"
#include "core/SceneContext.h"
#include "ui/TipsView.h"

#include "engine/math/SaturatingMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/PlayerData.h"
#include "player/TechonologyItemData.h"
#include "ui/AtlasManager.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// Award types the exchange offers, and the one paid by a video.
constexpr int kEnergyAward = 2;
constexpr int kBoxAward = 3;
constexpr int kVideoAward = 4;

}  // namespace

void TechnologyItem::Awake() {
    for (engine::Button* button : {BuyButton, AdBuyButton}) {
        if (button) {
            button->onClick.AddListener(this, [this] { OnClickBuy(); });
        }
    }
}

void TechnologyItem::Show() {
    if (!Bound()) {
        return;
    }
    if (Counted()) {
        ShowCount("shop_left");
    } else if (studyCount) {
        studyCount->Object().SetActive(false);
    }
    if (Name) {
        Name->text = Config.Desc;
    }
    // A type outside 1 to 4 leaves the picture as it was.
    if (awardTypeIcon && Config.AwardType >= 1 && Config.AwardType <= kVideoAward) {
        awardTypeIcon->sprite = Config.IconName;
    }
    if (Price) {
        Price->text = std::to_string(PriceCoins());
    }
    const bool video = Config.LookAdvertising == 1;
    const bool spent = Spent();
    for (engine::Button* button : {BuyButton, AdBuyButton}) {
        if (button) {
            // True when both sides agree: with video set the ad button shows and the buy button
            // hides, otherwise the reverse.
            button->Object().SetActive(video == (button == AdBuyButton));
            AtlasManager::SetGameObjectInChildGray(button->Object(), spent);
        }
    }
    if (Price) {
        Price->Object().SetActive(!video);
    }
}

void TechnologyItem::OnClickBuy() {
    const PlayerData* player = Player();
    if (!Bound() || !player || Spent()) {
        return;
    }
    // The price is tested for video rows too, since Granted charges PriceCoins whatever the award
    // type.
    if (player->Money < PriceCoins()) {
        TipsView::TipByKey("shop_fail");
        return;
    }
    if (Config.AwardType == kVideoAward) {
        const engine::Handle<TechnologyItem> self(this);
        SceneContext::Get<SDKManager>().PlayVideoAd(AdType::Technology, [self] {
            TechnologyItem* item = self.Get();
            // The entry and the count are looked up again after the video, as both may have
            // changed while it played; a row that is spent by now offers nothing.
            TechonologyItemData* entry = item ? item->Record() : nullptr;
            if (!entry || item->Spent()) {
                return;
            }
            // The view is counted and saved before the pop-up opens, so closing the pop-up without
            // taking the award still uses up one of the day's videos.
            if (item->Counted()) {
                entry->TodayCurrentStudyCount =
                    engine::SaturatingMath::Add(entry->TodayCurrentStudyCount, 1);
                SavePlayer();
            }
            item->OfferAward();
            item->Show();
        });
    } else {
        OfferAward();
    }
    Show();
}

void TechnologyItem::OfferAward() {
    if (Config.AwardType != kEnergyAward && Config.AwardType != kBoxAward &&
        Config.AwardType != kVideoAward) {
        return;
    }
    const engine::Handle<TechnologyItem> self(this);
    // The table amount is cut to a whole number first, so 2.9 offers 2.
    std::optional<RewardOffer> offer =
        MakeOffer(Config.AwardType, WholeAmount(Config.AwardCount), [self] {
            if (TechnologyItem* item = self.Get()) {
                item->Granted();
            }
        });
    if (offer) {
        offer->Show();
    }
}

void TechnologyItem::Granted() {
    PlayerData* player = Player();
    if (!player) {
        return;
    }
    player->UseMoney(PriceCoins());
    SavePlayer();
    Show();
}

bool TechnologyItem::Counted() const {
    return Config.AwardType == kVideoAward && Config.WatchCount > 0;
}

std::int64_t TechnologyItem::PriceCoins() const {
    // A table value of -20 gives 0, so Granted never passes a negative amount to UseMoney.
    return std::max<std::int64_t>(Config.PerNeedTime, 0);
}

}  // namespace zeph
