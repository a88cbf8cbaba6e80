/*
 * Turns window input into handler calls on scene components. The pointer, text, key and back entry
 * points only append to a queue; Dispatch drains it in arrival order and Deliver routes each item
 * by kind. Pointer items are raycast through the scenes: a press picks its down, click, release
 * and drag targets, and the following moves and the release use those stored targets instead of
 * choosing new ones. Text and keys go to the selected object. CancelPress and SetSelected bypass
 * the queue and call handlers at once. Targets are held as handles and read again before use,
 * because a handler may destroy objects.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/IBackHandler.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/ITextInputHandler.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// True when some active, enabled component of the object implements I.
template <class I>
bool Handles(const GameObject& object) {
    // Disabled components do not count, so an object whose only handler is disabled is passed over
    // and the search goes on to its ancestors.
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& c) {
        return c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get()) != nullptr;
    });
}

// The object itself or its nearest ancestor that handles I, or nullptr.
template <class I>
GameObject* HandlerObject(GameObject* from) {
    // A null start skips the loop and gives nullptr, so a raycast that hit nothing can be passed
    // straight in.
    for (GameObject* at = from; at; at = at->Parent()) {
        if (Handles<I>(*at)) {
            return at;
        }
    }
    return nullptr;
}

// Calls every active, enabled component of `target` implementing I; exceptions are logged.
template <class I, class F>
void Send(GameObject* target, F&& call) {
    if (!target) {
        return;
    }
    Handle<GameObject> alive(target);
    const auto& components = target->Components();
    // The receivers are copied into handles before the first call, since a handler may add, remove
    // or destroy components while this loop runs.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : components) {
        receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        I* handler = component ? dynamic_cast<I*>(component) : nullptr;
        // Checked right before each call rather than when collecting: an earlier receiver may have
        // disabled or destroyed this one.
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        Lifecycle::CallbackScope scope;
        // The try block sits inside the loop, so a receiver that throws a std::exception does not
        // keep the remaining ones from being called.
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error("Input handler on '" + component->Object().Path() + "' failed: " + e.what());
        }
    }
}

// One of the three interfaces is enough: an object that only handles the end of a drag still
// becomes the drag target and hides draggable ancestors.
bool IsDraggable(GameObject& object) {
    return Handles<IBeginDragHandler>(object) || Handles<IDragHandler>(object) ||
           Handles<IEndDragHandler>(object);
}

// Finds a single object for the whole drag. Separate HandlerObject searches per interface could
// send the begin, the moves and the end to different ancestors.
GameObject* DragHandlerObject(GameObject* from) {
    for (GameObject* at = from; at; at = at->Parent()) {
        if (IsDraggable(*at)) {
            return at;
        }
    }
    return nullptr;
}

// An object counts as below itself, and a null `object` is below nothing.
bool IsBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* at = object; at; at = at->Parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// What a component is to the raycast.
enum class RaycastRole : std::uint8_t { Other, Graphic, Mask };

// The raycast role of a component's type, found by dynamic_cast once per type: a raycast asks
// every component of every active object, and a failing dynamic_cast walks the class tree.
RaycastRole RoleOf(const Component& component) {
    // Kept for the life of the program and keyed by the address of the type's type_info. Should
    // one type have two such addresses, it merely gets two entries with the same role.
    static std::unordered_map<const std::type_info*, RaycastRole> roles;
    const std::type_info* type = &typeid(component);
    auto it = roles.find(type);
    if (it == roles.end()) {
        const RaycastRole role = dynamic_cast<const Graphic*>(&component)    ? RaycastRole::Graphic
                                 : dynamic_cast<const RectMask*>(&component) ? RaycastRole::Mask
                                                                             : RaycastRole::Other;
        it = roles.emplace(type, role).first;
    }
    return it->second;
}

// Depth-first in drawing order; the last hit is the topmost.
void Raycast(const GameObject& object, Vec2 world, const GameObject*& top) {
    // An inactive object hides its whole subtree from the raycast.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    bool clipped = false;
    for (const auto& component : object.Components()) {
        const RaycastRole role = RoleOf(*component);
        if (role == RaycastRole::Graphic) {
            const auto& graphic = static_cast<const Graphic&>(*component);
            if (graphic.raycastTarget && graphic.IsActiveAndEnabled() &&
                object.Transform().ContainsWorldPoint(world)) {
                top = &object;
            }
        } else if (role == RaycastRole::Mask) {
            const auto& mask = static_cast<const RectMask&>(*component);
            // With several masks on one object, being outside one of them is enough to clip. The
            // flag is only acted on after the loop, so a mask limits the children but not the
            // object's own graphic, whatever the component order.
            clipped = clipped || !mask.Contains(world.x, world.y);
        }
    }
    if (clipped) {
        return;
    }
    // Children are visited even when the point misses this object, so a child sticking out of its
    // parent can still be hit unless a mask clips it.
    for (const auto& child : object.Children()) {
        Raycast(*child, world, top);
    }
}

}  // namespace

// Both arguments are kept by reference and must outlive this object.
EventSystem::EventSystem(SceneManager& scenes, const CanvasScaler& canvas)
    : _scenes(scenes), _canvas(canvas) {}

void EventSystem::PointerDown(Vec2 screen) {
    _queue.push_back({Input::Kind::Down, screen, {}});
}
void EventSystem::PointerMove(Vec2 screen) {
    _queue.push_back({Input::Kind::Move, screen, {}});
}
void EventSystem::PointerUp(Vec2 screen) {
    _queue.push_back({Input::Kind::Up, screen, {}});
}

void EventSystem::TextInput(std::string utf8) {
    _queue.push_back({Input::Kind::Text, {}, std::move(utf8)});
}

void EventSystem::TextComposition(std::string utf8) {
    _queue.push_back({Input::Kind::Composition, {}, std::move(utf8)});
}

void EventSystem::KeyDown(EditKey key) {
    _queue.push_back({Input::Kind::Key, {}, {}, key});
}

void EventSystem::Back() {
    _queue.push_back({Input::Kind::Back, {}, {}, EditKey::Escape});
}

Vec2 EventSystem::ScreenPointOf(const GameObject& object) const {
    return _canvas.CanvasToScreen(object.Transform().WorldCenter());
}

// The pixel is computed now, not at delivery, and the press is raycast like any other: if
// something else covers the centre by then, that object gets the click.
void EventSystem::Click(const GameObject& object) {
    const Vec2 at = ScreenPointOf(object);
    PointerDown(at);
    PointerUp(at);
}

void EventSystem::Drag(const GameObject& from, const GameObject& to, int steps) {
    const Vec2 a = ScreenPointOf(from);
    const Vec2 b = ScreenPointOf(to);
    // Zero or negative steps become one, which keeps the division below valid and guarantees a
    // move onto the destination before the release.
    const int count = std::max(steps, 1);
    PointerDown(a);
    for (int i = 1; i <= count; ++i) {
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100; at the default
        // threshold of 10 the first one already begins the drag.
        PointerMove(a + (b - a) * (static_cast<float>(i) / count));
    }
    PointerUp(b);
}

void EventSystem::Dispatch() {
    while (!_queue.empty()) {
        // Taken off the queue before delivery, so a handler may queue more input or call Dispatch
        // itself. Input queued by a handler is delivered by this same loop.
        const Input input = std::move(_queue.front());
        _queue.pop_front();
        Deliver(input);
    }
}

void EventSystem::CancelPress() {
    if (!_down) {
        return;
    }
    // Built before the press state is cleared, so it still carries the pressed object and the drag
    // flag. Using the last position makes its delta zero.
    PointerEvent event = MakeEvent(_lastPosition, nullptr);
    // The targets are emptied before any handler runs, so a handler that calls CancelPress again
    // sends nothing twice. `_down` stays true until the real release arrives; until then moves and
    // that release find no targets.
    const Handle<GameObject> up = std::exchange(_upTarget, {});
    const Handle<GameObject> drag = std::exchange(_dragTarget, {});
    const bool dragging = std::exchange(_dragging, false);
    _clickTarget = {};
    _pressed = {};
    Send<IPointerUpHandler>(up.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (dragging) {
        Send<IEndDragHandler>(drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    }
}

void EventSystem::Deliver(const Input& input) {
    switch (input.kind) {
        case Input::Kind::Down:
            OnDown(input.position);
            break;
        case Input::Kind::Move:
            OnMove(input.position);
            break;
        case Input::Kind::Up:
            OnUp(input.position);
            break;
        case Input::Kind::Text:
            // The selection is read at delivery, so a press queued ahead of the text can change
            // who receives it. With nothing selected, Send returns without a call.
            Send<ITextInputHandler>(Selected(),
                                    [&](ITextInputHandler& h) { h.OnTextInput(input.text); });
            break;
        case Input::Kind::Composition:
            Send<ITextInputHandler>(Selected(),
                                    [&](ITextInputHandler& h) { h.OnComposition(input.text); });
            break;
        case Input::Kind::Key:
            Send<ITextInputHandler>(Selected(),
                                    [&](ITextInputHandler& h) { h.OnEditKey(input.key); });
            break;
        case Input::Kind::Back:
            OnBackAction();
            break;
    }
}

void EventSystem::OnBackAction() {
    if (WantsTextInput()) {
        Send<ITextInputHandler>(Selected(),
                                [](ITextInputHandler& h) { h.OnEditKey(EditKey::Escape); });
        return;
    }
    // Collected as component handles before the first call, because a handler may destroy others
    // in the list.
    std::vector<Handle<Component>> handlers;
    for (const GameObject* root : _scenes.DrawOrder()) {
        for (IBackHandler* handler : root->GetComponentsInChildren<IBackHandler>()) {
            handlers.emplace_back(dynamic_cast<Component*>(handler));
        }
    }
    // Topmost first; a handler may close (deactivate) the ones below it.
    for (auto at = handlers.rbegin(); at != handlers.rend(); ++at) {
        Component* component = at->Get();
        // A destroyed component reads as null here, and dynamic_cast of null is null, so it is
        // skipped.
        auto* handler = dynamic_cast<IBackHandler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        Lifecycle::CallbackScope scope;
        try {
            if (handler->OnBack()) {
                return;
            }
        } catch (const std::exception& e) {
            Log::Error("Back handler on '" + component->Object().Path() + "' failed: " + e.what());
            // A handler that throws ends the back action as if it had taken it; the ones below are
            // not asked.
            return;
        }
    }
}

GameObject* EventSystem::RaycastTop(Vec2 screen) const {
    if (!Finite(screen)) {
        return nullptr;
    }
    const Vec2 world = _canvas.ScreenToCanvas(screen);
    const GameObject* top = nullptr;
    for (const GameObject* root : _scenes.DrawOrder()) {
        // `top` is carried across the roots, so a hit in a later-drawn root replaces one from an
        // earlier root.
        Raycast(*root, world, top);
    }
    return const_cast<GameObject*>(top);
}

std::optional<Vec2> EventSystem::ScreenToWorld(const RectTransform& /*rect*/, Vec2 screen) const {
    if (!Finite(screen)) {
        return std::nullopt;
    }
    return _canvas.ScreenToCanvas(screen);
}

std::optional<Vec2> EventSystem::ScreenToLocal(const RectTransform& rect, Vec2 screen) const {
    const std::optional<Vec2> world = ScreenToWorld(rect, screen);
    // A rectangle scaled to zero, for example, has no inverse matrix and therefore no local point.
    if (!world || !rect.WorldMatrix().Invertible()) {
        return std::nullopt;
    }
    return rect.WorldToLocal(*world);
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) {
        return;
    }
    // Stored before the callbacks, so Selected() already returns the new object inside OnDeselect.
    _selected = Handle<GameObject>(object);
    Send<ITextInputHandler>(old, [](ITextInputHandler& h) { h.OnDeselect(); });
    Send<ITextInputHandler>(object, [](ITextInputHandler& h) { h.OnSelect(); });
}

bool EventSystem::WantsTextInput() const {
    const GameObject* selected = _selected.Get();
    return selected && selected->ActiveInHierarchy() && Handles<ITextInputHandler>(*selected);
}

// Reads the stored press state and last position, so callers must set the press fields first and
// update `_lastPosition` only afterwards. From (100, 50) to (104, 50) the delta is (4, 0); with
// the order reversed it would be zero.
PointerEvent EventSystem::MakeEvent(Vec2 screen, GameObject* current) {
    PointerEvent event;
    event.position = screen;
    event.pressPosition = _pressPosition;
    event.delta = screen - _lastPosition;
    event.current = current;
    event.pressed = _pressed.Get();
    event.dragging = _dragging;
    event.system = this;
    return event;
}

void EventSystem::OnDown(Vec2 screen) {
    if (_down) {
        OnUp(_lastPosition);  // a release was missed: finish that press first
    }
    GameObject* hit = RaycastTop(screen);
    // Pressing the selected object or one of its descendants keeps the selection; pressing
    // elsewhere, or on nothing, clears it.
    if (GameObject* selected = _selected.Get(); selected && !IsBelow(hit, selected)) {
        SetSelected(nullptr);
    }
    _down = true;
    _dragging = false;
    _pressed = Handle<GameObject>(hit);
    _pressPosition = screen;
    GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
    _clickTarget = Handle<GameObject>(HandlerObject<IPointerClickHandler>(hit));
    // Falling back to the click handler lets an object that handles clicks but not presses still
    // get the release.
    _upTarget = Handle<GameObject>(downTarget ? downTarget : _clickTarget.Get());
    _dragTarget = Handle<GameObject>(DragHandlerObject(hit));
    PointerEvent event = MakeEvent(screen, hit);
    _lastPosition = screen;
    Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::OnMove(Vec2 screen) {
    if (!_down) {
        // Without a press a move only records the position, which keeps the next event's delta
        // right.
        _lastPosition = screen;
        return;
    }
    GameObject* hit = RaycastTop(screen);
    GameObject* dragTarget = _dragTarget.Get();
    PointerEvent event = MakeEvent(screen, hit);
    _lastPosition = screen;
    // Measured from the press point, not the previous move, so small moves add up: after a press
    // at x = 100 with threshold 10, moves to 104 and 108 do nothing and 112 begins the drag.
    if (!_dragging && dragTarget && (screen - _pressPosition).Length() >= dragThreshold) {
        _dragging = true;
        // The event was built while `_dragging` was still false, so its copy of the flag is set
        // here too.
        event.dragging = true;
        Send<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    if (_dragging) {
        // The move that begins a drag also delivers the first OnDrag. The flag and the target are
        // read again because the begin handler may have cancelled the press or destroyed the
        // target.
        Send<IDragHandler>(_dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
    }
}

void EventSystem::OnUp(Vec2 screen) {
    if (!_down) {
        return;
    }
    GameObject* hit = RaycastTop(screen);
    PointerEvent event = MakeEvent(screen, hit);
    _lastPosition = screen;
    // Cleared before the handlers run, so a CancelPress from inside them returns at once instead
    // of sending a second release.
    _down = false;
    Send<IPointerUpHandler>(_upTarget.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* clickTarget = _clickTarget.Get();
    // The release may land on a different object than the press as long as both lead to the same
    // click handler, such as two children of one button. A press that became a drag never clicks.
    if (!_dragging && clickTarget && HandlerObject<IPointerClickHandler>(hit) == clickTarget) {
        Send<IPointerClickHandler>(clickTarget,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (_dragging) {
        Send<IEndDragHandler>(_dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    }
    // Reset after the handlers, since the click and end-of-drag steps above still depend on this
    // state.
    _dragging = false;
    _pressed = {};
    _upTarget = {};
    _clickTarget = {};
    _dragTarget = {};
}

}  // namespace engine
