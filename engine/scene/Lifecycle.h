#pragma once

#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Runs the lifecycle of components: waking, enabling and disabling as activity changes, the
// frame's Start / Update / LateUpdate passes and teardown on destruction. Every call into a
// component goes through here, so an exception escaping it is logged and the game goes on.
class Lifecycle {
public:
    // While alive, marks that a component callback (or routine, or input handler) is running, so
    // operations that would free objects under its feet refuse.
    class CallbackScope {
    public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    // True while any component callback runs.
    static bool InCallback();
    // Says that the trees changed in a way that can change which components take part in the
    // frame or their order (objects or components added, removed, moved, freed, activated,
    // enabled, woken or torn down): the frame passes collect them anew.
    static void TreeChanged();
    // Says that one component was added, removed, enabled, disabled, woken or torn down: the same
    // as TreeChanged when its type has a frame hook (Start, Update, LateUpdate), else nothing, as
    // the frame passes never collect it.
    static void ComponentChanged(const Component& component);

    // Awake for every component of the subtree not yet awake (depth first, in order added).
    static void Awaken(GameObject& root);
    // Awake for one component (when not yet awake).
    static void Awaken(Component& component);
    // Recomputes active-in-hierarchy below `object` and calls OnEnable / OnDisable on the
    // components whose state changed; routines of components that became inactive end.
    static void RefreshActivation(GameObject& object);
    // Calls OnEnable or OnDisable when one component's state no longer matches its flags.
    static void RefreshComponent(Component& component);

    // Start for every active, enabled component below the roots that has not started.
    static void RunStart(const std::vector<GameObject*>& roots);
    // Update for every active, enabled, started component below the roots.
    static void RunUpdate(const std::vector<GameObject*>& roots, float deltaTime);
    // LateUpdate likewise.
    static void RunLateUpdate(const std::vector<GameObject*>& roots, float deltaTime);

    // OnDisable and OnDestroy for every component of the subtree, routines ended; the caller
    // frees the objects afterwards.
    static void TearDown(GameObject& root);
    // OnDisable and OnDestroy for one component; the caller removes it afterwards.
    static void TearDown(Component& component);

    // The components taking part in the frame, depth first: those with a frame hook (for Start)
    // and those whose type overrides Update or LateUpdate (a component that does not is never
    // called for it). A component whose type has none of the three is in none of the lists.
    struct FrameLists {
        std::vector<Component*> all;         // active, enabled, awake, not destroyed, hooked
        std::vector<Component*> update;      // those of `all` with their own Update
        std::vector<Component*> lateUpdate;  // those of `all` with their own LateUpdate
    };

private:
    // True when a component takes part in the frame: awake, enabled, not destroyed, on an object
    // active in the hierarchy (Component::IsActiveAndEnabled, read in place in the hot loops).
    static bool Runs(const Component& component);
    // Adds the active, enabled components with a frame hook of an active subtree to the lists,
    // depth first.
    static void Collect(GameObject& object, FrameLists& out);
    // The active, enabled components below the roots, root by root; collected again only after
    // TreeChanged or for other roots.
    static std::shared_ptr<const FrameLists> ActiveComponents(
        const std::vector<GameObject*>& roots);
    // Calls a per-frame hook (named `what` in logs) on every started component of one of the lists
    // that still takes part in the frame.
    static void RunStarted(const std::vector<GameObject*>& roots,
                           std::vector<Component*> FrameLists::*list, const char* what,
                           void (Component::*callback)(float), float deltaTime);
    // Every component of a subtree, depth first.
    static void CollectAll(GameObject& object, std::vector<Handle<Component>>& out);
    // OnDestroy for every component of a subtree not yet torn down.
    static void CallOnDestroy(GameObject& object);
    // Ends the routines of every component of a subtree.
    static void StopRoutines(GameObject& object);
};

}  // namespace engine
