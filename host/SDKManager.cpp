/*
 * Carries the game's requests to the host application by method name and brings the answers back.
 * Tell sends calls without a result and Ask reads an immediate one; both use the activity fetched
 * in Awake. Rewarded videos, full-screen ads and the WeChat login answer later: the request stores
 * a handler, and OnHostMessage routes the answer to the method that takes the handler out and runs
 * it. The player store, ad reporter and text decryptor are set from outside, and a step that lacks
 * its helper is skipped.
 */
#include "host/SDKManager.h"

#include "config/Config.h"
#include "core/ServiceSlot.h"
#include "engine/host/HostActivity.h"
#include "engine/host/HostBridge.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "host/IAdReporter.h"
#include "player/PlayerData.h"
#include "player/PlayerStore.h"
#include "ui/Mask.h"
#include "ui/TipsView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeph {

void SDKManager::Awake() {
    _activity = engine::HostBridge::Shared().Activity();
    if (!_activity) {
        engine::Log::Warning("SDKManager: no host application; host calls answer nothing");
    }
    // Only the component that Instance() returns fills the service slots, so a second copy in a
    // scene does not replace it.
    if (Instance() == this) {
        ServiceSlot<IPlayerHost>::Set(this);
        ServiceSlot<IUIHost>::Set(this);
    }
}

void SDKManager::OnDestroy() {
    ServiceSlot<IPlayerHost>::Clear(this);
    ServiceSlot<IUIHost>::Clear(this);
}

void SDKManager::Tell(std::string_view method, const engine::HostArgs& args) {
    if (!_activity) {
        engine::Log::Error("Host call " + std::string(method) + " skipped: no host application");
        return;
    }
    _activity->Call(method, args);
}

// value_or supplies the fallback when the host gives no value, so callers can't tell a missing
// answer from a real one equal to the fallback. The template can be defined in this source file
// because its callers are all here.
template <class T>
T SDKManager::Ask(std::string_view method, T fallback) {
    if (!_activity) {
        engine::Log::Error("Host call " + std::string(method) + " skipped: no host application");
        return fallback;
    }
    return _activity->Call<T>(method).value_or(std::move(fallback));
}

void SDKManager::ClickLogin() {
    Tell("clickLogin");
}

bool SDKManager::BeCheckAudit() {
    return Ask<bool>("checkAudit", false);
}

std::string SDKManager::GetAuditTime() {
    return Ask<std::string>("auditTime", {});
}

bool SDKManager::BeCheckUpdate() {
    return Ask<bool>("checkUpdate", false);
}

bool SDKManager::GetCheckId() {
    return Ask<bool>("checkID", false);
}

std::string SDKManager::GetVersionURL() {
    return Ask<std::string>("getVersionURL", {});
}

int SDKManager::GetVersion() {
    return Ask<std::int32_t>("getVersion", 0);
}

std::string SDKManager::GetGameId() {
    return Ask<std::string>("getGameId", {});
}

int SDKManager::GetAppID() {
    return Ask<std::int32_t>("getAppID", 0);
}

int SDKManager::GetSubAppID() {
    return Ask<std::int32_t>("getSubAppID", 0);
}

void SDKManager::PlayVideoAd(AdType adType, RewardVideoCallback callback) {
    // The cool-down is checked before any state changes, so a refused request leaves an earlier
    // pending video and its callback untouched.
    if (!_store) {
        engine::Log::Error("SDKManager: no player store; the ad cool-down is not checked");
    } else if (const float left = _store->ADCDTimes(); left > 0) {
        // Rounding up keeps the tip from showing 0 while time remains: 0.2 s left shows 1, and 4.1
        // s shows 5.
        ShowTip("adcdtiming", std::max(1, static_cast<int>(std::ceil(left))));
        return;
    }
    SetMask(true);
    _adType = adType;
    _rewardVideoCallback = std::move(callback);
    // Purpose, callback and flag are in place before the host is called, because PlayVideoCallBack
    // drops an answer that finds no video pending.
    _videoPending = true;
    Tell("playVideoAd", {static_cast<std::int32_t>(adType)});
}

void SDKManager::PlayVideoCallBack(const std::string& data) {
    // A repeated answer to the same video ends here, so the prize is granted once per request.
    if (!_videoPending) {
        engine::Log::Warning("Reward video answer with no video pending; ignored");
        return;
    }
    _videoPending = false;
    // The callback moves into a local before it runs. It may then ask for another video and store
    // a new callback without that one being wiped here.
    RewardVideoCallback callback = std::exchange(_rewardVideoCallback, nullptr);
    SetMask(false);
    if (data.empty()) {
        engine::Log::Info("reward video fail");
        ShowTip("rewardadfail");
        return;
    }
    engine::Log::Info("reward video success");
    // A record that does not parse comes back empty instead of stopping the flow, so the player
    // still gets the prize.
    const AAdInfo info = ReadAdInfo(data);
    // The two cash-out types, 8 and 9, skip the count on the player record and are reported under
    // their own kind; the other types are counted and reported as Normal.
    const bool dailyBenefit =
        _adType == AdType::ADWithDrawVideoTL || _adType == AdType::ADWithDrawVideoHB;
    if (!dailyBenefit) {
        CountVideo();
    }
    ExeWatchVideo(info, dailyBenefit ? SyncAdType::DailyBenifit : SyncAdType::Normal);
    // The cool-down restarts before the callback, so a callback that asks for another video is
    // checked against the new cool-down.
    if (_store) {
        _store->ResetADCDTime();
    }
    if (callback) {
        callback();
    }
}

void SDKManager::CountVideo() {
    if (!_store) {
        engine::Log::Error("SDKManager: no player store; the video is not counted");
        return;
    }
    _store->Player().AddAdCount();
    _store->SavePlayerData();
}

AAdInfo SDKManager::ReadAdInfo(const std::string& data) {
    std::string error;
    if (auto info = engine::ParseRecord<AAdInfo>(data, error)) {
        return *info;
    }
    engine::Log::Error("Reward video impression record does not parse (" + error +
                       "); reported empty");
    return {};
}

void SDKManager::ExeWatchVideo(const AAdInfo& info, SyncAdType adType) {
    if (!_reporter) {
        engine::Log::Warning("addadcount not sent: no game-server client");
        return;
    }
    _reporter->ReportWatchedVideo(info, adType);
}

void SDKManager::PlayFullScreenAd(FullScreenCallback callback) {
    _fullScreenCallback = std::move(callback);
    Tell("playFullScreen");
}

void SDKManager::PlayFullScreenCallBack(const std::string& data) {
    engine::Log::Info("full screen callback");
    // Taking the handler out first makes a second answer harmless and lets the handler start
    // another ad. Only the exact text "true" means skipped; an empty text counts as watched.
    if (FullScreenCallback callback = std::exchange(_fullScreenCallback, nullptr)) {
        callback(data == "true");
    }
}

void SDKManager::PlayFeedAd(std::function<void()> before, std::function<void()> after) {
    const float delay = Config::Get<float>("FeedAdDelaySeconds", kDefaultFeedAdDelay);
    _showingFeedAd = true;
    if (before) {
        before();
    }
    Tell("showFeedAd");
    if (after) {
        // The delay runs from this request in game time and does not depend on the ad closing:
        // CloseFeedAd leaves the scheduled action in place.
        Invoke(std::move(after), delay);
    }
}

void SDKManager::CloseFeedAd() {
    // The flag records what the game asked for, so a second close in a row sends nothing to the
    // host.
    if (_showingFeedAd) {
        _showingFeedAd = false;
        Tell("closeFeedAd");
    }
}

void SDKManager::PlayBannerAd() {
    Tell("showBannerAd");
}

void SDKManager::CloseBannerAd() {
    Tell("closeBannerAd");
}

void SDKManager::PlayInteractionAd() {
    Tell("showInteractionAd");
}

void SDKManager::ShowRecommendationList() {
    engine::Log::Info("showRecommendationList");
    Tell("showRecommendationList");
}

void SDKManager::WLogin(WLoginCallback callback) {
    engine::Log::Info("wlogin");
    _wloginCallback = std::move(callback);
    Tell("wLogin");
}

void SDKManager::WLoginCallBack(const std::string& data) {
    if (WLoginCallback callback = std::exchange(_wloginCallback, nullptr)) {
        callback(data);
    }
}

bool SDKManager::isWAppInstalled() {
    return Ask<bool>("isWAppInstalled", false);
}

std::string SDKManager::GetAs() {
    const std::string text = Ask<std::string>("getAs", {});
    // An empty answer returns quietly, as it is also what Ask gives without a host; the two
    // failures below are logged.
    if (text.empty()) {
        return {};
    }
    if (!_decryptor) {
        engine::Log::Error("Host getAs answer not read: no game-server cipher is installed");
        return {};
    }
    std::optional<std::string> plain = _decryptor(text);
    if (!plain) {
        engine::Log::Error("Host getAs answer does not decrypt with the message key");
        return {};
    }
    return std::move(*plain);
}

void SDKManager::SDKLogin(const std::string& guid) {
    Tell("SDKLogin", {guid});
}

void SDKManager::SDKRegister(const std::string& guid) {
    Tell("SDKRegister", {guid});
}

void SDKManager::GameEntrance() {
    Tell("gameEntrance");
}

void SDKManager::LevelUp(int level) {
    Tell("levelUp", {static_cast<std::int32_t>(level)});
}

void SDKManager::GetRedPocket(float amount) {
    Tell("getRedPocket", {amount});
}

void SDKManager::Guide(int step) {
    Tell("guide", {static_cast<std::int32_t>(step)});
}

void SDKManager::UIEvent(const std::string& viewName, const std::string& buttonName) {
    Tell("uiEvent", {viewName, buttonName});
}

std::string SDKManager::DeviceUniqueIdentifier() {
    // The identifier comes from a method of the activity itself rather than a call by name, so it
    // needs its own check for a missing host.
    if (!_activity) {
        engine::Log::Error("Device identifier unknown: no host application");
        return {};
    }
    return _activity->DeviceUniqueIdentifier();
}

bool SDKManager::OnHostMessage(std::string_view method, const std::string& payload) {
    // The names are compared exactly and form the contract with the host; renaming one here alone
    // would lose its answers. An unknown name returns false and changes nothing.
    if (method == "PlayVideoCallBack") {
        PlayVideoCallBack(payload);
    } else if (method == "PlayFullScreenCallBack") {
        PlayFullScreenCallBack(payload);
    } else if (method == "WLoginCallBack") {
        WLoginCallBack(payload);
    } else {
        return false;
    }
    return true;
}

void SDKManager::CheckAuditTime() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(kInAuditKey)) {
        // A stored decision wins and the host is not asked for its date. Only the value 1 turns
        // audit mode on; any other or unreadable value turns it off.
        _inAudit = prefs.GetInt(kInAuditKey).value_or(0) == 1;
        return;
    }
    const std::string text = GetAuditTime();
    const std::optional<engine::Ticks> auditDay = engine::Clock::ParseDate(text);
    if (!auditDay) {
        engine::Log::Error("Host audit date \"" + text +
                           "\" is not a yyyy-MM-dd date; the audit flag stays " +
                           (_inAudit ? "on" : "off"));
        return;
    }
    // A date that is not after now leaves the flag as it was instead of clearing it. The result is
    // not written to the preference here.
    if (*auditDay > engine::Clock::Now()) {
        _inAudit = true;
    }
}

void SDKManager::GameQuit() {
    OwnerGame().Quit();
}

void SDKManager::SetMask(bool shown) {
    Mask* mask = Mask::Instance();
    if (!mask) {
        engine::Log::Error("SDKManager: the scene has no Mask");
        return;
    }
    shown ? mask->ShowMask() : mask->HideMask();
}

void SDKManager::ShowTip(std::string_view key, std::optional<int> argument) {
    TipsView* tips = TipsView::Instance();
    if (!tips) {
        engine::Log::Error("SDKManager: the scene has no TipsView for the tip " + std::string(key));
        return;
    }
    // The test is for presence, not value, so an argument of 0 still reaches the text; without an
    // argument the list is empty.
    tips->ShowByKey(key, argument ? std::vector<FormatArg>{*argument} : std::vector<FormatArg>{});
}

}  // namespace zeph
