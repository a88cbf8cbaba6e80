#pragma once

#include "engine/input/EditKey.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vec2.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {

class CanvasScaler;
class GameObject;
class RectTransform;
class SceneManager;

// Routes pointer and text input to components. Input is queued (by the window code, or by tests)
// and delivered in the frame's input phase (or at once with Dispatch()). A pointer event goes to
// the topmost active raycast target under the pointer (the last one drawn): the handler is the
// first component implementing the handler interface on that object or its nearest ancestor.
// Pointer positions are window pixels (origin top-left, y down). One pointer (no multi-touch).
class EventSystem {
public:
    // Default distance in window pixels the pointer must move before a drag begins.
    static constexpr float kDefaultDragThreshold = 10;

    // Routes input into these scenes, mapping the window with `canvas`.
    EventSystem(SceneManager& scenes, const CanvasScaler& canvas);

    // Queues the pointer going down at a window pixel.
    void PointerDown(Vec2 screen);
    // Queues the pointer moving to a window pixel.
    void PointerMove(Vec2 screen);
    // Queues the pointer going up at a window pixel.
    void PointerUp(Vec2 screen);
    // Queues committed UTF-8 text for the selected input field.
    void TextInput(std::string utf8);
    // Queues the input method's unfinished composition text.
    void TextComposition(std::string utf8);
    // Queues an editing key for the selected input field.
    void KeyDown(EditKey key);

    // The window pixel over the centre of an object (for injecting events by object).
    Vec2 ScreenPointOf(const GameObject& object) const;
    // Queues a press and release over an object's centre.
    void Click(const GameObject& object);
    // Queues a drag from one object's centre to another's, moving in `steps` steps.
    void Drag(const GameObject& from, const GameObject& to, int steps = 4);

    // Delivers every queued input now.
    void Dispatch();

    // The topmost active raycast target under a window pixel, or nullptr.
    GameObject* RaycastTop(Vec2 screen) const;
    // The world point under a window pixel in the plane of a rectangle (the canvas plane: every
    // rectangle of the 2D canvas shares it); nullopt for a non-finite position.
    std::optional<Vec2> ScreenToWorld(const RectTransform& rect, Vec2 screen) const;
    // The point under a window pixel in a rectangle's own local space (origin bottom-left).
    std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screen) const;

    // The object taking typed text, or nullptr.
    GameObject* Selected() const { return _selected.Get(); }
    // Selects an object (nullptr clears); the old and new get OnDeselect / OnSelect.
    void SetSelected(GameObject* object);
    // True while the selected object takes typed text (the window starts SDL text input then).
    bool WantsTextInput() const;
    // True while the pointer is down.
    bool PointerIsDown() const { return _down; }

    // Distance the pointer must move before a drag begins, in window pixels.
    float dragThreshold = kDefaultDragThreshold;

private:
    struct Input {
        enum class Kind { Down, Move, Up, Text, Composition, Key } kind;
        Vec2 position;
        std::string text;
        EditKey key = EditKey::Enter;
    };
    void Deliver(const Input& input);
    void OnDown(Vec2 screen);
    void OnMove(Vec2 screen);
    void OnUp(Vec2 screen);
    PointerEvent MakeEvent(Vec2 screen, GameObject* current);

    SceneManager& _scenes;
    const CanvasScaler& _canvas;
    std::deque<Input> _queue;
    Handle<GameObject> _selected;
    Handle<GameObject> _pressed;      // raycast hit at the press
    Handle<GameObject> _upTarget;     // gets the release: the press's down (else click) handler
    Handle<GameObject> _clickTarget;  // click handler at the press; clicked if still under it
    Handle<GameObject> _dragTarget;   // object whose drag handlers get this press's drag
    Vec2 _pressPosition;
    Vec2 _lastPosition;
    bool _down = false;
    bool _dragging = false;
};

}  // namespace engine
