/*
 * Keeps one global record of frame timing, which BeginFrame advances and the getters read. A new
 * scale or clamp leaves the current delta alone and takes effect at the next BeginFrame. Reset
 * replaces the whole record.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    std::int64_t frame = 0;
    float scale = 1;
    float maxDelta = Time::kDefaultMaxDeltaTime;
};
TimeState g_time;
}  // namespace

float Time::DeltaTime() {
    return g_time.delta;
}
float Time::UnscaledDeltaTime() {
    return g_time.unscaledDelta;
}
double Time::GameTime() {
    return g_time.gameTime;
}
double Time::RealTime() {
    return g_time.realTime;
}
std::int64_t Time::FrameCount() {
    return g_time.frame;
}
float Time::TimeScale() {
    return g_time.scale;
}
float Time::MaxDeltaTime() {
    return g_time.maxDelta;
}

void Time::SetTimeScale(float scale) {
    g_time.scale = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}

void Time::SetMaxDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) {
        g_time.maxDelta = seconds;
    }
}

void Time::BeginFrame(double realSeconds) {
    const double real = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0;
    g_time.unscaledDelta = static_cast<float>(real);
    // The clamp comes before the scale: with the default clamp, a 2 second frame at scale 0.5
    // gives 1/3 * 0.5 = 1/6 game seconds, while the real clock still gains 2.
    g_time.delta =
        static_cast<float>(std::min(real, static_cast<double>(g_time.maxDelta))) * g_time.scale;
    g_time.gameTime += g_time.delta;
    g_time.realTime += real;
    ++g_time.frame;
}

void Time::Reset() {
    g_time = TimeState{};
}

}  // namespace engine
