#pragma once

#include "player/EGetMoneyType.h"
#include "rewards/RewardWindow.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// The money offer "ui_getmoney" (and, in audit mode, "ui_getAuditMoney"). Arguments:
// {int coins (a 64-bit count is taken too), EGetMoneyType type, optional onClose, optional onGet,
// optional onAdGet}, the actions being std::function<void()> (or none).
//
// The offer is plain (take the amount), doubled (a video pays twice the amount, or take the plain
// amount with the small button) or ad-only (a video pays the amount): a red bag is ad-only while
// the grid holds fewer than 3 bags, a sale is plain, and any other offer is ad-only from
// "AdGetMoneyLimit" (500) coins and doubled below. Taking adds experience (GetMoney) and the
// money, closes the offer, opens "ui_reward" and saves, then runs onGet (plain take) or onAdGet
// (video take). Closing follows the close chance and runs onClose; it pays nothing.
class GetMoneyView : public RewardWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_getmoney";
    // Name of the same window in audit mode.
    static constexpr std::string_view kAuditName = "ui_getAuditMoney";
    // The offer's arguments by name.
    struct Args {
        std::int64_t coins = 0;                    // the amount
        EGetMoneyType type = EGetMoneyType::Sell;  // the source
        std::function<void()> onClose{};           // runs after closing without taking
        std::function<void()> onGet{};             // runs after a plain take
        std::function<void()> onAdGet{};           // runs after a video take
        // The positional arguments {coins, type, onClose, onGet, onAdGet}, none for no action.
        UIArgs Pack() const;
        // The offer read from its positional arguments, the amount within 0 and kMaxCount.
        static Args Unpack(const UIArgs& args);
    };
    // Bags on the grid from which a red bag is a plain offer.
    static constexpr int kPlainBagCount = 3;

    engine::Text* MoneyCount = nullptr;        // the amount
    engine::Text* AdGetCount = nullptr;        // label of the ad-only button
    engine::Text* AdDoubleGetCount = nullptr;  // label of the doubling button
    engine::Image* MoneyIcon = nullptr;        // the source's icon
    engine::Button* CloseBtn = nullptr;        // closes without taking
    engine::Button* GetBtn = nullptr;          // takes the plain amount
    engine::Button* AdGetBtn = nullptr;        // video, then the amount
    engine::Button* AdDoubleGetBtn = nullptr;  // video, then twice the amount
    engine::Button* SmallGetBtn = nullptr;     // takes the plain amount instead of doubling

    // Wires the buttons.
    void Init() override;
    // Reads the offer, lays out its buttons and guards them.
    void OnEnter(const UIArgs& args) override;

    // The coins offered.
    int Money() const { return _money; }
    // True for an ad-only offer.
    bool AdOnly() const { return _ad; }
    // True for a doubled offer.
    bool Doubled() const { return _doubleAd; }

protected:
    void SetButtonsLocked(bool locked) override;
    engine::Button* BackButton() const override { return CloseBtn; }

private:
    // The plain take (a red bag offer may first show a full-screen ad by the close chance).
    void OnClickGet();
    // A video take of `coins`.
    void OnClickAd(AdType adType, int coins);
    // Closes without taking.
    void OnClickClose();
    // Pays `coins`, closes, confirms and saves; then runs `then`.
    void Take(int coins, bool fromAd, const std::function<void()>& then);
    // The buttons once the feed ad's first seconds are over.
    void Unlock();
    // Brings the video button of a doubled or ad-only offer to life.
    void EnableAdButton();

    int _money = 0;                             // the coins offered
    EGetMoneyType _type = EGetMoneyType::Sell;  // the source
    int _adMoneyLimit = 0;                      // from here offers are ad-only
    std::function<void()> _onClose;             // runs after closing without taking
    std::function<void()> _onGet;               // runs after a plain take
    std::function<void()> _onAdGet;             // runs after a video take
    bool _ad = false;                           // ad-only offer
    bool _doubleAd = false;                     // doubled offer
};

}  // namespace zeph
