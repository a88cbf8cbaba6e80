#pragma once

#include "activities/study/StudyListWindow.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zeph {

// The exchange window "ui_shop" (no arguments), reached from the study window's tab: the
// player's coins and one TechnologyItem per row of the shop table. Its study tab goes back to
// the study window.
class TechnologyView : public StudyListWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_shop";

    engine::GameObject* technoItemGo = nullptr;  // the row template
    engine::Button* StudyTab = nullptr;          // back to the study window
    engine::Text* MoneyText = nullptr;           // the player's coins

    // Wires the close button and the study tab.
    void Init() override;
    // Shows the player's coins, then enters as every list window does.
    void OnEnter(const UIArgs& args) override;

protected:
    engine::GameObject* ItemTemplate() const override { return technoItemGo; }
    std::string_view ItemPrefix() const override { return "TechnologyItem"; }
    int RowCount() const override;
    // Shows the player's coins.
    void OnRowsShown() override { ShowMoney(); }

private:
    // Shows the player's coins.
    void ShowMoney();
    // Back to the study window: closing when it lies below, else opening it.
    static void OpenStudy();
};

}  // namespace zeph
