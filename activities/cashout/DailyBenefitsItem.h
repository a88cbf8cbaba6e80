#pragma once

#include "config/tables/WithDrawVideoTbl.h"
#include "ui/UIItemBase.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

struct WithDrawVideoData;

// One target row of "ui_withDrawVideo": its amount, its bar and its withdraw button. A full bar
// can be withdrawn through the game server; the button stays disabled from the press until the
// answer or the time-out, and a confirmed payment empties the bar and is saved at once.
class DailyBenefitsItem : public UIItemBase {
public:
    // Kind of these payments, for the log.
    static constexpr const char* kWithDrawType = "每日福利提现";

    engine::Button* withDrawBtn = nullptr;     // withdraws a full bar
    engine::Slider* progressSlider = nullptr;  // the bar
    engine::Text* priceText = nullptr;         // "withdrawvideo_price" with the amount
    engine::Text* showProgressText = nullptr;  // "withdrawvideo_showProgressText"
    engine::GameObject* FilObj = nullptr;      // the bar's fill, shown above 0

    // Binds the row to a target and shows its progress.
    void InitializeItemProgress(const WithDrawVideoConfig& config);
    // Shows the progress of the target's entry.
    void RefreshProgress();
    // The withdraw button: asks for the payment of a full bar.
    void withDrawBtnClickAction();
    // The target of the row.
    const WithDrawVideoConfig& Config() const { return _config; }
    // The player's entry of the row's target, or nullptr.
    WithDrawVideoData* Data() const;

protected:
    // Wires the withdraw button.
    void Awake() override;

private:
    // Enables the withdraw button unless a withdrawal of the row is under way.
    void RefreshButton();

    WithDrawVideoConfig _config;  // the row's target
    bool _pending = false;        // a withdrawal is under way
};

}  // namespace zeph
