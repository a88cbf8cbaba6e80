#pragma once

#include "activities/roulette/PrizeDrawWindow.h"
#include "activities/roulette/WheelSpin.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zeph {

class RouletteItem;

// The roulette "ui_roulette" (no arguments): a wheel of prize slots, one per row of the roulette
// table, and the go button in its middle. A draw turns the wheel (WheelSpin) onto the drawn slot
// under the pointer, holds it there for kShowSeconds so the player sees where it stopped, then
// hands the prize to its pop-up. The wheel keeps its angle when the window comes back, so it
// shows the last slot drawn and the next spin starts from there.
class RouletteView : public PrizeDrawWindow {
public:
    // Where the wheel is in a spin.
    using State = WheelSpin::State;
    // Name of the window.
    static constexpr std::string_view kName = "ui_roulette";
    // One turn in degrees.
    static constexpr float ROUND = WheelSpin::ROUND;
    // The go label's x while the next draw needs a video (room for the film icon), and else.
    static constexpr float kGoTextVideoX = 18;
    static constexpr float kGoTextX = 3;
    // Seconds the wheel rests on the drawn slot before the prize's pop-up opens.
    static constexpr float kShowSeconds = 0.6f;

    engine::Button* BackBtn = nullptr;      // closes the window
    engine::Button* Go = nullptr;           // asks for a draw
    engine::GameObject* Table = nullptr;    // the wheel, turned about its centre
    engine::GameObject* GoText = nullptr;   // the go button's label
    engine::GameObject* GoVideo = nullptr;  // the go button's film icon, shown before a video
    engine::Text* LeaveCount = nullptr;     // "剩余次数：" and the draws left
    std::vector<RouletteItem*> Items;       // the wheel's slots, slot i at i x 45 degrees
    float Acceleration = 0;                 // degrees per second squared while speeding up
    float Deceleration = 0;                 // degrees per second squared while slowing down
    float MaxSpeed = 0;                     // top speed, degrees per second
    float MinSpeed = 0;                     // lowest speed, degrees per second

    // Reads the wheel's tuning and wires the buttons.
    void Init() override;
    // Binds the slots to the table's rows, redraws and asks for the banner ad; a spin cut short
    // (the window left mid-draw) ends where the wheel is.
    void OnEnter(const UIArgs& args) override;
    // The go button: asks for a draw.
    void OnGo() { RequestDraw(); }
    // True while the wheel turns or rests on the drawn slot before its prize.
    bool Drawing() const override { return _spin.CurrentState() != State::Stop || _showLeft > 0; }
    // The wheel's motion.
    const WheelSpin& Spin() const { return _spin; }

protected:
    // Turns the wheel.
    void Update(float deltaTime) override;

private:
    void BeginMotion(const RouletteConfig& prize) override;
    void ShowCount() override;
    void BindValue() override;
    // Turns the wheel to an angle.
    void SetAngle(float degrees);

    WheelSpin _spin;      // the wheel's motion
    float _showLeft = 0;  // seconds left to show the drawn slot before the prize
};

}  // namespace zeph
