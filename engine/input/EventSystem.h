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
    // Queues the back action: Escape for an input field taking text, else offered to the active
    // IBackHandlers from the topmost (the last one drawn) down until one takes it.
    void Back();

    // The window pixel over the centre of an object (for injecting events by object).
    Vec2 ScreenPointOf(const GameObject& object) const;
    // Queues a press and release over an object's centre.
    void Click(const GameObject& object);
    // Queues a drag from one object's centre to another's, moving in `steps` steps.
    void Drag(const GameObject& from, const GameObject& to, int steps = 4);

    // Delivers every queued input now.
    void Dispatch();
    // Takes the press under way from its targets (a window opened over them): the release
    // handler gets its release and a drag in progress ends over nothing, at once; no click
    // follows, and the rest of the press (moves, the release) reaches no one. Nothing when the
    // pointer is up.
    void CancelPress();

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
    // One queued input.
    struct Input {
        enum class Kind { Down, Move, Up, Text, Composition, Key, Back } kind;  // what happened
        Vec2 position;                 // pointer kinds: window pixel
        std::string text;              // text kinds: UTF-8
        EditKey key = EditKey::Enter;  // Key: which
    };
    // Delivers one input.
    void Deliver(const Input& input);
    // Delivers the back action.
    void OnBackAction();
    // The pointer goes down: picks the press, click and drag targets.
    void OnDown(Vec2 screen);
    // The pointer moves: begins and continues drags.
    void OnMove(Vec2 screen);
    // The pointer goes up: release, click, end of drag.
    void OnUp(Vec2 screen);
    // An event at a pixel with the press state filled in.
    PointerEvent MakeEvent(Vec2 screen, GameObject* current);

    SceneManager& _scenes;            // where raycasts look
    const CanvasScaler& _canvas;      // window to canvas mapping
    std::deque<Input> _queue;         // input not yet delivered
    Handle<GameObject> _selected;     // takes typed text
    Handle<GameObject> _pressed;      // raycast hit at the press
    Handle<GameObject> _upTarget;     // gets the release: the press's down (else click) handler
    Handle<GameObject> _clickTarget;  // click handler at the press; clicked if still under it
    Handle<GameObject> _dragTarget;   // object whose drag handlers get this press's drag
    Vec2 _pressPosition;              // where the pointer went down
    Vec2 _lastPosition;               // where the previous pointer event was
    bool _down = false;               // the pointer is down
    bool _dragging = false;           // a drag began since the press
};

}  // namespace engine
