/*
 * Implements the shared life cycle of the reward pop-ups: entry, button lock, one deciding press,
 * optional ads, and closing. BeginEntry has to come first in an entry, because the delayed work
 * and ad answers started afterwards remember the entry number it sets. When they come back, most
 * of them check through a handle that the window still exists and that the number is unchanged,
 * and otherwise do nothing. Presses stay blocked after Decide until a new entry, or until a video
 * ends without success.
 */
#include "rewards/RewardWindow.h"

#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "rewards/RewardView.h"
#include "ui/AtlasManager.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zeph {

void RewardWindow::OnBack() {
    engine::Button* close = BackButton();
    // Locking hides the close button, so the visibility test also keeps the back action waiting
    // until the guard is over.
    if (close && close->Object().ActiveInHierarchy() && !_decided) {
        close->Press();
    }
}

void RewardWindow::BeginEntry() {
    ++_entry;
    _decided = false;
    _videoWaiting = false;
}

bool RewardWindow::Decide() {
    if (_decided) {
        return false;
    }
    _decided = true;
    return true;
}

std::span<const ManagerNeed> RewardWindow::NeededManagers() const {
    return SceneNeeds<UIManager, SDKManager, DataManager>::kList;
}

void RewardWindow::GuardButtons(bool feedAd) {
    const float delay = Config::Get<float>(kFeedDelayKey, kDefaultFeedDelay);
    const engine::Handle<RewardWindow> self(this);
    const int entry = _entry;
    // Compared when it runs: a guard started in entry 3 does nothing once BeginEntry has moved on
    // to 4, so it cannot release buttons the newer entry has just locked.
    auto unlock = [self, entry] {
        if (RewardWindow* window = self.Get(); window && window->_entry == entry) {
            window->SetButtonsLocked(false);
        }
    };
    SDKManager& sdk = Need<SDKManager>();
    if (feedAd && !sdk.InAudit()) {
        sdk.PlayFeedAd(
            [self] {
                if (RewardWindow* window = self.Get()) {
                    window->SetButtonsLocked(true);
                }
            },
            unlock);
        return;
    }
    SetButtonsLocked(true);
    // Only this path uses the configured delay; with a feed ad, the host decides when unlock runs.
    Invoke(unlock, delay);
}

void RewardWindow::Later(float seconds, std::function<void()> action) {
    const engine::Handle<RewardWindow> self(this);
    const int entry = _entry;
    Invoke(
        [self, entry, action = std::move(action)] {
            if (RewardWindow* window = self.Get(); window && window->_entry == entry) {
                action();
            }
        },
        seconds);
}

void RewardWindow::MaybeInterstitial() {
    if (!Utils::RandomResult(Config::Get<float>("RewardViewInteractionAdPro", 0.0f))) {
        return;
    }
    Later(Config::Get<float>("RewardViewInteractionAdDelaySeconds", 0.0f),
          [] { SceneContext::Get<SDKManager>().PlayInteractionAd(); });
}

void RewardWindow::PlayVideo(AdType type, std::function<void()> onSuccess) {
    SDKManager& sdk = Need<SDKManager>();
    const engine::Handle<RewardWindow> self(this);
    const int entry = _entry;
    // Set before the request, so that a success reported from within the call clears the flag
    // instead of being overwritten by it.
    _videoWaiting = true;
    sdk.PlayVideoAd(type, [self, entry, onSuccess = std::move(onSuccess)] {
        RewardWindow* window = self.Get();
        if (!window || window->_entry != entry) {
            return;
        }
        window->_videoWaiting = false;
        onSuccess();
    });
    if (!sdk.VideoPending()) {
        // Refused (the ad cool-down): the offer stays as it was.
        _videoWaiting = false;
        _decided = false;
    }
}

void RewardWindow::WithCloseChance(std::function<void(bool adPlayed)> then) {
    const PlayerData* player = Player();
    const HeroConfig* row = player ? TableManager::GetConfig<HeroTbl>(player->Level) : nullptr;
    // Without a loaded player or a hero row for the level there is no chance to draw, so the
    // caller continues at once without an ad.
    if (!row || !Utils::RandomResult(row->LittleRedPocketPro)) {
        then(false);
        return;
    }
    const engine::Handle<RewardWindow> self(this);
    const int entry = _entry;
    // The skip flag is ignored: a skipped ad counts as played, and the window still goes on to
    // close.
    Need<SDKManager>().PlayFullScreenAd([self, entry, then = std::move(then)](bool /*skip*/) {
        if (RewardWindow* window = self.Get(); window && window->_entry == entry) {
            then(true);
        }
    });
}

void RewardWindow::CloseSelf(std::function<void()> after) {
    UIManager& manager = Need<UIManager>();
    // When another window is on top, the request is dropped together with `after`, so its
    // follow-up never runs.
    if (manager.CurrentUI() != this) {
        return;
    }
    manager.CloseUI(std::move(after));
}

void RewardWindow::ShowConfirmation(ERewardType type, int count, bool fromAd) {
    SceneContext::Get<UIManager>().Show<RewardView>(
        {.type = type, .count = count, .fromAd = fromAd});
}

int RewardWindow::CountArg(const UIArgs& args, std::size_t index) {
    const std::int64_t count =
        args.Holds<int>(index) ? args.Get<int>(index) : args.Get<std::int64_t>(index);
    // Clamped while still 64 bits wide, since narrowing first could wrap: 3,000,000,000 becomes
    // 1,000,000,000, and -5 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, kMaxCount));
}

std::function<void()> RewardWindow::ActionArg(const UIArgs& args, std::size_t index) {
    return args.Optional<std::function<void()>>(index);
}

void RewardWindow::SetEnabled(engine::Button* button, bool enabled) {
    if (button) {
        AtlasManager::SetButtonEnable(*button, enabled);
    }
}

PlayerData* RewardWindow::Player() {
    return DataManager::LoadedPlayer();
}

void RewardWindow::SavePlayer() {
    if (!SceneContext::Get<DataManager>().SavePlayerData()) {
        engine::Log::Error("RewardWindow: the player record was not stored");
    }
}

bool RewardWindow::InAudit() {
    return SDKManager::IsAuditOn();
}

void RewardWindow::Update(float /*deltaTime*/) {
    if (!_videoWaiting) {
        return;
    }
    // A success clears the waiting flag in its own callback. If the flag is still set when nothing
    // is pending, the video brought no reward, and the player may choose again.
    if (!Need<SDKManager>().VideoPending()) {
        _videoWaiting = false;
        _decided = false;
    }
}

}  // namespace zeph
