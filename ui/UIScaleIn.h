#pragma once

#include "engine/scene/Component.h"

namespace zeph {

// Makes a window's panel open with a short scale-in: each time its object is shown, it grows
// from `FromScale` to full size in `Seconds` (unscaled time, so a paused game still animates),
// easing out.
class UIScaleIn : public engine::Component {
public:
    // Seconds the scale-in lasts when the layout does not say.
    static constexpr float kDefaultSeconds = 0.18f;
    // Starting scale when the layout does not say.
    static constexpr float kDefaultFromScale = 0.8f;

    float Seconds = kDefaultSeconds;      // length of the scale-in
    float FromScale = kDefaultFromScale;  // scale the panel starts from

    // True while the panel is still growing.
    bool Playing() const { return _elapsed < Seconds; }

protected:
    // Starts the scale-in from the small scale.
    void OnEnable() override;
    // Grows the panel; full size once the time has run.
    void Update(float deltaTime) override;

private:
    // Sets the scale for the elapsed time.
    void Apply();

    float _elapsed = 0;  // seconds since the panel was shown
};

}  // namespace zeph
