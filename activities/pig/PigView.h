#pragma once

#include "ui/ActivityWindow.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class PlayerData;

// The piggy bank "ui_pig" (no arguments): the pig's level and bar, the dividend per building and
// the feed button, which feeds the pig advertisement counts through PiggyBank.
class PigView : public ActivityWindow {
public:
    // The managers the window uses: the window manager and the records.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_pig";

    engine::Button* FeedBtn = nullptr;      // feeds the pig
    engine::Button* CloseBtn = nullptr;     // closes the window
    engine::Text* DescGetMoney = nullptr;   // yesterday's dividend per building
    engine::Text* Lv = nullptr;             // "Lv." and the pig's level
    engine::Text* DescCost = nullptr;       // the counts collected and one feed's cost
    engine::Slider* Slider = nullptr;       // the level's bar
    engine::Image* PigImage = nullptr;      // the pig (the template's picture)
    engine::GameObject* FillObj = nullptr;  // the bar's visible fill

    // Wires the buttons.
    void Init() override;
    // Binds the pig, then asks for the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Applies due level-ups and shows the pig.
    void BindValue();
    // Grows the pig by `amount` (PiggyBank::GetExp).
    void GetExp(int amount);
    // One feed; shows why when nothing is fed.
    void ClickFeedBtn();

private:
    PlayerData* _player = nullptr;
};

}  // namespace zeph
