#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// The energy counter beside the buy button: the text "energy/cap" (refreshed every 0.6 s and at
// start) and a gauge whose water surface sinks as energy runs out.
class EnergyGauge : public engine::Component {
public:
    // Seconds between two refreshes of the text and the water surface.
    static constexpr float kRefreshSeconds = 0.6f;
    // Units the water surface sinks from full to empty.
    static constexpr float kWaterDepth = 100;

    engine::Text* LeaveCount = nullptr;   // "energy/cap"
    engine::GameObject* Water = nullptr;  // the water surface
    engine::Image* WaterValue = nullptr;  // the gauge's fill

protected:
    // Reads the cap ("MaxEnergy") and shows the energy at once.
    void Start() override;
    // Fills the gauge every frame, refreshes the text and surface every 0.6 s.
    void Update(float deltaTime) override;

private:
    // Shows the text and places the water surface.
    void Refresh(int energy);

    int _maxEnergy = 0;     // the gauge's full mark
    float _energyTime = 0;  // seconds since the last refresh
};

}  // namespace zeph
