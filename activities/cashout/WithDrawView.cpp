/*
 * Lists the cash-out options, lets one be selected and turns a press into a recorded withdrawal.
 * OnEnter builds the options anew, and the toggles themselves hold the selection, which SelectedId
 * finds by searching them. OnGetMoney runs its checks, stores the withdrawal id as pending and
 * asks WeChatUtil for the payment; the pending id blocks another press until an outcome clears it.
 * Only the success callback books the cash-out on the player record, after which the options are
 * built again. Update keeps the balance texts in step with the record.
 */
#include "activities/cashout/WithDrawView.h"

#include "activities/cashout/WithDrawRecordItem.h"
#include "activities/cashout/WithDrawToggle.h"
#include "config/TableManager.h"
#include "config/tables/WithDrawTbl.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/EGetMoneyType.h"
#include "player/PlayerData.h"
#include "player/WithDrawData.h"
#include "ui/AtlasManager.h"
#include "ui/LocalizationManager.h"
#include "ui/SceneRefs.h"
#include "ui/TipsView.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"
#include "wechat/WeChatUtil.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// Height of a record row.
constexpr float kRecordRowHeight = 64;
// Options in a row of the window.
constexpr int kOptionColumns = 3;
// Height of a row of options.
constexpr float kOptionRowHeight = 140;

// Gives the gallery a balance, a bound account, an option already withdrawn and one record. The
// record's amount is negative because RecordCashOut stores it that way.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(WithDrawView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        PlayerData& player = data.Player();
        player.Money = 23'650;
        player.AdCoin = 12;
        player.BindWeChat = true;
        player.WithDrawData->WithDrawList = {{1, 1}};
        player.WithDrawData->WithDrawRecordList = {{"2026-12-24 20:15:03", -0.3f, 10}};
    }
});

// The player record, or nullptr before the records are loaded.
PlayerData* LoadedPlayer() {
    return DataManager::LoadedPlayer();
}

}  // namespace

std::span<const ManagerNeed> WithDrawView::NeededManagers() const {
    return SceneNeeds<UIManager, DataManager, WeChatUtil, LocalizationManager>::kList;
}

void WithDrawView::Init() {
    WireClose(CloseButton);
    const std::pair<engine::Button*, std::function<void()>> actions[] = {
        {RecordButton,
         [this] {
             // Built at each press and not on entry, so the panel includes cash-outs made since
             // the window opened.
             BuildRecords();
             SceneRefs::SetShown(RecordGameObject, true);
         }},
        {CloseRecordButton, [this] { SceneRefs::SetShown(RecordGameObject, false); }},
        {NoticeButton, [this] { SceneRefs::SetShown(NoticeGameObject, true); }},
        {CloseNoticeButton, [this] { SceneRefs::SetShown(NoticeGameObject, false); }},
        {GetMoneyBtn, [this] { GetMoney(); }},
    };
    for (const auto& [button, action] : actions) {
        if (button) {
            button->onClick.AddListener(this, action);
        }
    }
    // The templates stay hidden; each copy is switched on by itself once it has been placed.
    SceneRefs::SetShown(WithDrawGameObject, false);
    SceneRefs::SetShown(RecordItemObject, false);
}

void WithDrawView::OnEnter(const UIArgs& /*args*/) {
    _player = LoadedPlayer();
    SceneRefs::SetShown(RecordGameObject, false);
    SceneRefs::SetShown(NoticeGameObject, false);
    // An id may be left from an earlier opening. If WeChatUtil no longer has that withdrawal under
    // way, the id is dropped, or the button would stay disabled; if it has, the id stays and
    // presses remain blocked.
    if (_pendingWithdrawal && !Need<WeChatUtil>().Withdrawing(*_pendingWithdrawal)) {
        _pendingWithdrawal.reset();
    }
    // Forgetting the last shown balance makes ShowMoney write the texts even when the balance has
    // not changed.
    _shownMoney.reset();
    ShowMoney();
    BuildOptions();
    RefreshButton();
    Need<DataManager>().SavePlayerData();
}

void WithDrawView::BuildOptions() {
    // Dropping the old toggles also drops the selection, since SelectedId searches this list. An
    // available option can then select itself while it is bound.
    for (WithDrawToggle* toggle : _withDrawToggles) {
        toggle->Object().Destroy();
    }
    _withDrawToggles.clear();
    // Reset first, because Select fills these texts only when an option gets selected; with none
    // available they keep these values.
    SceneRefs::SetText(LimitAdTxt, "");
    SceneRefs::SetText(NeedAdTxt, "0");
    SceneRefs::SetText(MyAdTxt, "");
    const WithDrawTbl* table = TableManager::GetTable<WithDrawTbl>();
    if (!_player || !table || !WithDrawGameObject || !Content) {
        return;
    }
    for (const WithDrawConfig& option : table->list) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*WithDrawGameObject, Content);
        auto* toggle = copy->GetComponent<WithDrawToggle>();
        if (!toggle) {
            copy->Destroy();
            continue;
        }
        // The position comes from the number of toggles built so far and not from the table row,
        // so a skipped option leaves no gap.
        PlaceRow(copy->Transform(), static_cast<int>(_withDrawToggles.size()), kOptionColumns,
                 kOptionRowHeight);
        copy->SetActive(true);
        // Must be listed before BindData, which may select this toggle: Select switches on only
        // toggles found in this list.
        _withDrawToggles.push_back(toggle);
        toggle->BindData(option, *_player->WithDrawData, *this);
    }
    FitRows(Content->Transform(), static_cast<int>(_withDrawToggles.size()), kOptionColumns,
            kOptionRowHeight);
}

void WithDrawView::BuildRecords() {
    for (WithDrawRecordItem* item : _recordItems) {
        item->Object().Destroy();
    }
    _recordItems.clear();
    // A missing player counts as zero records, so the empty notice is set before the early return
    // below.
    const std::size_t count = _player ? _player->WithDrawData->WithDrawRecordList.size() : 0;
    SceneRefs::SetShown(RecordEmpty, count == 0);
    if (!_player || !RecordItemObject || !RecordContent) {
        return;
    }
    const auto& records = _player->WithDrawData->WithDrawRecordList;
    // Newest first.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        engine::GameObject* copy =
            engine::GameObject::Instantiate(*RecordItemObject, RecordContent);
        auto* item = copy->GetComponent<WithDrawRecordItem>();
        if (!item) {
            copy->Destroy();
            continue;
        }
        // Placed by the number of rows already built, which keeps the rows together when a copy is
        // dropped.
        PlaceRow(copy->Transform(), static_cast<int>(_recordItems.size()), 1, kRecordRowHeight);
        copy->SetActive(true);
        item->Bind(*record);
        _recordItems.push_back(item);
    }
    FitRows(RecordContent->Transform(), static_cast<int>(_recordItems.size()), 1, kRecordRowHeight);
}

bool WithDrawView::HasSelection() const {
    return SelectedId() != 0;
}

int WithDrawView::SelectedId() const {
    const auto selected = std::ranges::find_if(_withDrawToggles, &WithDrawToggle::IsOn);
    // 0 stands for no selection, so an option's id must not be 0.
    return selected == _withDrawToggles.end() ? 0 : (*selected)->Id();
}

void WithDrawView::Select(int id) {
    // Sets each toggle, so choosing a new option also switches the old one off. An id without a
    // toggle leaves them all off.
    for (WithDrawToggle* toggle : _withDrawToggles) {
        toggle->SetOn(toggle->Id() == id);
    }
    const WithDrawTbl* table = TableManager::GetTable<WithDrawTbl>();
    const WithDrawConfig* option = table ? table->GetDrawItemById(id) : nullptr;
    if (!_player || !option) {
        return;
    }
    const WithDrawData& made = *_player->WithDrawData;
    // A locked option names the amount of the option that blocks it and shows a need of 0 instead
    // of its own cost.
    if (const WithDrawConfig* blocking = made.GetBlockingOption(id)) {
        SceneRefs::SetText(LimitAdTxt,
                           LocalizationManager::FormatOf("withdraw_needPrior", {blocking->amount}));
        SceneRefs::SetText(NeedAdTxt, "0");
    } else {
        // Without a next cost the option shows 0. With 12 ad coins and a cost of 5, the limit text
        // is formatted from 12 and 5, and the need text reads 5.
        const int cost = made.NextCost(*option).value_or(0);
        SceneRefs::SetText(
            LimitAdTxt, LocalizationManager::FormatOf("withdraw_adCoin", {_player->AdCoin, cost}));
        SceneRefs::SetText(NeedAdTxt, std::to_string(cost));
    }
    SceneRefs::SetText(MyAdTxt, "当前剩余：    " + std::to_string(_player->AdCoin));
}

void WithDrawView::Update(float /*deltaTime*/) {
    ShowMoney();
}

void WithDrawView::ShowMoney() {
    // Runs every frame through Update, so an unchanged balance returns before any text is
    // formatted. An empty _shownMoney equals no balance, which makes the first call after a reset
    // write the texts.
    if (!_player || _shownMoney == _player->Money) {
        return;
    }
    _shownMoney = _player->Money;
    SceneRefs::SetText(Money, std::to_string(_player->Money));
    SceneRefs::SetText(CurrentMoney, LocalizationManager::FormatOf(
                                         "money_rule1", {Utils::RmbFromCoins(_player->Money)}));
}

void WithDrawView::GetMoney() {
    OnGetMoney(SelectedId());
}

void WithDrawView::OnGetMoney(int id) {
    // The order of the checks decides what the player is told: a pending withdrawal ends silently,
    // then come the WeChat check, the missing selection and the unbound account.
    if (!_player || _pendingWithdrawal) {
        return;
    }
    WeChatUtil& wechat = Need<WeChatUtil>();
    if (!wechat.CheckWeChat()) {
        return;
    }
    if (id == 0) {
        TipsView::TipByKey("choose_money");
        return;
    }
    if (!_player->BindWeChat) {
        TipsView::TipByKey("withdraw_noWeChat");
        return;
    }
    // Tested against the balance and ad coins at the moment of the press, not those at selection.
    // A refusal here shows no tip from this method.
    if (id > kMaxOptionId ||
        !_player->WithDrawData->isCanWithDraw(id, _player->Money, _player->AdCoin)) {
        return;
    }
    // Copied, because the success callback needs the option after this method has returned.
    const WithDrawConfig option = *TableManager::GetTable<WithDrawTbl>()->GetDrawItemById(id);
    const std::optional<std::int32_t> withdrawId = _player->WithDrawData->NextWithdrawId(option);
    if (!withdrawId) {
        return;
    }
    // Stored before the request, so that an outcome finds it set and clears it however early it
    // comes.
    _pendingWithdrawal = *withdrawId;
    RefreshButton();
    const engine::Handle<WithDrawView> self(this);
    const auto settled = [self] {
        if (WithDrawView* view = self.Get()) {
            view->_pendingWithdrawal.reset();
            view->RefreshButton();
        }
    };
    const bool answered = wechat.WithDraw(
        *withdrawId, kWithDrawType,
        [self, option, settled] {
            // Booked without going through the window, so a confirmed payment is recorded even
            // when the window is gone. The options are rebuilt last, so that they are bound to the
            // updated withdrawals.
            RecordCashOut(option);
            settled();
            if (WithDrawView* view = self.Get()) {
                view->BuildOptions();
            }
        },
        settled);
    // Clears the pending id when WithDraw returns false; otherwise it could stay set and keep the
    // button disabled.
    if (!answered) {
        settled();
    }
}

void WithDrawView::RecordCashOut(const WithDrawConfig& option) {
    // Fetched anew, since this static method has no window whose _player it could use.
    PlayerData* player = LoadedPlayer();
    if (!player) {
        return;
    }
    // The balance, the option's withdrawals and the record list change together before the single
    // save at the end.
    player->UseMoney(option.amount, EGetMoneyType::WithDraw);
    player->WithDrawData->AddWithDraw(option.id);
    // The amount is stored negative: cashing out 0.3 is kept as -0.3, and WithDrawRecordItem drops
    // the sign for display. Adding at the end keeps the list oldest first, which BuildRecords
    // relies on when it walks backwards.
    player->WithDrawData->WithDrawRecordList.push_back(
        RedPocketRecord{engine::Clock::FormatDateTime(engine::Clock::Now()), -option.amount,
                        static_cast<std::int32_t>(EGetMoneyType::WithDraw)});
    TipsView::TipByKey("withdraw_success");
    SceneContext::Get<DataManager>().SavePlayerData();
}

void WithDrawView::RefreshButton() {
    if (GetMoneyBtn) {
        // Depends only on the pending id. With no option selected the button stays enabled, and
        // OnGetMoney answers the press with a tip.
        AtlasManager::SetButtonEnable(*GetMoneyBtn, !_pendingWithdrawal);
    }
}

}  // namespace zeph
