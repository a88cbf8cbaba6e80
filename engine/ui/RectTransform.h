#pragma once

#include "engine/scene/Affine2.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"

namespace engine {

class GameObject;

// The placement of an object on the 720x1280 reference canvas, relative to its parent's rectangle
// (a root object's parent rectangle is the whole canvas).
//
// World and local space use canvas units with the origin at the bottom-left and y pointing up.
// Anchors and pivot are fractions of the parent's / own rectangle: (0, 0) bottom-left, (1, 1)
// top-right. The rectangle's size is (anchorMax - anchorMin) * parent size + sizeDelta; the pivot
// sits at lerp(anchorMin, anchorMax, pivot) of the parent plus anchoredPosition. Scale and
// rotation (degrees, counter-clockwise) apply around the pivot.
class RectTransform {
public:
    // Canvas width in units.
    static constexpr float kCanvasWidth = 720;
    // Canvas height in units.
    static constexpr float kCanvasHeight = 1280;

    // The placement of `owner`.
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Copies every placement field of another rectangle (not its owner).
    void CopyPlacementFrom(const RectTransform& other);

    Vec2 anchorMin{0.5f, 0.5f};   // lower-left anchor, fraction of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};   // upper-right anchor, fraction of the parent's rectangle
    Vec2 pivot{0.5f, 0.5f};       // fixed point of scale and rotation, fraction of own size
    Vec2 anchoredPosition{0, 0};  // pivot offset from its anchor reference point
    Vec2 sizeDelta{100, 100};     // size beyond the anchors' span (the size for equal anchors)
    Vec2 localScale{1, 1};        // scale around the pivot
    float localRotation = 0;      // rotation around the pivot, degrees counter-clockwise

    // The object this placement belongs to.
    GameObject& Owner() const { return *_owner; }
    // Own rectangle size in local units.
    Vec2 Size() const;
    // Sets sizeDelta so that Size() becomes `size` with the current anchors.
    void SetSize(Vec2 size);
    // The parent's rectangle size (the canvas for a root object).
    Vec2 ParentSize() const;

    // Maps own local space (origin at the rectangle's bottom-left) to the parent's local space.
    Affine2 LocalMatrix() const;
    // Maps own local space to world (canvas) space.
    Affine2 WorldMatrix() const;

    // World position of the pivot.
    Vec2 Position() const;
    // Moves the object so that its pivot lands on a world position.
    void SetPosition(Vec2 world);
    // Pivot position relative to the parent's pivot, in the parent's local units.
    Vec2 LocalPosition() const;
    // Moves the pivot to a position relative to the parent's pivot.
    void SetLocalPosition(Vec2 local);

    // World position of the rectangle's centre.
    Vec2 WorldCenter() const;
    // Size on the canvas, scales of every ancestor applied (signed: negative means mirrored).
    Vec2 WorldScale() const;
    // Rotation on the canvas, degrees counter-clockwise (sum of the ancestors' rotations).
    float WorldRotation() const;

    // The rectangle ready for drawing: canvas units, origin at the canvas's TOP-left, y DOWN,
    // unrotated, centred on WorldCenter() with |Size() * WorldScale()| as its size. Draw it rotated
    // by WorldRotation() around its centre (clockwise on screen is -WorldRotation()).
    Rect CanvasRect() const;

    // Maps a world point into own local space (origin bottom-left of the rectangle).
    Vec2 WorldToLocal(Vec2 world) const;
    // True when a world point lies inside the (rotated, scaled) rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

private:
    // A rectangle's world matrix with its size, found in one walk up the parents.
    struct Placement {
        Affine2 world;  // own local space to world space
        Vec2 size;      // own rectangle size
    };
    // Own size inside a parent rectangle of this size.
    Vec2 SizeIn(Vec2 parentSize) const;
    // The pivot's position in the parent's local space, for a parent rectangle of this size.
    Vec2 PivotIn(Vec2 parentSize) const;
    // LocalMatrix for a parent rectangle and an own rectangle of these sizes.
    Affine2 LocalMatrixIn(Vec2 parentSize, Vec2 size) const;
    // Own world matrix and size; each ancestor is sized once (asking each its Size() would size
    // the ancestors above it again at every level).
    Placement WorldPlacement() const;
    // The parent's placement (the canvas, unmoved, for a root object).
    Placement ParentPlacement() const;
    GameObject* _owner;  // the object placed
};

}  // namespace engine
