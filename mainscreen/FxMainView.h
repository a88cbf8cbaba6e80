#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace zeph {

// The decorative cloud drifting across the main screen: from `Left` to `Right` at 100 units a
// second, then back at `Left` after a pause of 2 to 4 whole seconds.
class FxMainView : public engine::Component {
public:
    // Canvas units the cloud drifts per second.
    static constexpr float kCloudSpeed = 100;

    engine::RectTransform* FX_Cloud = nullptr;  // the cloud
    engine::RectTransform* Left = nullptr;      // where it starts
    engine::RectTransform* Right = nullptr;     // where it leaves

protected:
    // Puts the cloud at the start.
    void Start() override;
    // Drifts or waits.
    void Update(float deltaTime) override;

private:
    float _cloudSpeed = kCloudSpeed;  // units per second
    float _waitingTime = 0;           // seconds waited so far
    float _needWait = 0;              // seconds to wait
    bool _wait = false;               // waiting at the start
};

}  // namespace zeph
