#pragma once

#include <functional>
#include <string>

namespace zeph {

// What the window manager and the shared UI services need of the host application: the audit
// flag, button reports and the feed and banner advertisements. The host bridge implements it and
// installs itself in ServiceSlot<IUIHost>.
class IUIHost {
public:
    virtual ~IUIHost() = default;
    // True while the game runs in store-review (audit) mode.
    virtual bool InAudit() const = 0;
    // Reports a button press of a window ("uiEvent").
    virtual void UIEvent(const std::string& view, const std::string& button) = 0;
    // Shows a feed advertisement: onShown runs when it appears, onClosed when it goes.
    virtual void PlayFeedAd(std::function<void()> onShown, std::function<void()> onClosed) = 0;
    // Closes the feed advertisement, if one is shown.
    virtual void CloseFeedAd() = 0;
    // Shows the banner advertisement.
    virtual void PlayBannerAd() = 0;
    // Closes the banner advertisement, if one is shown.
    virtual void CloseBannerAd() = 0;
};

}  // namespace zeph
