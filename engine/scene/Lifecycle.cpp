/*
 * Takes components from waking to destruction and calls them in the frame passes. Awaken,
 * RefreshActivation and TearDown set flags on objects and components, then run the matching hooks
 * through Guarded, which logs an escaping exception so the walk goes on. Changes that can affect
 * the frame bump a tree version; the Start, Update and LateUpdate passes share cached lists,
 * collected again once that version or the roots differ. Hooks can re-enter this code, so flags
 * are set before the hook they guard, and the passes test them again right before each call.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace engine {

namespace {

// A depth rather than a flag, because callbacks nest: an OnEnable run from inside an Update takes
// it 1, 2, 1, and InCallback stays true until the Update returns.
int g_callbackDepth = 0;

// True when a component may have become ready to start since the last Start pass: only a
// component that gets OnEnable can, so most frames skip the pass.
bool g_startPending = true;

// Bumped by Lifecycle::TreeChanged.
std::uint64_t g_treeVersion = 0;

// The components ActiveComponents collected last, for which roots, at which tree version. A pass
// holds on to the lists it walks, so a callback that changes the trees makes the next collection
// build new lists instead of changing those under the pass.
struct ActiveList {
    std::uint64_t version = 0;
    std::vector<GameObject*> roots;
    std::shared_ptr<Lifecycle::FrameLists> lists;
};
ActiveList g_active;

// Runs one callback of a component; an escaping exception is logged with where it came from.
template <class F>
void Guarded(Component& component, const char* what, F&& call) {
    Lifecycle::CallbackScope scope;
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of a component on '" + component.Object().Path() +
                   "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of a component on '" + component.Object().Path() +
                   "' failed with an unknown exception");
    }
}

}  // namespace

Lifecycle::CallbackScope::CallbackScope() {
    ++g_callbackDepth;
}
Lifecycle::CallbackScope::~CallbackScope() {
    --g_callbackDepth;
}
bool Lifecycle::InCallback() {
    return g_callbackDepth > 0;
}

void Lifecycle::TreeChanged() {
    ++g_treeVersion;
}

void Lifecycle::ComponentChanged(const Component& component) {
    if (component._hooks != 0) {
        TreeChanged();
    }
}

void Lifecycle::Awaken(Component& component) {
    if (component._awake || component._destroyed) {
        return;
    }
    // Set before the call, so an Awake that leads back here does not run twice and one that throws
    // is not tried again.
    component._awake = true;
    ComponentChanged(component);
    Guarded(component, "Awake", [&] {
        component.BeforeAwake();
        component.Awake();
    });
}

void Lifecycle::CollectAll(GameObject& object, std::vector<Handle<Component>>& out) {
    for (const auto& component : object._components) {
        out.emplace_back(component.get());
    }
    for (const auto& child : object._children) {
        CollectAll(*child, out);
    }
}

void Lifecycle::Awaken(GameObject& root) {
    // A snapshot first: an Awake may move objects (DontDestroyOnLoad) or add new ones.
    std::vector<Handle<Component>> components;
    CollectAll(root, components);
    for (const Handle<Component>& component : components) {
        if (Component* alive = component.Get()) {
            Awaken(*alive);
        }
    }
}

// Compares the wanted state with _enableCalled, so OnEnable and OnDisable alternate however often
// this is called. The flag changes before the hook: if an OnEnable disables its own component and
// leads back here, the nested call sees true and runs OnDisable.
void Lifecycle::RefreshComponent(Component& component) {
    const bool should = component._awake && !component._destroyed && component._enabled &&
                        component._object->_activeInHierarchy;
    if (should && !component._enableCalled) {
        component._enableCalled = true;
        g_startPending = true;
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!should && component._enableCalled) {
        component._enableCalled = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// An unchanged object ends the recursion, since its descendants depend on it through their parent.
// When a parent becomes active, a child with _activeSelf false stays as it was, with its whole
// subtree.
void Lifecycle::RefreshActivation(GameObject& object) {
    const bool now =
        !object._tornDown && object._activeSelf &&
        (object._isSceneRoot || (object._parent != nullptr && object._parent->_activeInHierarchy));
    if (now == object._activeInHierarchy) {
        return;
    }
    object._activeInHierarchy = now;
    for (const auto& component : object._components) {
        ComponentChanged(*component);
    }
    // Snapshots: hooks may add, remove or move components and children while this runs; what
    // moves away was refreshed by the move itself.
    std::vector<Handle<Component>> components(object._components.size());
    std::transform(object._components.begin(), object._components.end(), components.begin(),
                   [](const auto& c) { return Handle<Component>(c.get()); });
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        if (!component || component->_object != &object) {
            continue;
        }
        RefreshComponent(*component);
        // Reads the stored state, not `now`, as a hook may have changed it meanwhile. Routines end
        // whether or not OnDisable was just called.
        if (!object._activeInHierarchy) {
            object.OwnerGame().Routines().StopAll(*component);
        }
    }
    std::vector<Handle<GameObject>> children(object._children.size());
    std::transform(object._children.begin(), object._children.end(), children.begin(),
                   [](const auto& c) { return Handle<GameObject>(c.get()); });
    for (const Handle<GameObject>& handle : children) {
        if (GameObject* child = handle.Get(); child && child->_parent == &object) {
            RefreshActivation(*child);
        }
    }
}

bool Lifecycle::Runs(const Component& component) {
    return component._awake && component._enabled && !component._destroyed &&
           component._object->_activeInHierarchy;
}

// An object's components come before those of its children: roots A and B, with A1 below A, give
// A, A1, B. Nothing below an inactive object can be active, so its subtree is skipped.
void Lifecycle::Collect(GameObject& object, FrameLists& out) {
    if (!object._activeInHierarchy) {
        return;
    }
    for (const auto& owned : object._components) {
        Component* component = owned.get();
        if (component->_hooks != 0 && Runs(*component)) {
            out.all.push_back(component);
            if (component->_hooks & ComponentHooks::kUpdate) {
                out.update.push_back(component);
            }
            if (component->_hooks & ComponentHooks::kLateUpdate) {
                out.lateUpdate.push_back(component);
            }
        }
    }
    for (const auto& child : object._children) {
        Collect(*child, out);
    }
}

std::shared_ptr<const Lifecycle::FrameLists> Lifecycle::ActiveComponents(
    const std::vector<GameObject*>& roots) {
    // The null test matters on the first call, when both versions can be 0 and empty roots would
    // match the empty cache.
    if (g_active.lists && g_active.version == g_treeVersion && g_active.roots == roots) {
        return g_active.lists;
    }
    // The lists are refilled in place unless a pass still walks them.
    if (!g_active.lists || g_active.lists.use_count() > 1) {
        // A use count above 1 means a running pass holds the old lists; they stay unchanged for it
        // while the cache moves on to new ones.
        g_active.lists = std::make_shared<FrameLists>();
    }
    FrameLists& lists = *g_active.lists;
    lists.all.clear();
    lists.update.clear();
    lists.lateUpdate.clear();
    for (GameObject* root : roots) {
        Collect(*root, lists);
    }
    g_active.roots = roots;
    g_active.version = g_treeVersion;
    return g_active.lists;
}

void Lifecycle::RunStart(const std::vector<GameObject*>& roots) {
    if (!g_startPending) {
        return;
    }
    // Cleared before the pass: a component enabled by some Start sets it again and is left to the
    // next pass, as the lists walked here do not grow.
    g_startPending = false;
    const std::shared_ptr<const FrameLists> lists = ActiveComponents(roots);
    for (Component* component : lists->all) {
        if (!component->_started && Runs(*component)) {
            // Set first, so a Start that throws still counts as done and the component goes on to
            // get updates.
            component->_started = true;
            Guarded(*component, "Start", [&] { component->Start(); });
        }
    }
}

void Lifecycle::RunUpdate(const std::vector<GameObject*>& roots, float deltaTime) {
    RunStarted(roots, &FrameLists::update, "Update", &Component::Update, deltaTime);
}

void Lifecycle::RunLateUpdate(const std::vector<GameObject*>& roots, float deltaTime) {
    RunStarted(roots, &FrameLists::lateUpdate, "LateUpdate", &Component::LateUpdate, deltaTime);
}

void Lifecycle::RunStarted(const std::vector<GameObject*>& roots,
                           std::vector<Component*> FrameLists::*list, const char* what,
                           void (Component::*callback)(float), float deltaTime) {
    const std::shared_ptr<const FrameLists> lists = ActiveComponents(roots);
    for (Component* component : (*lists).*list) {
        // Tested at the time of the call, because an earlier callback in this pass may have
        // disabled or destroyed the component.
        if (component->_started && Runs(*component)) {
            Guarded(*component, what, [&] { (component->*callback)(deltaTime); });
        }
    }
}

void Lifecycle::StopRoutines(GameObject& object) {
    for (const auto& component : object._components) {
        object.OwnerGame().Routines().StopAll(*component);
    }
    for (const auto& child : object._children) {
        StopRoutines(*child);
    }
}

void Lifecycle::CallOnDestroy(GameObject& object) {
    // Walks by index and reads the size each time, because an OnDestroy may add components, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (!component._destroyed) {
            component._destroyed = true;
            ComponentChanged(component);
            if (component._awake) {
                Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
            }
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        CallOnDestroy(*object._children[i]);
    }
}

void Lifecycle::TearDown(GameObject& root) {
    // With _tornDown set, RefreshActivation turns the subtree inactive, so its OnDisable hooks run
    // before the first OnDestroy. StopRoutines comes last to end routines those hooks started, and
    // to cover a root that was already inactive, where RefreshActivation returns at once.
    root._tornDown = true;
    RefreshActivation(root);
    CallOnDestroy(root);
    StopRoutines(root);
}

void Lifecycle::TearDown(Component& component) {
    if (component._destroyed) {
        return;
    }
    component._destroyed = true;
    ComponentChanged(component);
    RefreshComponent(component);
    if (component._awake) {
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // Last, so routines started by OnDisable or OnDestroy end too; the component must still be
    // attached to its object here.
    component._object->OwnerGame().Routines().StopAll(component);
}

}  // namespace engine
