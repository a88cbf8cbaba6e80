#pragma once

#include "ui/ActivityWindow.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace zeph {

class PlayerData;

// The user centre "ui_auditUsercenter" (no arguments): the player's name and id and the music
// and sound-effect switches, which go through AudioManager (kept in the preferences, so they
// survive a restart).
class UserCenterView : public ActivityWindow {
public:
    // The managers the window uses: the window manager and sounds.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_auditUsercenter";
    // Switch kinds of OnToggleClick.
    static constexpr int kMusic = 1;
    static constexpr int kEffect = 2;

    engine::Button* CloseBtn = nullptr;       // closes the window
    engine::Text* Name = nullptr;             // the player's name
    engine::Text* Id = nullptr;               // the player's id
    engine::Toggle* MusicToggle = nullptr;    // music on or off
    engine::GameObject* MusicOn = nullptr;    // shown while music is on
    engine::GameObject* MusicOff = nullptr;   // shown while music is off
    engine::Toggle* EffectToggle = nullptr;   // sound effects on or off
    engine::GameObject* EffectOn = nullptr;   // shown while effects are on
    engine::GameObject* EffectOff = nullptr;  // shown while effects are off

    // Wires the close button and the switches.
    void Init() override { BindEvent(); }
    // Sets the switches from the stored flags (storing nothing), shows the player, then asks for
    // the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Shows the player's name and id and the switches' pictures.
    void BindValue();
    // Shows each switch's on or off picture.
    void BindToggle();
    // Wires the close button and the switches.
    void BindEvent();
    // A switch changed: kMusic or kEffect, and its new state.
    void OnToggleClick(int type, bool on);
    // Closes the window.
    void OnClickBack() { CloseWindow(); }

private:
    PlayerData* _player = nullptr;
};

}  // namespace zeph
