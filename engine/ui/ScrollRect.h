#pragma once

#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Vec2.h"

namespace engine {

class RectTransform;

// A scrolling list: dragging moves `content` inside `viewport` (usually with a RectMask), limited
// so the content never leaves a gap. Vertical by default. Content taller than the viewport can be
// scrolled from its top (normalised position 1) to its bottom (0).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* content = nullptr;   // the moving list (anchored at the viewport's top)
    RectTransform* viewport = nullptr;  // the visible window (the ScrollRect's own when none)
    bool vertical = true;               // scrolls up and down
    bool horizontal = false;            // scrolls left and right
    Event<Vec2> onValueChanged;         // run with the normalised position after it moves

    // Position of the content: x 0 left .. 1 right, y 0 bottom .. 1 top.
    Vec2 NormalizedPosition() const;
    // Scrolls to a normalised position (clamped to 0..1).
    void SetNormalizedPosition(Vec2 position);
    // Vertical position: 1 top, 0 bottom.
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Scrolls vertically: 1 top, 0 bottom.
    void SetVerticalNormalizedPosition(float y);

    // Starts following the pointer.
    void OnBeginDrag(PointerEvent& event) override;
    // Moves the content with the pointer.
    void OnDrag(PointerEvent& event) override;
    // Stops following the pointer.
    void OnEndDrag(PointerEvent& event) override;

private:
    // The viewport, or the ScrollRect's own rectangle when none is set.
    RectTransform& ViewportRect() const;
    // How far the content can move on each axis (0 when it fits).
    Vec2 ScrollRange() const;
    // Moves the content back inside its limits.
    void ClampContent();
    Vec2 _contentStart;      // content's world position when the drag began
    Vec2 _pointerStart;      // press point in viewport space when the drag began
    bool _dragging = false;  // following the pointer
};

}  // namespace engine
