#pragma once

#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// Direction in which a slider's value grows.
enum class SliderDirection { LeftToRight, BottomToTop };

// Reads a direction by name ("LeftToRight", "BottomToTop") or number.
void from_json(const Json& j, SliderDirection& direction);
// Writes a direction by name.
void to_json(Json& j, const SliderDirection& direction);

// A value between a minimum and a maximum, shown by stretching `fillRect` (its anchorMax follows
// the value) and placing `handleRect`; pressing or dragging on the slider sets the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    RectTransform* fillRect = nullptr;    // stretched from the start to the value (may be none)
    RectTransform* handleRect = nullptr;  // anchored at the value (may be none)
    SliderDirection direction = SliderDirection::LeftToRight;  // where the value grows
    bool wholeNumbers = false;                                 // rounds the value to integers
    Event<float> onValueChanged;  // run with the new value when it changes

    // The current value.
    float Value() const { return _value; }
    // Sets the value (clamped, rounded when wholeNumbers); listeners run when it changes and
    // `notify` is true. Non-finite values are ignored.
    void SetValue(float value, bool notify = true);
    // Smallest value.
    float MinValue() const { return _min; }
    // Largest value.
    float MaxValue() const { return _max; }
    // Sets the range (swapped when reversed); the value is clamped into it without listeners.
    void SetRange(float minValue, float maxValue);
    // The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    // Sets the value from a fraction of the range.
    void SetNormalizedValue(float fraction, bool notify = true);

    // Sets the value from the pointer position.
    void OnPointerDown(PointerEvent& event) override;
    // Follows the pointer.
    void OnDrag(PointerEvent& event) override;

protected:
    void Awake() override;

private:
    // Sets the value from where the pointer is along the slider.
    void SetFromPointer(const PointerEvent& event);
    // Moves the fill and handle to the value.
    void UpdateVisuals();
    float _value = 0;  // current value
    float _min = 0;    // smallest value
    float _max = 1;    // largest value
};

}  // namespace engine
