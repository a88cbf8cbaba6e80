/*
 * Lays out a money offer as plain, doubled or ad-only and pays it. Entering decides the kind once,
 * in `_ad` and `_doubleAd`, and the layout, unlocking and click handlers all follow these two
 * flags, which are never both true. Buttons come alive in stages: the video button after its own
 * delay, the rest when the lock is lifted, or everything at once in audit mode. Plain and video
 * takes end in the same Take, which differs only by amount, ad flag and follow-up action.
 */
#include "rewards/GetMoneyView.h"
#include "ui/LocalizationManager.h"

#include "config/Config.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/PackageItemContainer.h"
#include "player/ELevelUpExpType.h"
#include "player/PlayerData.h"
#include "ui/SceneRefs.h"
#include "ui/UIGallery.h"

#include <string>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery = UIGallery::Add(
    GetMoneyView::kName, GetMoneyView::Args{.coins = 300, .type = EGetMoneyType::Task}.Pack());
[[maybe_unused]] const bool kAuditInGallery =
    UIGallery::Add(GetMoneyView::kAuditName, GetMoneyView::Args{.coins = 300}.Pack());

// Label of a video button paying `coins`.
std::string TakeLabel(std::int64_t coins) {
    // The parameter is 64-bit because the doubled amount may not fit an int.
    return "领取 " + std::to_string(coins);
}

// The icon sprite of a money source: the second part of its "redRecord_N" text.
std::string SourceSprite(EGetMoneyType type) {
    const std::string text =
        LocalizationManager::TextOf("redRecord_" + std::to_string(static_cast<int>(type)));
    // Splits at the first comma: "a,b" gives "b", and a text without a comma gives no sprite.
    const std::size_t comma = text.find(',');
    return comma == std::string::npos ? std::string() : text.substr(comma + 1);
}

}  // namespace

void GetMoneyView::Init() {
    if (GetBtn) {
        GetBtn->onClick.AddListener(this, [this] { OnClickGet(); });
    }
    if (SmallGetBtn) {
        SmallGetBtn->onClick.AddListener(this, [this] { OnClickGet(); });
    }
    if (AdGetBtn) {
        AdGetBtn->onClick.AddListener(this, [this] { OnClickAd(AdType::ADMoney, _money); });
    }
    if (AdDoubleGetBtn) {
        // `_money` is read when the button is pressed, not when it is wired, so one wiring serves
        // every later offer.
        AdDoubleGetBtn->onClick.AddListener(this,
                                            [this] { OnClickAd(AdType::DoubleMoney, _money * 2); });
    }
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] { OnClickClose(); });
    }
}

UIArgs GetMoneyView::Args::Pack() const {
    return {coins, type, UIArgs::Action(onClose), UIArgs::Action(onGet), UIArgs::Action(onAdGet)};
}

GetMoneyView::Args GetMoneyView::Args::Unpack(const UIArgs& args) {
    return {CountArg(args, 0), args.Optional<EGetMoneyType>(1, EGetMoneyType::Sell),
            ActionArg(args, 2), ActionArg(args, 3), ActionArg(args, 4)};
}

void GetMoneyView::OnEnter(const UIArgs& args) {
    BeginEntry();
    Args offer = Args::Unpack(args);
    // The cast loses nothing, as CountArg already delivers the amount as an int.
    _money = static_cast<int>(offer.coins);
    _type = offer.type;
    _onClose = std::move(offer.onClose);
    _onGet = std::move(offer.onGet);
    _onAdGet = std::move(offer.onAdGet);
    _adMoneyLimit = Config::Get<int>("AdGetMoneyLimit", 500);
    const bool audit = InAudit();
    if (MoneyCount) {
        MoneyCount->text =
            audit ? LocalizationManager::FormatOf("money_name", {_money}) : std::to_string(_money);
    }
    // The source's icon comes from the texts of the mode played: audit mode draws coins.
    if (MoneyIcon) {
        MoneyIcon->sprite = SourceSprite(_type);
    }
    // With the default limit, 500 coins of another source are ad-only, while 499 are doubled and
    // the video pays 998. A red bag with 2 bags on the grid is ad-only, with 3 it is plain.
    switch (_type) {
        case EGetMoneyType::Board:
            _ad = PackageItemContainer::Instance().GetBagCount() < kPlainBagCount;
            _doubleAd = false;
            break;
        case EGetMoneyType::Sell:
            _ad = false;
            _doubleAd = false;
            break;
        default:
            _ad = _money >= _adMoneyLimit;
            _doubleAd = !_ad;
            break;
    }
    // The close and small buttons stay hidden until Unlock(). Of the other three exactly one
    // shows, matching the kind of offer.
    SceneRefs::SetShown(CloseBtn, false);
    SceneRefs::SetShown(SmallGetBtn, false);
    SceneRefs::SetShown(GetBtn, !_ad && !_doubleAd);
    SceneRefs::SetShown(AdGetBtn, _ad);
    SceneRefs::SetShown(AdDoubleGetBtn, _doubleAd);
    // A plain offer's button is visible but dead until Unlock() enables it.
    SetEnabled(GetBtn, false);
    if (AdGetCount) {
        AdGetCount->text = TakeLabel(_money);
    }
    if (AdDoubleGetCount) {
        AdDoubleGetCount->text = TakeLabel(static_cast<std::int64_t>(_money) * 2);
    }
    // Nothing is guarded or delayed in audit mode, so the buttons must be unlocked right here.
    if (audit) {
        Unlock();
        return;
    }
    GuardButtons(true);
    // The video button has its own timer, 2.5 seconds unless configured, independent of the lock
    // that holds back the plain and close buttons.
    Later(Config::Get<float>("AdFeedAdDelaySeconds", 2.5f), [this] { EnableAdButton(); });
}

void GetMoneyView::SetButtonsLocked(bool locked) {
    if (!locked) {
        Unlock();
        return;
    }
    // Only the video buttons need disabling, because OnEnter has already hidden or disabled the
    // others.
    SetEnabled(AdGetBtn, false);
    SetEnabled(AdDoubleGetBtn, false);
}

void GetMoneyView::Unlock() {
    SceneRefs::SetShown(CloseBtn, true);
    // A doubled offer gains the small plain button and a plain one its main button. An ad-only
    // offer gets neither, which leaves the video or closing.
    if (_doubleAd) {
        SceneRefs::SetShown(SmallGetBtn, true);
    } else if (!_ad) {
        SetEnabled(GetBtn, true);
    }
    // May follow the timer's own call; enabling the button a second time changes nothing.
    EnableAdButton();
}

void GetMoneyView::EnableAdButton() {
    if (_doubleAd) {
        SetEnabled(AdDoubleGetBtn, true);
    } else if (_ad) {
        SetEnabled(AdGetBtn, true);
    }
}

void GetMoneyView::OnClickGet() {
    if (!Decide()) {
        return;
    }
    // Only a plain red bag goes on to the close chance below, where the confirmation is told
    // whether an ad really played. Other plain takes pay at once.
    if (_type != EGetMoneyType::Board || _ad) {
        Take(_money, false, _onGet);
        return;
    }
    WithCloseChance([this](bool adPlayed) { Take(_money, adPlayed, _onGet); });
}

void GetMoneyView::OnClickAd(AdType adType, int coins) {
    if (!Decide()) {
        return;
    }
    PlayVideo(adType, [this, coins] { Take(coins, true, _onAdGet); });
}

void GetMoneyView::OnClickClose() {
    if (!Decide()) {
        return;
    }
    WithCloseChance([this](bool /*adPlayed*/) { CloseSelf(_onClose); });
}

void GetMoneyView::Take(int coins, bool fromAd, const std::function<void()>& then) {
    // `then` refers to a field of this window, so it is copied before closing: an offer opened
    // meanwhile would replace the action under the reference.
    const std::function<void()> action = then;
    if (PlayerData* player = Player()) {
        player->AddExp(ELevelUpExpType::GetMoney);
        player->AddMoney(coins, _type);
    }
    CloseSelf();
    ShowConfirmation(ERewardType::Money, coins, fromAd);
    // Saving before the action runs means the experience and money are stored whatever the action
    // does next.
    SavePlayer();
    if (action) {
        action();
    }
}

}  // namespace zeph
