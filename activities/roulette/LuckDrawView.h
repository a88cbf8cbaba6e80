#pragma once

#include "activities/roulette/PrizeDrawWindow.h"
#include "engine/scene/Vec2.h"

#include <array>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// The lucky draw "ui_luckdraw" (no arguments): four prize icons that jiggle along fixed paths,
// four short steps of kStepSeconds each, easing into and out of every step; then the drawn
// prize goes to its pop-up and the icons stand where they stood.
class LuckDrawView : public PrizeDrawWindow {
public:
    // Where the icons are in a draw.
    enum class Stage {
        Start = 0,  // moving
        Stop = 1,   // at rest
    };
    // Name of the window.
    static constexpr std::string_view kName = "ui_luckdraw";
    // Seconds of one step.
    static constexpr float kStepSeconds = 0.15f;
    // Steps of a draw.
    static constexpr int kSteps = 4;
    // How far each icon moves in each step, in local units: kPaths[step][icon].
    static constexpr std::array<std::array<engine::Vec2, 4>, kSteps> kPaths{{
        {{{-8, 35}, {-26, 63}, {5, 33}, {28, 63}}},
        {{{69, 30}, {-31, -40}, {-44, 31}, {-59, -63}}},
        {{{108, -30}, {26, -23}, {-85, -43}, {-30, 46}}},
        {{{-61, -35}, {32, 23}, {-36, -21}, {-61, -9}}},
    }};

    engine::Button* CloseBtn = nullptr;      // closes the window
    engine::Button* GetBtn = nullptr;        // asks for a draw
    engine::Image* GetImage = nullptr;       // the prize board's picture
    engine::GameObject* GetVideo = nullptr;  // the button's film icon, shown before a video
    engine::Text* Count = nullptr;           // the draws left
    engine::GameObject* Icon1 = nullptr;     // the four moving icons
    engine::GameObject* Icon2 = nullptr;
    engine::GameObject* Icon3 = nullptr;
    engine::GameObject* Icon4 = nullptr;

    // Wires the buttons.
    void Init() override;
    // Keeps the icons' resting places and redraws.
    void OnEnter(const UIArgs& args) override;
    // The get button: asks for a draw.
    void OnClickGet() { RequestDraw(); }
    // True while the icons move.
    bool Drawing() const override { return _stage == Stage::Start; }
    // The offset of icon `icon` (0 to 3) from its resting place after `seconds` of a draw.
    static engine::Vec2 Offset(int icon, float seconds);

protected:
    // Moves the icons.
    void Update(float deltaTime) override;

private:
    void BeginMotion(const RouletteConfig& prize) override;
    void ShowCount() override;
    void BindValue() override;
    // The four icons, in order.
    std::array<engine::GameObject*, 4> Icons() const { return {Icon1, Icon2, Icon3, Icon4}; }
    // Puts each icon at its resting place plus its offset after `seconds` of a draw.
    void PlaceIcons(float seconds);

    std::array<engine::Vec2, 4> _rest{};  // the icons' resting local positions (t1 to t4)
    Stage _stage = Stage::Stop;
    float _runTime = 0;  // seconds within the current step
    int _c = 0;          // the current step
};

}  // namespace zeph
