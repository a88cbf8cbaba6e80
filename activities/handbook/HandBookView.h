#pragma once

#include "ui/ActivityWindow.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class PlayerData;

// The handbook "ui_handbook" (no arguments): every hero of the hero table (a copy of the row
// template each, rebuilt on every entry), the player's progress toward the top hero level and
// yesterday's dividend per building, with the way to the dividend pool. In audit mode the
// progress and dividend part is hidden and the list takes its place, and no hero is grey.
class HandBookView : public ActivityWindow {
public:
    // The managers the window uses: the window manager and the records.
    std::span<const ManagerNeed> NeededManagers() const override;
    // The dividend window the bonus button opens (another activity).
    static constexpr std::string_view kBonusWindow = "ui_bonus";
    // Name of the window.
    static constexpr std::string_view kName = "ui_handbook";
    // Heroes per row of the list.
    static constexpr int kColumns = 3;
    // Height of one row of the list.
    static constexpr float kRowHeight = 220;
    // The list's background in audit mode: its height and vertical position.
    static constexpr float kAuditBgHeight = 640;
    static constexpr float kAuditBgY = -40;

    engine::RectTransform* BgRect = nullptr;     // the list's background
    engine::Button* BonusBtn = nullptr;          // opens the dividend pool
    engine::Button* CloseBtn = nullptr;          // closes the window
    engine::GameObject* MainHandbook = nullptr;  // the row template (a HandBookItem)
    engine::GameObject* Grid = nullptr;          // parent of the rows
    engine::Image* CircleBg = nullptr;           // behind the progress
    engine::Image* CircleMonster = nullptr;      // the hero of the progress
    engine::ScrollRect* ScrollRect = nullptr;    // the list's scroll view
    engine::Text* ProgressRate = nullptr;        // the progress in percent
    engine::Slider* Slider = nullptr;            // the progress
    engine::Text* Desc = nullptr;                // how dividends are earned
    engine::Text* EveryDayMoney = nullptr;       // yesterday's dividend per building
    engine::Text* Title = nullptr;               // the dividend caption
    engine::GameObject* EveryDayObj = nullptr;   // the dividend part

    // Wires the buttons.
    void Init() override;
    // Rebuilds the list, then asks for the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Makes a row per hero and shows the progress and the dividend.
    void BindValue();
    // Destroys every row.
    void ClearView();
    // Opens the dividend pool.
    void ClickBonus();
    // Closes the window.
    void ClickClose();

private:
    PlayerData* _player = nullptr;
};

}  // namespace zeph
