/*
 * Pays out the player's queue of pending boss amounts one entry at a time. Entering only displays
 * the front entry and Take removes it after the video; the window keeps no copy, so the queue in
 * the player record is what links the two. Each step looks the record up again and copes with a
 * missing record or an empty queue.
 */
#include "rewards/BossGetMoneyView.h"

#include "core/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/SceneRefs.h"
#include "ui/UIGallery.h"

#include <string>

namespace zeph {

namespace {

// The sample has one pending boss red pocket, as after a won boss level.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(BossGetMoneyView::kName, {}, [] {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (data.Store() && data.Player().BossRedPocketList.empty()) {
        data.Player().BossRedPocketList.push_back(288);
    }
});

}  // namespace

void BossGetMoneyView::Init() {
    if (GetMoneyButton) {
        GetMoneyButton->onClick.AddListener(this, [this] { OnClickGet(); });
    }
    if (CloseButton) {
        CloseButton->onClick.AddListener(this, [this] {
            if (Decide()) {
                WithCloseChance([this](bool /*adPlayed*/) { CloseSelf(); });
            }
        });
    }
}

void BossGetMoneyView::OnEnter(const UIArgs& /*args*/) {
    BeginEntry();
    const PlayerData* player = Player();
    if (Count) {
        Count->text = player && !player->BossRedPocketList.empty()
                          ? std::to_string(player->BossRedPocketList.front())
                          : std::string();
    }
    // Audit mode plays no feed advertisement, so there is nothing to wait for before the way out.
    SceneRefs::SetShown(CloseButton, InAudit());
    if (InAudit()) {
        return;
    }
    Need<SDKManager>().PlayFeedAd();
    Later(kCloseDelay, [this] { SceneRefs::SetShown(CloseButton, true); });
}

void BossGetMoneyView::OnClickGet() {
    const PlayerData* player = Player();
    // Decide() comes last, so a press with nothing pending never reaches it.
    if (!player || player->BossRedPocketList.empty() || !Decide()) {
        return;
    }
    PlayVideo(AdType::Boss, [this] { Take(); });
}

void BossGetMoneyView::Take() {
    PlayerData* player = Player();
    // Checked again because the video ran in between and the queue may have changed since the
    // press.
    if (!player || player->BossRedPocketList.empty()) {
        return;
    }
    // Read before the erase, which moves the next entry to the front: {288, 100} pays 288 and
    // leaves {100}.
    const int coins = player->BossRedPocketList.front();
    player->BossRedPocketList.erase(player->BossRedPocketList.begin());
    player->AddMoney(coins, EGetMoneyType::MapUp);
    SavePlayer();
    // The money is already saved here, so an ad shown by the close chance cannot hold it back.
    WithCloseChance([this, coins](bool /*adPlayed*/) {
        CloseSelf();
        ShowConfirmation(ERewardType::Money, coins, false);
    });
}

}  // namespace zeph
