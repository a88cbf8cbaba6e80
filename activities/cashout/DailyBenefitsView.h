#pragma once

#include "ui/ActivityWindow.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace zeph {

class DailyBenefitsItem;
class PlayerData;

// The daily-benefits window "ui_withDrawVideo" (no arguments): one bar per target of the
// video cash-out table, filled by the rewarded videos watched here, each full bar withdrawable
// through the game server; and the free-energy button with its cool-down, which sometimes
// shows a full-screen or an interstitial ad. A feed ad shows while the window is open, its
// close button hidden until the ad's delay has passed.
class DailyBenefitsView : public ActivityWindow {
public:
    // The managers the window and its rows use: the window manager, the host bridge, the records
    // and the WeChat binding.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_withDrawVideo";
    // Seconds between two free energies when the tuning table does not say.
    static constexpr int kDefaultEnergyCoolDown = 30;

    engine::Button* achieveTiliBtn = nullptr;                // takes a free energy
    engine::Button* watchAdsBtn = nullptr;                   // watches a video to fill the bars
    engine::Button* closeBtn = nullptr;                      // closes the window
    engine::GameObject* Grid = nullptr;                      // parent of the target rows
    engine::GameObject* ItemObj = nullptr;                   // template of a target row
    engine::ScrollRect* Scroll = nullptr;                    // the rows' scroll area
    int DailyFLAchieveEnergyBtnCD = kDefaultEnergyCoolDown;  // seconds between free energies

    // Wires the buttons and reads the free-energy cool-down.
    void Init() override;
    // Asks for the feed ad and fills the page a tenth of a second later.
    void OnEnter(const UIArgs& args) override;
    // The watch button: a rewarded video that fills every bar by a random step.
    void OnWatchAds();
    // The free-energy button.
    void OnAchieveEnergy();
    // Gives one free energy of today's and saves.
    void AddEnergy();
    // The target rows shown.
    const std::vector<DailyBenefitsItem*>& Items() const { return _itemList; }

private:
    // Enables scrolling and the free-energy button, and binds one row per target.
    void SetIndex();
    // Enables the free-energy button only while free energy is left today.
    void RefreshEnergyButton();

    std::vector<DailyBenefitsItem*> _itemList;  // the rows, in table order
    PlayerData* _player = nullptr;              // the player record
    bool _playFull = true;                      // the next ad is the full-screen one
};

}  // namespace zeph
