#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Game;
class Scene;

// A node of a scene: name, tag, active flag, placement, ordered children and components. Objects
// are created by a scene or a parent and owned by it; Destroy() takes effect at the end of the
// frame. Children are kept in sibling order, which is the drawing order (later is on top).
class GameObject final : public SceneObject {
public:
    // Suffix of the names of copies made by Instantiate.
    static constexpr std::string_view kCloneSuffix = "(Clone)";

    ~GameObject() override;

    // The object's name.
    const std::string& Name() const { return _name; }
    // Renames the object.
    void SetName(std::string name);
    // The object's tag ("" when untagged).
    const std::string& Tag() const { return _tag; }
    // Sets the tag.
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // True when the tag equals `tag`.
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // The object's own active flag.
    bool ActiveSelf() const { return _activeSelf; }
    // True when this object and every ancestor are active (and its scene is loaded).
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Shows or hides the object; components below get OnEnable / OnDisable as their state changes,
    // and routines of components that become inactive end.
    void SetActive(bool active);

    // The parent, or nullptr for a root object of a scene.
    GameObject* Parent() const;
    // Moves the object under a new parent (nullptr: a root of the scene it is in).
    // `keepWorldPosition` keeps the pivot where it is on the canvas. Refused (logged) when the new
    // parent is the object itself or one of its descendants.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // The scene holding this object (nullptr for a copy not yet placed).
    Scene* OwnerScene() const;
    // The game this object belongs to.
    Game& OwnerGame() const { return *_game; }

    // Children in sibling order.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // Number of children.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // The child at a sibling index; nullptr when out of range.
    GameObject* Child(int index) const;
    // Index among the parent's children.
    int SiblingIndex() const;
    // Moves the object to an index among its siblings (clamped).
    void SetSiblingIndex(int index);
    // Moves the object before all its siblings (drawn first, below them).
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves the object after all its siblings (drawn last, on top).
    void SetAsLastSibling();

    // Creates an active child at the end of the children.
    GameObject* CreateChild(std::string name);
    // The descendant at a path of child names separated by '/' ("a/b/c"); "." is this object and
    // ".." its parent. nullptr when any step is missing.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first, self excluded) with this name, inactive ones included.
    GameObject* FindInDescendants(std::string_view name) const;
    // The path of names from the scene root ("Canvas/Grid/3").
    std::string Path() const;
    // Changes whenever a name, a parent, an order of children or the components of an object
    // change anywhere, or an object is freed: an object found by path (Find), or a component
    // found on it, can be kept until then.
    static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }

    // The placement on the canvas.
    RectTransform& Transform() { return _transform; }
    // The placement on the canvas.
    const RectTransform& Transform() const { return _transform; }

    // Adds a new component of type T; it gets Awake at once and OnEnable when active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T (or derived), or nullptr.
    template <class T>
    T* GetComponent() const;
    // Every component of type T (or derived) on this object.
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first component of type T on this object or a descendant (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every component of type T on this object and its descendants (depth first).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Marks the object and its subtree to be destroyed at the end of the frame.
    void Destroy();
    // True once Destroy() has been called on this object or an ancestor.
    bool IsDestroying() const;
    // Keeps this root object alive when another scene is loaded (it moves to the kept objects).
    void DontDestroyOnLoad();

    // Copies `original` with its subtree and components (registered fields copied, references
    // into the copied subtree redirected to the copies) under `parent` (nullptr: a root of the
    // active scene). The copy is named original's name + "(Clone)"; its components get Awake, then
    // OnEnable when active.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

private:
    friend class Scene;         // makes its root object
    friend class SceneManager;  // moves and frees objects
    friend class LayoutLoader;  // builds trees before they wake
    friend class Component;     // reaches its object's state
    friend class Lifecycle;     // keeps active-in-hierarchy up to date

    // Copies and the originals they were made from, while Instantiate runs.
    struct CopyRecord;
    // An unattached object of a game.
    GameObject(Game& game, std::string name);
    // A detached copy of an object and its subtree, components unwoken.
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CopyRecord& record);
    // Takes ownership of a child at a sibling index (-1: last); no activation change.
    GameObject* AdoptChild(std::unique_ptr<GameObject> child, int index);
    // Gives up ownership of a child; nullptr when it is not one.
    std::unique_ptr<GameObject> ReleaseChild(GameObject& child);
    // Takes ownership of a component; `awaken` runs Awake and OnEnable at once.
    Component* AttachComponent(std::unique_ptr<Component> component, bool awaken);
    // Frees a component of this object.
    void RemoveComponent(Component& component);

    static inline std::uint64_t s_hierarchyVersion = 0;  // see HierarchyVersion

    Game* _game;                                          // the game it belongs to
    std::string _name;                                    // its name
    std::string _tag;                                     // its tag, "" when untagged
    bool _activeSelf = true;                              // own active flag
    bool _activeInHierarchy = false;                      // own flag and every ancestor's (cached)
    bool _destroying = false;                             // Destroy() called, destruction pending
    bool _tornDown = false;                               // being destroyed now: inactive for good
    bool _isSceneRoot = false;                            // the hidden root of a scene
    Scene* _scene = nullptr;                              // set on scene roots only
    GameObject* _parent = nullptr;                        // owner (a scene root for root objects)
    RectTransform _transform{*this};                      // placement on the canvas
    std::vector<std::unique_ptr<GameObject>> _children;   // in sibling order
    std::vector<std::unique_ptr<Component>> _components;  // in the order added
};

}  // namespace engine

#include "engine/scene/GameObject.inl"
