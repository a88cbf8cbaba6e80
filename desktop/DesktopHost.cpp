#include "desktop/DesktopHost.h"

#include "engine/host/HostBridge.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

#include <type_traits>
#include <utility>

namespace zeph {

namespace {

// The variant index of a host value kind.
template <class T, std::size_t I = 0>
constexpr std::size_t KindOf() {
    if constexpr (std::is_same_v<T, std::variant_alternative_t<I, engine::HostValue>>) {
        return I;
    } else {
        return KindOf<T, I + 1>();
    }
}

constexpr std::size_t kInt = KindOf<std::int32_t>();
constexpr std::size_t kFloat = KindOf<float>();
constexpr std::size_t kText = KindOf<std::string>();

const engine::HostValue kNothing{};

// The look of each advertisement.
AdOverlayStyle StyleOf(DesktopHost::Ad ad, float videoSeconds) {
    AdOverlayStyle style;
    switch (ad) {
        case DesktopHost::Ad::RewardVideo:
            style.name = "HostAd_RewardVideo";
            style.seconds = videoSeconds;
            style.closeLabel = "关闭";
            break;
        case DesktopHost::Ad::FullScreen:
            style.name = "HostAd_FullScreen";
            style.seconds = videoSeconds;
            style.closeLabel = "跳过";
            break;
        case DesktopHost::Ad::Interstitial:
            style.name = "HostAd_Interstitial";
            style.closeLabel = "关闭";
            break;
        case DesktopHost::Ad::Feed:
            style.name = "HostAd_Feed";
            style.fullScreen = false;
            style.title = "广告 · 信息流";
            style.size = {680, 300};
            style.position = {0, 290};
            style.backdrop = {0.16f, 0.18f, 0.26f, 0.95f};
            break;
        case DesktopHost::Ad::Banner:
            style.name = "HostAd_Banner";
            style.fullScreen = false;
            style.title = "广告 · 横幅";
            style.size = {720, 120};
            style.position = {0, 60};
            style.backdrop = {0.16f, 0.18f, 0.26f, 0.95f};
            break;
    }
    return style;
}

}  // namespace

DesktopHost::DesktopHost(engine::Game& game, DesktopHostSettings settings,
                         std::filesystem::path analyticsFile)
    : _game(game),
      _settings(std::move(settings)),
      _analytics(std::move(analyticsFile)),
      _draws(engine::Random::SecureUInt32()) {
    AddMethods();
}

DesktopHost::~DesktopHost() {
    Uninstall();
    for (engine::Handle<AdOverlay>& overlay : _overlays) {
        if (overlay) {
            overlay->Dismiss();
        }
    }
}

void DesktopHost::Install() {
    engine::HostBridge::Shared().SetActivity(this);
    engine::HostBridge::Shared().Attach(_game);
    _installed = true;
}

void DesktopHost::Uninstall() {
    if (!_installed) {
        return;
    }
    engine::HostBridge& bridge = engine::HostBridge::Shared();
    if (bridge.Activity() == this) {
        bridge.SetActivity(nullptr);
    }
    engine::HostBridge::Detach(_game);
    bridge.Clear();
    _installed = false;
}

AdOverlay* DesktopHost::Showing(Ad ad) const {
    AdOverlay* overlay = _overlays[static_cast<std::size_t>(ad)].Get();
    return overlay && !overlay->Ended() ? overlay : nullptr;
}

std::optional<engine::HostValue> DesktopHost::Invoke(std::string_view method,
                                                     const engine::HostArgs& args) {
    const auto found = _methods.find(method);
    if (found == _methods.end() || found->second.kinds.size() != args.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].index() != found->second.kinds[i]) {
            return std::nullopt;
        }
    }
    return found->second.run(args);
}

void DesktopHost::AddMethods() {
    const DesktopHostSettings& s = _settings;
    _methods["checkAudit"] = {{}, [&s](const auto&) { return s.switches.checkAudit; }};
    _methods["checkUpdate"] = {{}, [&s](const auto&) { return s.switches.checkUpdate; }};
    _methods["checkID"] = {{}, [&s](const auto&) { return s.switches.checkID; }};
    _methods["auditTime"] = {{}, [&s](const auto&) { return s.auditTime; }};
    _methods["getVersionURL"] = {{}, [&s](const auto&) { return s.versionUrl; }};
    _methods["getVersion"] = {{}, [&s](const auto&) { return s.appVersion; }};
    _methods["getGameId"] = {{}, [&s](const auto&) { return s.gameId; }};
    _methods["getAppID"] = {{}, [&s](const auto&) { return s.appId; }};
    _methods["getSubAppID"] = {{}, [&s](const auto&) { return s.subAppId; }};
    _methods["isWAppInstalled"] = {{}, [&s](const auto&) { return s.wechat.IsSet(); }};
    _methods["getAs"] = {{}, [&s](const auto&) { return s.as; }};

    _methods["playVideoAd"] = {{kInt}, [this](const engine::HostArgs& args) {
                                   PlayVideo(std::get<std::int32_t>(args[0]));
                                   return kNothing;
                               }};
    _methods["playFullScreen"] = {{}, [this](const auto&) {
                                      PlayFullScreen();
                                      return kNothing;
                                  }};
    _methods["wLogin"] = {{}, [this](const auto&) {
                              LogIn();
                              return kNothing;
                          }};
    const auto show = [this](Ad ad) {
        return Entry{{}, [this, ad](const auto&) {
                         Show(ad);
                         return kNothing;
                     }};
    };
    const auto hide = [this](Ad ad) {
        return Entry{{}, [this, ad](const auto&) {
                         Hide(ad);
                         return kNothing;
                     }};
    };
    _methods["showFeedAd"] = show(Ad::Feed);
    _methods["closeFeedAd"] = hide(Ad::Feed);
    _methods["showBannerAd"] = show(Ad::Banner);
    _methods["closeBannerAd"] = hide(Ad::Banner);
    _methods["showInteractionAd"] = show(Ad::Interstitial);

    AddAnalytics("clickLogin", {});
    AddAnalytics("SDKLogin", {kText});
    AddAnalytics("SDKRegister", {kText});
    AddAnalytics("gameEntrance", {});
    AddAnalytics("levelUp", {kInt});
    AddAnalytics("getRedPocket", {kFloat});
    AddAnalytics("guide", {kInt});
    AddAnalytics("uiEvent", {kText, kText});
    AddAnalytics("showRecommendationList", {});
}

void DesktopHost::AddAnalytics(const std::string& name, std::vector<std::size_t> kinds) {
    _methods[name] = {std::move(kinds), [this, name](const engine::HostArgs& args) {
                          _analytics.Write(name, args);
                          return kNothing;
                      }};
}

void DesktopHost::Answer(const std::string& method, std::string payload) const {
    engine::HostBridge::Shared().SendMessage(_settings.receiver, method, std::move(payload));
}

void DesktopHost::Show(Ad ad, AdOverlay::EndAction onEnd) {
    if (Showing(ad)) {
        return;
    }
    _overlays[static_cast<std::size_t>(ad)] =
        AdOverlay::Create(_game, StyleOf(ad, _settings.videoSeconds), std::move(onEnd));
}

void DesktopHost::Hide(Ad ad) {
    if (AdOverlay* overlay = Showing(ad)) {
        overlay->Dismiss();
    }
}

void DesktopHost::PlayVideo(std::int32_t adType) {
    switch (_settings.Behaviour()) {
        case HostBehaviour::Never:
            engine::Log::Info("Desktop host: rewarded video asked for; it is never answered");
            return;
        case HostBehaviour::Fail:
            Answer("PlayVideoCallBack", "");
            return;
        case HostBehaviour::Succeed:
            break;
    }
    if (Showing(Ad::RewardVideo)) {
        engine::Log::Warning("Desktop host: a rewarded video is playing; the new one is refused");
        return;
    }
    std::string impression = engine::RecordToText(Impression(adType));
    if (_settings.videoSeconds <= 0) {
        Answer("PlayVideoCallBack", std::move(impression));
        return;
    }
    Show(Ad::RewardVideo, [this, impression](bool finished) {
        Answer("PlayVideoCallBack", finished ? impression : std::string());
    });
}

void DesktopHost::PlayFullScreen() {
    switch (_settings.Behaviour()) {
        case HostBehaviour::Never:
            engine::Log::Info("Desktop host: full-screen ad asked for; it is never answered");
            return;
        case HostBehaviour::Fail:
            Answer("PlayFullScreenCallBack", "false");
            return;
        case HostBehaviour::Succeed:
            break;
    }
    if (_settings.videoSeconds <= 0) {
        Answer("PlayFullScreenCallBack", "false");
        return;
    }
    Show(Ad::FullScreen,
         [this](bool finished) { Answer("PlayFullScreenCallBack", finished ? "false" : "true"); });
}

void DesktopHost::LogIn() const {
    switch (_settings.Behaviour()) {
        case HostBehaviour::Never:
            engine::Log::Info("Desktop host: WeChat login asked for; it is never answered");
            return;
        case HostBehaviour::Fail:
            Answer("WLoginCallBack", "");
            return;
        case HostBehaviour::Succeed:
            break;
    }
    const WeChatIdentity& wechat = _settings.wechat;
    if (!wechat.IsSet()) {
        engine::Log::Info("Desktop host: no WeChat account in the settings; the login fails");
    }
    Answer("WLoginCallBack", wechat.IsSet() ? wechat.openId + ":" + wechat.userId : "");
}

AAdInfo DesktopHost::Impression(std::int32_t adType) {
    auto draw = [this](int from, int to) {
        return std::to_string(std::uniform_int_distribution<int>(from, to)(_draws));
    };
    AAdInfo info;
    info.a_networkFirmId = 8;
    info.a_adSourceId = "desktop-video-" + draw(1, 4);
    info.a_adSourceIndex = 0;
    info.a_ecpm = draw(8, 60) + ".00";
    info.a_headerBiddingAdSource = 0;
    info.a_showId = engine::Random::NewGuid(_draws);
    info.a_publisherRevenue = 0;
    info.a_currency = "CNY";
    info.a_country = 86;
    info.a_placementId = "desktop_rewarded_video";
    info.a_adFormat = 1;
    info.a_ecpmPrecision = "exact";
    info.a_adNetworkType = 1;
    info.a_networkPlacementId = "desktop-rv-" + std::to_string(adType);
    info.a_ecpmLevel = 1;
    info.a_segmentId = "0";
    info.a_scenarioId = adType;
    info.a_scenarioRewardName = "reward";
    info.a_scenarioRewardNumber = 1;
    info.a_subChannel = _settings.channel;
    info.a_channel = 0;
    info.a_customRule = "{}";
    return info;
}

}  // namespace zeph
