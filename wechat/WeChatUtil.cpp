/*
 * Links the player record to a WeChat account and requests payments, with the answers arriving
 * later through callbacks. BindWeChat logs in through the host when an identifier is missing;
 * WLoginCallback then stores the pair and RealBindWeChat sends it to the server. WithDraw is a
 * separate path and does not check the binding itself. Messages under way are held in _bindRequest
 * and _withdrawals, which block repeats and let OnDestroy cancel them.
 */
#include "wechat/WeChatUtil.h"

#include "core/SceneContext.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "host/SDKManager.h"
#include "net/BindWeChatReq.h"
#include "net/BindWeChatResp.h"
#include "net/IRequest.h"
#include "net/NetWork.h"
#include "net/WithdrawReq.h"
#include "net/WithdrawResp.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/TipsView.h"

#include <utility>

namespace zeph {

namespace {

// Tip keys of the binding and the payments.
constexpr const char* kBindFail = "BindedWeChat_Fail";
constexpr const char* kBindSuccess = "BindedWeChat_Success";
constexpr const char* kWithdrawFail = "withdraw_fail";
constexpr const char* kWithdrawSuccess = "withdraw_success";

}  // namespace

PlayerStore* WeChatUtil::Store() {
    // Looked up on each call rather than kept, so a handler that runs late works on the store of
    // that moment.
    PlayerStore* store = SceneContext::Get<DataManager>().Store();
    if (!store) {
        engine::Log::Error("WeChat: the player record is not loaded");
    }
    return store;
}

std::span<const ManagerNeed> WeChatUtil::NeededManagers() const {
    return SceneNeeds<SDKManager, DataManager, NetWork>::kList;
}

bool WeChatUtil::CheckWeChat() {
    PlayerStore* store = Store();
    if (store && store->Player().BindWeChat) {
        return true;
    }
    // A missing store also leads here, and BindWeChat then shows the failure tip.
    BindWeChat();
    return false;
}

void WeChatUtil::BindWeChat() {
    PlayerStore* store = Store();
    if (!store) {
        TipsView::TipByKey(kBindFail);
        return;
    }
    const PlayerData& player = store->Player();
    if (!player.OpenId.empty() && !player.UserId.empty()) {
        RealBindWeChat();
        return;
    }
    Need<SDKManager>().WLogin(
        [this, alive = std::weak_ptr<int>(_alive)](const std::string& answer) {
            // OnDestroy does not cancel the login, so its answer may come after this component is
            // gone; the token is checked before the captured pointer is used.
            if (!alive.expired()) {
                WLoginCallback(answer);
            }
        });
}

void WeChatUtil::WLoginCallback(const std::string& callbackJson) {
    const std::size_t colon = callbackJson.find(':');
    // For "abc:42" the colon is at 3 and the size is 6, giving openId "abc" and userId "42";
    // ":42", "abc:" and "a:b:c" each fail one of the tests. The npos test comes first because npos
    // + 1 would wrap to 0.
    const bool twoPieces = colon != std::string::npos && colon > 0 &&
                           colon + 1 < callbackJson.size() &&
                           callbackJson.find(':', colon + 1) == std::string::npos;
    if (!twoPieces) {
        engine::Log::Warning(callbackJson.empty()
                                 ? "WeChat login failed"
                                 : "WeChat login answer is not \"openId:userId\"; nothing stored");
        TipsView::TipByKey(kBindFail);
        return;
    }
    PlayerStore* store = Store();
    if (!store) {
        TipsView::TipByKey(kBindFail);
        return;
    }
    PlayerData& player = store->Player();
    player.OpenId = callbackJson.substr(0, colon);
    player.UserId = callbackJson.substr(colon + 1);
    // Saved before the server is asked, so after a failed binding the next attempt skips the
    // login.
    store->SavePlayerData();
    RealBindWeChat();
}

void WeChatUtil::RealBindWeChat() {
    if (_bindRequest) {
        engine::Log::Info("WeChat: a binding is under way; not sent again");
        return;
    }
    PlayerStore* store = Store();
    if (!store) {
        TipsView::TipByKey(kBindFail);
        return;
    }
    const PlayerData& player = store->Player();
    const BindWeChatReq body{.userId = player.UserId, .openId = player.OpenId};
    _bindRequest = Need<NetWork>().Send(
        "bindwechat", engine::RecordToText(body),
        [this](const std::string& answer) {
            // Cleared before the answer is applied, so Binding() is already false when a tip is
            // shown.
            _bindRequest.reset();
            OnBindAnswer(answer);
        },
        [this] {
            _bindRequest.reset();
            TipsView::TipByKey(kBindFail);
        });
}

void WeChatUtil::OnBindAnswer(const std::string& answer) {
    std::string error;
    const std::optional<BindWeChatResp> resp = engine::ParseRecord<BindWeChatResp>(answer, error);
    if (!resp || !resp->success) {
        engine::Log::Warning(resp ? "WeChat binding refused by the server"
                                  : "bindwechat answer is not a binding record: " + error);
        TipsView::TipByKey(kBindFail);
        return;
    }
    if (PlayerStore* store = Store()) {
        // The server has the account now: the player may cash out without another connect.
        store->Player().BindWeChat = true;
        store->SavePlayerData();
    }
    TipsView::TipByKey(kBindSuccess);
}

bool WeChatUtil::WithDraw(int id, std::string withDrawType, Action successAction,
                          Action failAction) {
    const std::string withdrawId = std::to_string(id);
    if (Withdrawing(id)) {
        engine::Log::Warning("withdrawal " + withdrawId + " is under way; not sent again");
        return false;
    }
    engine::Log::Info("withdrawal " + withdrawId + " (" + withDrawType + ") sent");
    std::shared_ptr<IRequest> request = Need<NetWork>().Send(
        "withdraw", engine::RecordToText(WithdrawReq{.withdrawId = withdrawId}),
        [this, id, onSuccess = successAction, onFail = failAction](const std::string& answer) {
            // The actions are copied out first: erasing the entry may end this handler's owner.
            const Action success = onSuccess;
            const Action fail = onFail;
            // Erased before the actions run, so that an action may send the same id again without
            // being turned away as under way.
            _withdrawals.erase(id);
            OnWithdrawAnswer(answer, success, fail);
        },
        [this, id, onFail = failAction] {
            // Copied out for the same reason as in the answer handler: the capture may go with the
            // erased entry.
            const Action fail = onFail;
            _withdrawals.erase(id);
            FailWithdrawal(fail);
        });
    // A null request means no handler will run, so the id is not recorded and stays free for
    // another try.
    if (!request) {
        return false;
    }
    _withdrawals.emplace(id, std::move(request));
    return true;
}

void WeChatUtil::OnWithdrawAnswer(const std::string& answer, const Action& successAction,
                                  const Action& failAction) {
    std::string error;
    const std::optional<WithdrawResp> resp = engine::ParseRecord<WithdrawResp>(answer, error);
    if (!resp) {
        engine::Log::Error("withdraw answer is not a withdrawal record: " + error);
        FailWithdrawal(failAction);
        return;
    }
    // Balances are applied before success is looked at, so a refusal that carries both also
    // updates the record.
    if (!resp->HasBalances()) {
        engine::Log::Warning("withdraw answer without balances; the stored ones are kept");
    } else if (PlayerStore* store = Store()) {
        store->SyncAdCount(resp->adCoin, resp->adCount);
    }
    if (!resp->success) {
        engine::Log::Warning("withdrawal refused by the server");
        FailWithdrawal(failAction);
        return;
    }
    TipsView::TipByKey(kWithdrawSuccess);
    if (successAction) {
        successAction();
    }
}

void WeChatUtil::FailWithdrawal(const Action& failAction) {
    TipsView::TipByKey(kWithdrawFail);
    if (failAction) {
        failAction();
    }
}

void WeChatUtil::OnDestroy() {
    // The handlers hold a plain pointer to this component, so each request is cancelled before it
    // is let go; dropping the shared pointer alone would not stop a request that is also held
    // elsewhere.
    for (const auto& [id, request] : _withdrawals) {
        request->Cancel();
    }
    _withdrawals.clear();
    if (_bindRequest) {
        _bindRequest->Cancel();
        _bindRequest.reset();
    }
}

}  // namespace zeph
