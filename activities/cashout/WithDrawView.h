#pragma once

#include "ui/ActivityWindow.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zeph {

class PlayerData;
class WithDrawRecordItem;
class WithDrawToggle;
struct WithDrawConfig;

// The cash-out window "ui_withdraw" (no arguments): the balance, one option per row of the
// cash-out table (unlocked in table order, grey once used up), the selected option's ad-coin
// cost and the withdraw button, and the records and notice panels. The payment is asked of the
// game server through WeChatUtil; only its confirmation changes the record. The withdraw button
// stays disabled from the press until the server's answer or the time-out, so a double press
// sends one request.
class WithDrawView : public ActivityWindow {
public:
    // The managers the window and its rows use: the window manager, the records, the WeChat
    // binding and texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_withdraw";
    // Highest option id the window pays.
    static constexpr int kMaxOptionId = 9;
    // Kind of these payments, for the log.
    static constexpr const char* kWithDrawType = "普通提现";

    engine::Button* CloseButton = nullptr;             // closes the window
    engine::Button* RecordButton = nullptr;            // shows the records panel
    engine::Button* CloseRecordButton = nullptr;       // hides it
    engine::Button* NoticeButton = nullptr;            // shows the notice panel
    engine::Button* CloseNoticeButton = nullptr;       // hides it
    engine::Button* GetMoneyBtn = nullptr;             // withdraws the selected option
    engine::Text* Money = nullptr;                     // the balance in coins
    engine::Text* CurrentMoney = nullptr;              // the balance in yuan
    engine::Text* LimitAdTxt = nullptr;                // the selected option's cost or its lock
    engine::Text* MyAdTxt = nullptr;                   // the player's ad coins
    engine::Text* NeedAdTxt = nullptr;                 // the selected option's cost
    engine::GameObject* WithDrawGameObject = nullptr;  // template of an option
    engine::GameObject* Content = nullptr;             // parent of the options
    engine::GameObject* RecordGameObject = nullptr;    // the records panel
    engine::GameObject* NoticeGameObject = nullptr;    // the notice panel
    engine::GameObject* RecordContent = nullptr;       // parent of the record rows
    engine::GameObject* RecordItemObject = nullptr;    // template of a record row
    engine::GameObject* RecordEmpty = nullptr;         // shown when there is no record

    // Wires the buttons.
    void Init() override;
    // Builds the options anew, hides both panels and saves the record.
    void OnEnter(const UIArgs& args) override;
    // The withdraw button: withdraws the selected option (0 when none).
    void GetMoney();
    // Withdraws option `id` when the player is bound and the option may be withdrawn now.
    void OnGetMoney(int id);
    // Selects option `id` and shows its cost, or the earlier option that locks it.
    void Select(int id);
    // True when an option is selected.
    bool HasSelection() const;
    // The selected option's id, 0 when none.
    int SelectedId() const;

protected:
    // Shows the balance when it changed.
    void Update(float deltaTime) override;

private:
    // Shows the balance in coins and in yuan when it changed since shown last.
    void ShowMoney();
    // Builds the option controls from the table.
    void BuildOptions();
    // Fills the records panel from the record.
    void BuildRecords();
    // Records a confirmed payment of `option` on the player record and saves it.
    static void RecordCashOut(const WithDrawConfig& option);
    // Enables the withdraw button unless a withdrawal is under way.
    void RefreshButton();

    PlayerData* _player = nullptr;                  // the player record
    std::vector<WithDrawToggle*> _withDrawToggles;  // the option controls shown
    std::vector<WithDrawRecordItem*> _recordItems;  // the record rows shown
    std::optional<int> _pendingWithdrawal;          // withdrawal id under way
    std::optional<std::int64_t> _shownMoney;        // balance shown last
};

}  // namespace zeph
