/*
 * Works out where a rectangle lies by walking up its parents on each call; no result is cached, so
 * a changed field takes effect at once. Size and PivotInParent turn anchors into parent units,
 * LocalMatrix builds on both, and WorldMatrix chains local matrices up to the root. The size and
 * position setters work backwards, changing sizeDelta or anchoredPosition and leaving the anchors
 * alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

namespace {

// The placement of the parent, or nullptr when the parent is the canvas (a scene root, or none).
const RectTransform* ParentRect(const GameObject& owner) {
    const GameObject* parent = owner.Parent();
    return parent ? &parent->Transform() : nullptr;
}

constexpr Vec2 kCanvasSize{RectTransform::kCanvasWidth, RectTransform::kCanvasHeight};

}  // namespace

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    anchoredPosition = other.anchoredPosition;
    sizeDelta = other.sizeDelta;
    localScale = other.localScale;
    localRotation = other.localRotation;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect(*_owner);
    return parent ? parent->Size() : kCanvasSize;
}

Vec2 RectTransform::Size() const {
    // Anchors 0 and 1 across a 720 wide parent with sizeDelta -40 give 680; equal anchors give
    // sizeDelta itself.
    return Vec2::Scale(anchorMax - anchorMin, ParentSize()) + sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - Vec2::Scale(anchorMax - anchorMin, ParentSize());
}

Vec2 RectTransform::PivotInParent() const {
    // The pivot picks a point within the anchors' span: anchors 0.5 and 1 with pivot 0.5 give
    // 0.75, or 540 in a 720 wide parent.
    const Vec2 reference = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
    return Vec2::Scale(reference, ParentSize()) + anchoredPosition;
}

Affine2 RectTransform::LocalMatrix() const {
    // Applied right to left. Moving the pivot to the origin first is what keeps it fixed under
    // scale and rotation.
    return Affine2::Translation(PivotInParent()) * Affine2::Rotation(localRotation) *
           Affine2::Scaling(localScale) * Affine2::Translation(Vec2{} - Vec2::Scale(pivot, Size()));
}

Affine2 RectTransform::WorldMatrix() const {
    const RectTransform* parent = ParentRect(*_owner);
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

namespace {
Affine2 ParentWorld(const GameObject& owner) {
    const RectTransform* parent = ParentRect(owner);
    return parent ? parent->WorldMatrix() : Affine2{};
}

// The parent's pivot in the parent's local space (the canvas centre for a root object).
Vec2 ParentPivot(const GameObject& owner) {
    const RectTransform* parent = ParentRect(owner);
    return parent ? Vec2::Scale(parent->pivot, parent->Size()) : kCanvasSize * 0.5f;
}
}  // namespace

Vec2 RectTransform::Position() const {
    return ParentWorld(*_owner).Apply(PivotInParent());
}

void RectTransform::SetPosition(Vec2 world) {
    const Affine2 parent = ParentWorld(*_owner);
    // A parent scaled to zero on an axis has no inverse, so the object stays where it is.
    if (!parent.Invertible()) {
        return;
    }
    // PivotInParent already includes anchoredPosition, so adding the difference to the old value
    // lets the anchors' share cancel out.
    anchoredPosition = anchoredPosition + (parent.Inverse().Apply(world) - PivotInParent());
}

Vec2 RectTransform::LocalPosition() const {
    return PivotInParent() - ParentPivot(*_owner);
}

void RectTransform::SetLocalPosition(Vec2 local) {
    anchoredPosition = anchoredPosition + (local + ParentPivot(*_owner) - PivotInParent());
}

Vec2 RectTransform::WorldCenter() const {
    return WorldMatrix().Apply(Size() * 0.5f);
}

Vec2 RectTransform::WorldScale() const {
    const RectTransform* parent = ParentRect(*_owner);
    return parent ? Vec2::Scale(parent->WorldScale(), localScale) : localScale;
}

float RectTransform::WorldRotation() const {
    const RectTransform* parent = ParentRect(*_owner);
    return parent ? parent->WorldRotation() + localRotation : localRotation;
}

Rect RectTransform::CanvasRect() const {
    const Vec2 scaled = Vec2::Scale(Size(), WorldScale());
    // A mirrored object has a negative scale, but the drawn width must stay positive.
    const float w = std::fabs(scaled.x);
    const float h = std::fabs(scaled.y);
    const Vec2 center = WorldCenter();
    // Turns y up into y down: a centre y of 1000 and a height of 100 give a top of 1280 - 1050 =
    // 230.
    return {center.x - w / 2, kCanvasHeight - (center.y + h / 2), w, h};
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const Affine2 matrix = WorldMatrix();
    if (!matrix.Invertible()) {
        // A rectangle flattened by a zero scale contains no point.
        return false;
    }
    // In local space the rectangle is upright with its corner at the origin, so plain range checks
    // work under rotation.
    const Vec2 local = matrix.Inverse().Apply(world);
    const Vec2 size = Size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

}  // namespace engine
