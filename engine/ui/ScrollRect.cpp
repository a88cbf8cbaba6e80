/*
 * Scrolls content by comparing its bounds with the viewport in the viewport's local space.
 * ScrollRange is the overflow on each axis; NormalizedPosition gives the content's offset as a
 * clamped fraction of it, and SetNormalizedPosition turns such a fraction back into a move, so
 * ClampContent simply feeds one into the other. OnBeginDrag stores the starting points that OnDrag
 * measures from until OnEndDrag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

// The content's lower-left and upper-right corners in the viewport's local space.
struct Bounds {
    Vec2 min;
    Vec2 max;
};

Bounds ContentInViewport(const RectTransform& content, const RectTransform& viewport) {
    const Affine2 toViewport = viewport.WorldMatrix().Inverse() * content.WorldMatrix();
    const Vec2 a = toViewport.Apply({0, 0});
    const Vec2 b = toViewport.Apply(content.Size());
    // A negative scale swaps the corners, so each axis is sorted.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

RectTransform& ScrollRect::ViewportRect() const {
    return viewport ? *viewport : Transform();
}

Vec2 ScrollRect::ScrollRange() const {
    if (!content) {
        return {};
    }
    const Bounds bounds = ContentInViewport(*content, ViewportRect());
    const Vec2 view = ViewportRect().Size();
    return {std::max(0.0f, bounds.max.x - bounds.min.x - view.x),
            std::max(0.0f, bounds.max.y - bounds.min.y - view.y)};
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) {
        return {0, 1};
    }
    const Bounds bounds = ContentInViewport(*content, ViewportRect());
    const Vec2 range = ScrollRange();
    const float x = range.x > 0 ? std::clamp(-bounds.min.x / range.x, 0.0f, 1.0f) : 0.0f;
    // A 1000 high list in a 400 high viewport has a range of 600: min y -600 gives 1 (top) and min
    // y 0 gives 0 (bottom). A list that fits counts as at the top.
    const float y = range.y > 0 ? std::clamp(-bounds.min.y / range.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) {
        return;
    }
    RectTransform& view = ViewportRect();
    const Bounds bounds = ContentInViewport(*content, view);
    const Vec2 range = ScrollRange();
    const Vec2 size = view.Size();
    // At x 0 the content's left edge meets the viewport's; at y 1 its top edge meets the top.
    const float wantMinX = -std::clamp(position.x, 0.0f, 1.0f) * range.x;
    // For that same list, y 0.5 asks for a top edge at 400 + 0.5 * 600 = 700, which is 300 above
    // the viewport.
    const float wantMaxY = size.y + (1 - std::clamp(position.y, 0.0f, 1.0f)) * range.y;
    // An axis that is switched off gets no shift, so clamping leaves it alone too.
    const Vec2 shift{horizontal ? wantMinX - bounds.min.x : 0.0f,
                     vertical ? wantMaxY - bounds.max.y : 0.0f};
    // The shift is an offset, not a point, so it goes through ApplyVector before being added to a
    // world position.
    content->SetPosition(content->Position() + view.WorldMatrix().ApplyVector(shift));
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::ClampContent() {
    SetNormalizedPosition(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content || !event.system) {
        return;
    }
    // From the press: the movement up to the drag threshold moves the list too.
    const std::optional<Vec2> local =
        event.system->ScreenToLocal(ViewportRect(), event.pressPosition);
    // _dragging stays false here, so OnDrag ignores the events that follow.
    if (!local) {
        return;
    }
    _dragging = true;
    _pointerStart = *local;
    _contentStart = content->Position();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!_dragging || !content || !event.system) {
        return;
    }
    const std::optional<Vec2> local = event.system->ScreenToLocal(ViewportRect(), event.position);
    if (!local) {
        return;
    }
    // Measured from the press, not the previous event, so after a pull past the end the content
    // stays there until the pointer comes back.
    Vec2 moved = *local - _pointerStart;
    moved.x = horizontal ? moved.x : 0;
    moved.y = vertical ? moved.y : 0;
    content->SetPosition(_contentStart + ViewportRect().WorldMatrix().ApplyVector(moved));
    ClampContent();
    // Runs after clamping, so listeners get the limited position, and they run even if the content
    // could not move.
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEvent& /*event*/) {
    _dragging = false;
}

}  // namespace engine
