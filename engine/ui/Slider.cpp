/*
 * Reduces pointer positions and direct calls to one clamped value and mirrors it in the anchors of
 * the fill and handle. A press or drag becomes a local point, then a fraction of the slider's
 * extent, then a value, passing through SetNormalizedValue into SetValue, which runs the
 * listeners. SetRange bypasses that path, so it refreshes the anchors itself.
 */
#include "engine/ui/Slider.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EnumJson.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Awake() {
    UpdateVisuals();
}

void Slider::SetValue(float value, bool notify) {
    // NaN would pass through the clamp and, being unequal to everything, also defeat the unchanged
    // test below.
    if (!std::isfinite(value)) {
        return;
    }
    float clamped = std::clamp(value, _min, _max);
    if (wholeNumbers) {
        clamped = std::round(clamped);
    }
    // Compared after clamping and rounding, so small drags within one whole step stay silent: 3.2
    // and 3.4 both give 3.
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::SetRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) {
        return;
    }
    _min = std::min(minValue, maxValue);
    _max = std::max(minValue, maxValue);
    _value = std::clamp(_value, _min, _max);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero; in a range of 10 to 20, 15 gives 0.5.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction, bool notify) {
    if (std::isfinite(fraction)) {
        SetValue(_min + std::clamp(fraction, 0.0f, 1.0f) * (_max - _min), notify);
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsInteractable() || !event.system) {
        return;
    }
    const std::optional<Vec2> local = event.system->ScreenToLocal(Transform(), event.position);
    const Vec2 size = Transform().Size();
    if (!local) {
        return;
    }
    const bool horizontal = direction == SliderDirection::LeftToRight;
    const float extent = horizontal ? size.x : size.y;
    if (extent > 0) {
        SetNormalizedValue((horizontal ? local->x : local->y) / extent);
    }
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal = direction == SliderDirection::LeftToRight;
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = horizontal ? Vec2{t, 1} : Vec2{1, t};
    }
    if (handleRect) {
        // Both anchors share t along the sliding axis, so the handle moves where the fill
        // stretches.
        handleRect->anchorMin = horizontal ? Vec2{t, 0} : Vec2{0, t};
        handleRect->anchorMax = horizontal ? Vec2{t, 1} : Vec2{1, t};
    }
}

namespace {
constexpr std::array<std::string_view, 2> kDirectionNames = {"LeftToRight", "BottomToTop"};
}  // namespace

void from_json(const Json& j, SliderDirection& direction) {
    ReadEnum(j, direction, kDirectionNames);
}

void to_json(Json& j, const SliderDirection& direction) {
    WriteEnum(j, direction, kDirectionNames);
}

}  // namespace engine
