#pragma once

#include "config/tables/LevelUpTbl.h"
#include "ui/ActivityWindow.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class LevelUpRewardItem;
class LocalizationManager;
class PlayerData;

// The level-up reward window "ui_levelupreward" (no arguments): the player's level and
// experience bar over one row per level of the experience curve that carries a reward, highest
// level first. Rows beyond the rewards are hidden and the list is as tall as the rows shown; it
// opens at the first row that can be claimed, else at the player's own level. Outside audit mode
// two decorations show.
class LevelUpRewardView : public ActivityWindow {
public:
    // The managers the window and its rows use: the window manager, texts and the records (the
    // claims save them).
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_levelupreward";

    engine::Text* Level1 = nullptr;         // "Lv." and the player level
    engine::Text* Level2 = nullptr;         // the player level
    engine::Slider* Exp = nullptr;          // experience within the level
    std::vector<LevelUpRewardItem*> Items;  // the rows, in display order
    engine::Button* CloseBtn = nullptr;     // closes the window
    engine::GameObject* Text = nullptr;     // carries the caption label
    engine::GameObject* Obj1 = nullptr;     // hidden in audit mode
    engine::GameObject* Obj2 = nullptr;     // hidden in audit mode
    engine::ScrollRect* List = nullptr;     // the scrolling list holding the rows

    // Height of a row of the list, in canvas units.
    static constexpr float kRowHeight = 112;

    // Wires the close button.
    void Init() override;
    // Binds every row anew, then asks for the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Shows the level line and the experience bar.
    void BindValue();
    // After a claim click: the level line and the bar again.
    void RewardFinish() { BindValue(); }

private:
    // Fits the list to `count` rows and scrolls it to the row the player looks for first.
    void FitList(const std::vector<LevelUpConfig>& rows);

    const LocalizationManager* _lang = nullptr;
    PlayerData* _player = nullptr;
};

}  // namespace zeph
