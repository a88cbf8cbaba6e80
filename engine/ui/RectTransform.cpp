/*
 * Works out where a rectangle lies on the canvas from its anchors, pivot, offset, scale and
 * rotation. Nothing is cached: each query walks up the parents to the canvas, so a changed
 * ancestor shows at once, at a cost that grows with depth. SizeIn and PivotIn hold the layout
 * arithmetic, LocalMatrixIn turns it into a matrix, and WorldPlacement chains the matrices. The
 * setters solve the same formulas backwards and store only sizeDelta or anchoredPosition.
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

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return Vec2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Vec2 RectTransform::Size() const {
    return SizeIn(ParentSize());
}

// Inverse of SizeIn: with anchors 0 to 1 across a parent 720 wide, a width of 700 stores -20. The
// result holds for the parent's present size; stretched anchors follow later changes.
void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - Vec2::Scale(anchorMax - anchorMin, ParentSize());
}

// With x anchors 0 and 1, pivot 0.5 and a parent 720 wide, the reference is 0.5, so the pivot sits
// at 360 plus the offset.
Vec2 RectTransform::PivotIn(Vec2 parentSize) const {
    const Vec2 reference = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
    return Vec2::Scale(reference, parentSize) + anchoredPosition;
}

// The rightmost factor acts first: the pivot moves to the origin, then scale and rotation act
// around it, then it goes to its place in the parent. Another order would make the pivot drift
// when scaled or rotated.
Affine2 RectTransform::LocalMatrixIn(Vec2 parentSize, Vec2 size) const {
    return Affine2::Translation(PivotIn(parentSize)) * Affine2::Rotation(localRotation) *
           Affine2::Scaling(localScale) * Affine2::Translation(Vec2{} - Vec2::Scale(pivot, size));
}

Affine2 RectTransform::LocalMatrix() const {
    const Vec2 parentSize = ParentSize();
    return LocalMatrixIn(parentSize, SizeIn(parentSize));
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    const RectTransform* parent = ParentRect(*_owner);
    return parent ? parent->WorldPlacement() : Placement{Affine2{}, kCanvasSize};
}

RectTransform::Placement RectTransform::WorldPlacement() const {
    const RectTransform* parent = ParentRect(*_owner);
    if (!parent) {
        const Vec2 size = SizeIn(kCanvasSize);
        return {LocalMatrixIn(kCanvasSize, size), size};
    }
    // The parent's size must be known first, since both own size and pivot depend on it.
    const Placement above = parent->WorldPlacement();
    const Vec2 size = SizeIn(above.size);
    return {above.world * LocalMatrixIn(above.size, size), size};
}

Affine2 RectTransform::WorldMatrix() const {
    return WorldPlacement().world;
}

Vec2 RectTransform::Position() const {
    const Placement parent = ParentPlacement();
    return parent.world.Apply(PivotIn(parent.size));
}

void RectTransform::SetPosition(Vec2 world) {
    const Placement parent = ParentPlacement();
    // A parent flattened by a zero scale has no inverse, so the object stays where it is.
    if (!parent.world.Invertible()) {
        return;
    }
    // Adding the difference in the parent's space leaves anchors and size alone.
    anchoredPosition =
        anchoredPosition + (parent.world.Inverse().Apply(world) - PivotIn(parent.size));
}

namespace {
// The parent's pivot in the parent's local space, from its size (the canvas centre for a root
// object).
Vec2 ParentPivot(const RectTransform* parent, Vec2 parentSize) {
    return parent ? Vec2::Scale(parent->pivot, parentSize) : kCanvasSize * 0.5f;
}
}  // namespace

Vec2 RectTransform::LocalPosition() const {
    const Vec2 parentSize = ParentSize();
    return PivotIn(parentSize) - ParentPivot(ParentRect(*_owner), parentSize);
}

// Shifts the offset by the target minus the present pivot position, so LocalPosition then returns
// local.
void RectTransform::SetLocalPosition(Vec2 local) {
    const Vec2 parentSize = ParentSize();
    anchoredPosition = anchoredPosition +
                       (local + ParentPivot(ParentRect(*_owner), parentSize) - PivotIn(parentSize));
}

Vec2 RectTransform::WorldCenter() const {
    const Placement placement = WorldPlacement();
    return placement.world.Apply(placement.size * 0.5f);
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
    const Placement placement = WorldPlacement();
    const Vec2 scaled = Vec2::Scale(placement.size, WorldScale());
    // Mirrored scales are negative, but a drawn size must not be.
    const float w = std::fabs(scaled.x);
    const float h = std::fabs(scaled.y);
    const Vec2 center = placement.world.Apply(placement.size * 0.5f);
    // Flips y: a centre at 1000 with height 100 has its top edge at 1050, giving 1280 - 1050 =
    // 230.
    return {center.x - w / 2, kCanvasHeight - (center.y + h / 2), w, h};
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const Placement placement = WorldPlacement();
    if (!placement.world.Invertible()) {
        return false;
    }
    // Testing in local space handles rotation and scale without extra work; points on the edges
    // count as inside.
    const Vec2 local = placement.world.Inverse().Apply(world);
    const Vec2 size = placement.size;
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

}  // namespace engine
