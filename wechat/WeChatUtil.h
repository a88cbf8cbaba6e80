#pragma once

#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zeph {

class IRequest;
class PlayerStore;

// Binds the player's WeChat account and asks the game server for cash-out payments. Binding
// logs in through the host application when the player record holds no WeChat identifiers yet,
// stores them, and registers them with the server ("bindwechat"); a positive answer marks the
// record bound at once. A payment ("withdraw") is decided by the server alone: its answer
// carries the advertisement balances the server holds after it, which replace the record's. One
// message per withdrawal id and one binding are under way at a time; in audit mode nothing is
// sent and no handler runs.
class WeChatUtil : public SingletonBehaviour<WeChatUtil>, public ISceneUser {
public:
    // The managers it uses: the host bridge, the records and the game-server client.
    std::span<const ManagerNeed> NeededManagers() const override;
    // What runs after a payment was confirmed, or after it failed.
    using Action = std::function<void()>;

    // True when the player record is bound; otherwise starts BindWeChat and returns false (the
    // caller stops; the player tries again once bound).
    bool CheckWeChat();
    // Binds: straight to RealBindWeChat when the record holds both identifiers, else through the
    // host's WeChat login.
    void BindWeChat();
    // The host's login answer "openId:userId": stores both identifiers, saves and binds. An empty
    // answer, or one that is not two non-empty pieces around one ':', shows "BindedWeChat_Fail"
    // and stores nothing.
    void WLoginCallback(const std::string& callbackJson);
    // Sends "bindwechat" with the stored identifiers unless a binding is under way. A positive
    // answer sets BindWeChat and saves ("BindedWeChat_Success"); a refusal, a failure or an
    // unreadable answer shows "BindedWeChat_Fail".
    void RealBindWeChat();
    // Asks the server to pay withdrawal `id` (see config/WithdrawId.h; `withDrawType` names the
    // kind in the log only). The answer's balances, when it carries both, replace the record's
    // and are saved; then a payment shows "withdraw_success" and runs `successAction`, anything
    // else (refusal, time-out, failure, unreadable answer) shows "withdraw_fail" and runs
    // `failAction`. Either action may be empty. Returns false when no
    // handler will ever run: in audit mode, or while a withdrawal of the same id is under way
    // (it is not sent twice).
    bool WithDraw(int id, std::string withDrawType, Action successAction, Action failAction);
    // True while a withdrawal of this id waits for its answer.
    bool Withdrawing(int id) const { return _withdrawals.contains(id); }
    // True while a "bindwechat" message waits for its answer.
    bool Binding() const { return _bindRequest != nullptr; }

protected:
    // Drops the messages under way: their handlers would outlive this component.
    void OnDestroy() override;

private:
    // Applies a "bindwechat" answer.
    void OnBindAnswer(const std::string& answer);
    // Applies a "withdraw" answer and runs the action it calls for.
    static void OnWithdrawAnswer(const std::string& answer, const Action& successAction,
                                 const Action& failAction);
    // Shows "withdraw_fail" and runs `failAction` when given.
    static void FailWithdrawal(const Action& failAction);
    // The player store, or nullptr (logged) before the records are loaded.
    static PlayerStore* Store();

    std::shared_ptr<IRequest> _bindRequest;                 // the binding under way
    std::map<int, std::shared_ptr<IRequest>> _withdrawals;  // withdrawals under way, by id
    std::shared_ptr<int> _alive = std::make_shared<int>();  // expires with this component
};

}  // namespace zeph
