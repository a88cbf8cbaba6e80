#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/host/HostReceiver.h"
#include "engine/host/HostValue.h"
#include "host/AAdInfo.h"
#include "host/AdType.h"
#include "host/SyncAdType.h"
#include "player/IPlayerHost.h"
#include "ui/IUIHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class HostActivity;
}

namespace zeph {

class IAdReporter;
class PlayerStore;

// The game's only bridge to the host application (advertisements, WeChat login, analytics,
// identifiers and start-up switches) and the holder of the audit flag. Host methods are called
// by name; the host answers the rewarded video, the full-screen ad and the WeChat login through
// the callbacks PlayVideoCallBack, PlayFullScreenCallBack and WLoginCallBack, delivered between
// frames to this component's object. Each of the three keeps one pending handler: a second
// request before the answer replaces the first. Without a host every call is logged and answers
// a neutral value (false, 0, "").
class SDKManager : public SingletonBehaviour<SDKManager>,
                   public engine::HostReceiver,
                   public IPlayerHost,
                   public IUIHost {
public:
    // What runs after a rewarded video succeeded (the caller grants its prize there).
    using RewardVideoCallback = std::function<void()>;
    // What runs after a full-screen ad; `skip` is true when the player skipped it.
    using FullScreenCallback = std::function<void(bool skip)>;
    // What runs after the WeChat login, with the host's answer ("" on failure).
    using WLoginCallback = std::function<void(const std::string&)>;
    // Decrypts a text with the game server's built-in cipher; nullopt when it does not decrypt.
    using TextDecryptor = std::function<std::optional<std::string>(std::string_view)>;

    // Preference holding the audit decision of an earlier start (1 in audit mode).
    static constexpr std::string_view kInAuditKey = "InAudit_Zeph";
    // Seconds before a feed ad's "after" action when the tuning table does not say.
    static constexpr float kDefaultFeedAdDelay = 2.5f;

    std::string BonusOpenTime;  // opening date of the dividend feature ("yyyy-MM-dd"), scene set

    // Start-up: reports the login screen ("clickLogin").
    void ClickLogin();
    // Whether to run the audit-date check ("checkAudit").
    bool BeCheckAudit();
    // The audit date "yyyy-MM-dd" ("auditTime").
    std::string GetAuditTime();
    // Whether to fetch the version document ("checkUpdate").
    bool BeCheckUpdate();
    // Whether the real-name check is needed ("checkID").
    bool GetCheckId();
    // Address of the version document ("getVersionURL").
    std::string GetVersionURL();
    // The host application's configuration version ("getVersion").
    int GetVersion() override;
    // Game id for the game server ("getGameId").
    std::string GetGameId();
    // App id for the real-name service ("getAppID").
    int GetAppID();
    // Sub-app id for the real-name service ("getSubAppID").
    int GetSubAppID();

    // Plays a rewarded video ("playVideoAd"). During the ad cool-down it is refused with the
    // "adcdtiming" tip and the seconds left (a started second counts, at least 1); otherwise
    // input is blocked and `callback` is kept (replacing an earlier one) until the host answers.
    void PlayVideoAd(AdType adType, RewardVideoCallback callback);
    // Plays a full-screen ad ("playFullScreen"); `callback` (replacing an earlier one) runs when
    // the host answers.
    void PlayFullScreenAd(FullScreenCallback callback);
    // Shows a feed ad ("showFeedAd"): runs `before` first, and `after` once "FeedAdDelaySeconds"
    // (default 2.5) game seconds have passed. Either may be empty.
    void PlayFeedAd(std::function<void()> before = {}, std::function<void()> after = {}) override;
    // Closes the feed ad ("closeFeedAd"), only when one was shown and not yet closed.
    void CloseFeedAd() override;
    // Shows a banner ad ("showBannerAd").
    void PlayBannerAd() override;
    // Closes the banner ad ("closeBannerAd"), whether one is shown or not.
    void CloseBannerAd() override;
    // Shows an interstitial ad ("showInteractionAd").
    void PlayInteractionAd();
    // Shows the host's list of recommended games ("showRecommendationList").
    void ShowRecommendationList();
    // Starts the WeChat login ("wLogin"); `callback` (replacing an earlier one) gets the answer.
    void WLogin(WLoginCallback callback);
    // Whether WeChat is installed ("isWAppInstalled").
    bool isWAppInstalled();
    // The host's "getAs" text decrypted with the game server's built-in cipher (the installed
    // text decryptor); "" (logged) when it does not decrypt or no decryptor is installed.
    std::string GetAs();

    // Analytics: the player's identity at the main screen ("SDKLogin").
    void SDKLogin(const std::string& guid);
    // Analytics: a newly created player ("SDKRegister").
    void SDKRegister(const std::string& guid) override;
    // Analytics: the main screen's first frame ("gameEntrance").
    void GameEntrance();
    // Analytics: the player's new level ("levelUp").
    void LevelUp(int level) override;
    // Analytics: a money gain in coins ("getRedPocket").
    void GetRedPocket(float amount) override;
    // Analytics: a tutorial step starts ("guide").
    void Guide(int step);
    // Analytics: a button of a window was pressed ("uiEvent").
    void UIEvent(const std::string& viewName, const std::string& buttonName) override;
    // The platform's unique identifier of this device ("" without a host).
    std::string DeviceUniqueIdentifier() override;

    // Host callback after a rewarded video: "" when it failed or was abandoned, else the
    // impression record. Without a pending video it changes nothing. On success the video is
    // counted on the player record (not for types 8 and 9), reported, the cool-down restarted
    // and the kept callback run, in this order; an unreadable record is reported empty.
    void PlayVideoCallBack(const std::string& data);
    // Host callback after a full-screen ad: "true" when skipped.
    void PlayFullScreenCallBack(const std::string& data);
    // Host callback after the WeChat login.
    void WLoginCallBack(const std::string& data);
    // Dispatches the three host callbacks by name.
    bool OnHostMessage(std::string_view method, const std::string& payload) override;

    // True in audit (store-review) mode.
    bool InAudit() const override { return _inAudit; }
    // The audit flag of the scene's manager; false when the scene has none.
    static bool IsAuditOn() {
        const SDKManager* sdk = Instance();
        return sdk && sdk->InAudit();
    }
    // Sets the audit flag.
    void SetInAudit(bool inAudit) { _inAudit = inAudit; }
    // Decides the audit flag: from the "InAudit_Zeph" preference when it exists, else true when
    // the host's audit date lies after now. An audit date that does not parse is logged and
    // leaves the flag unchanged.
    void CheckAuditTime();
    // Quits the application.
    void GameQuit();

    // The player store whose record counts videos and whose cool-down gates them (nullptr:
    // none; videos are then neither gated nor counted, logged). It must outlive its use here.
    void SetPlayerStore(PlayerStore* store) override { _store = store; }
    // The game-server client that reports watched videos (nullptr: none; reports are then not
    // sent, logged). It must outlive its use here.
    void SetAdReporter(IAdReporter* reporter) { _reporter = reporter; }

    // The game-server client's built-in cipher, which decrypts the "getAs" text (empty: none).
    void SetTextDecryptor(TextDecryptor decryptor) { _decryptor = std::move(decryptor); }

    // True while a rewarded video waits for the host's answer.
    bool VideoPending() const { return _videoPending; }
    // Purpose of the rewarded video asked for last.
    AdType PendingAdType() const { return _adType; }
    // True while a feed ad is shown.
    bool ShowingFeedAd() const { return _showingFeedAd; }

protected:
    // Takes the host's activity and offers this bridge to the lower floors.
    void Awake() override;
    // Withdraws this bridge from the lower floors.
    void OnDestroy() override;

private:
    // Calls a host method that answers nothing.
    void Tell(std::string_view method, const engine::HostArgs& args = {});
    // Calls a host method answering a T; `fallback` when there is no host or no fitting answer.
    template <class T>
    T Ask(std::string_view method, T fallback);
    // Reports a watched video to the game server.
    void ExeWatchVideo(const AAdInfo& info, SyncAdType adType);
    // Counts a watched video on the player record and saves it.
    void CountVideo();
    // The impression record of a video answer; an empty record (logged) when it does not parse.
    static AAdInfo ReadAdInfo(const std::string& data);
    // Shows or hides the input mask (logged when the scene has none).
    static void SetMask(bool shown);
    // Shows the floating tip of a localisation key.
    static void ShowTip(std::string_view key, std::optional<int> argument = std::nullopt);

    engine::HostActivity* _activity = nullptr;  // the host, taken once when created
    PlayerStore* _store = nullptr;              // the player record and the ad cool-down
    IAdReporter* _reporter = nullptr;           // the game-server client
    TextDecryptor _decryptor;                   // the game server's built-in cipher
    RewardVideoCallback _rewardVideoCallback;   // runs after a successful rewarded video
    FullScreenCallback _fullScreenCallback;     // runs after a full-screen ad
    WLoginCallback _wloginCallback;             // runs after the WeChat login
    AdType _adType = AdType::DoubleMoney;       // purpose of the pending rewarded video
    bool _videoPending = false;                 // a rewarded video waits for its answer
    bool _showingFeedAd = false;                // a feed ad is shown and not closed
    bool _inAudit = false;                      // audit mode
};

}  // namespace zeph
