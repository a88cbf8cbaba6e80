#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the running game: the game clock (scaled, each frame's delta clamped) and the
// real clock. Advanced once per frame by Game; read by components and routines.
class Time {
public:
    // Default longest game delta of one frame, in seconds.
    static constexpr float kDefaultMaxDeltaTime = 1.0f / 3.0f;

    // Game seconds of the current frame: min(real delta, max delta) * time scale.
    static float DeltaTime();
    // Real seconds of the current frame (unscaled, unclamped).
    static float UnscaledDeltaTime();
    // Game seconds since the game started (sum of DeltaTime).
    static double GameTime();
    // Real seconds since the game started (sum of UnscaledDeltaTime).
    static double RealTime();
    // Number of the current frame; 0 before the first frame.
    static std::int64_t FrameCount();
    // Factor from real to game time (1 normal, 0 paused).
    static float TimeScale();
    // Sets the time scale; negative or non-finite values become 0.
    static void SetTimeScale(float scale);
    // The longest game delta one frame may have.
    static float MaxDeltaTime();
    // Sets the longest game delta (values below 0 or non-finite are refused).
    static void SetMaxDeltaTime(float seconds);

    // Starts a frame that took `realSeconds` (negative or non-finite counts as 0).
    static void BeginFrame(double realSeconds);
    // Back to frame 0, time 0, scale 1 and the default clamp.
    static void Reset();
};

}  // namespace engine
