#pragma once

#include "host/AdType.h"
#include "player/ERewardType.h"
#include "ui/UIBase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace zeph {

class PlayerData;

// Base of the reward pop-ups. It carries what every offer shares:
// - the button guard: on entering, the take buttons are disabled and grey and the close button
//   hidden while the feed ad's first seconds run ("FeedAdDelaySeconds"), then handed back;
// - one decisive press per entry: the first take, ad take or close makes the window ignore every
//   further press until it is entered again, so a second press during a slow video or a
//   full-screen ad cannot pay twice; a refused or failed video hands the presses back;
// - the close chance: closing may first play a full-screen ad (the player's hero row's
//   `LittleRedPocketPro` percent), and the window closes when the ad reports back;
// - closing itself only while it is the window shown, so a late answer never closes the window
//   that followed.
class RewardWindow : public UIBase {
public:
    // Largest count an offer takes, so that twice it still fits a 32-bit count.
    static constexpr int kMaxCount = 1'000'000'000;
    // Tuning key of the seconds the buttons stay locked on entering.
    static constexpr std::string_view kFeedDelayKey = "FeedAdDelaySeconds";
    // Seconds the buttons stay locked when the key is not set.
    static constexpr float kDefaultFeedDelay = 2.5f;

    // True once a decisive press was taken in this entry.
    bool Decided() const { return _decided; }
    // The back action: pressing the close button, when it is shown and presses are taken.
    void OnBack() override;

    // The managers the pop-ups use: the window manager, the host bridge and the records.
    std::span<const ManagerNeed> NeededManagers() const override;

protected:
    // Starts an entry: presses are taken again and earlier delayed hand-backs are void.
    void BeginEntry();
    // The first decisive press of the entry: true, and further presses are ignored; false when
    // a press was already taken.
    bool Decide();
    // Locks the buttons now and hands them back after the feed-ad delay: with a feed ad from the
    // host when `feedAd` is true (outside audit mode), else on a timer alone.
    void GuardButtons(bool feedAd);
    // Disables and greys the take buttons and hides the close button, or undoes it.
    virtual void SetButtonsLocked(bool locked) = 0;
    // The close button (for the back action), or nullptr.
    virtual engine::Button* BackButton() const = 0;
    // Runs `action` after `seconds` unless the window was entered again meanwhile.
    void Later(float seconds, std::function<void()> action);
    // With the chance "RewardViewInteractionAdPro" (0 to 1), plays an interstitial
    // "RewardViewInteractionAdDelaySeconds" later.
    void MaybeInterstitial();
    // Plays a rewarded video; `onSuccess` runs when it succeeded and this is still the entry that
    // asked. A refused or failed video hands the presses back and changes nothing.
    void PlayVideo(AdType type, std::function<void()> onSuccess);
    // Draws the close chance: on a hit a full-screen ad plays and `then(true)` runs when it
    // reports back; otherwise `then(false)` runs now.
    void WithCloseChance(std::function<void(bool adPlayed)> then);
    // Closes this window when it is the one shown; `after` runs as the window manager's close
    // action (after hiding, before the previous window returns).
    void CloseSelf(std::function<void()> after = {});
    // Opens the confirmation "ui_reward" with (type, count, fromAd).
    static void ShowConfirmation(ERewardType type, int count, bool fromAd);

    // A count argument given as a 32- or 64-bit integer, kept within 0 and kMaxCount; 0 when it
    // is missing or of another type.
    static int CountArg(const UIArgs& args, std::size_t index);
    // An action argument; empty when it is missing, none or of another type.
    static std::function<void()> ActionArg(const UIArgs& args, std::size_t index);

    // Disables and greys a button, or undoes it (nothing for nullptr).
    static void SetEnabled(engine::Button* button, bool enabled);

    // The loaded player record, or nullptr.
    static PlayerData* Player();
    // Stores the player record (logged when it cannot).
    static void SavePlayer();
    // True in audit mode.
    static bool InAudit();

    // Hands the presses back when the video asked for ended without success.
    void Update(float deltaTime) override;

private:
    int _entry = 0;              // counts entries; delayed work of an older entry is void
    bool _decided = false;       // a decisive press was taken in this entry
    bool _videoWaiting = false;  // a rewarded video asked for by this window has not answered
};

}  // namespace zeph
