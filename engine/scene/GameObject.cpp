/*
 * Maintains a tree in which each node owns its children and components through unique_ptr, while
 * the raw _parent pointer only leads back up. Moving a node is a ReleaseChild followed by an
 * AdoptChild; neither touches activation, so the public methods call Lifecycle::RefreshActivation
 * once the node is in place. Changes to names, order, ownership or components also raise the
 * shared s_hierarchyVersion, which outdates lookups kept by callers. Instantiate builds a detached
 * copy, places it, redirects its references and only then wakes it.
 */
#include "engine/scene/GameObject.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Game.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace engine {

GameObject::GameObject(Game& game, std::string name) : _game(&game), _name(std::move(name)) {}

// Clearing by hand frees the children before this object's own components; the implicit member
// destruction would do the reverse. Name, transform and the other members are still alive while
// both lists empty.
GameObject::~GameObject() {
    _children.clear();
    _components.clear();
    Lifecycle::TreeChanged();
    ++s_hierarchyVersion;
}

void GameObject::SetName(std::string name) {
    _name = std::move(name);
    ++s_hierarchyVersion;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    Lifecycle::RefreshActivation(*this);
}

// Root objects do have a _parent, the hidden scene root; it is reported as nullptr here.
GameObject* GameObject::Parent() const {
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

// Climbs to the topmost node, which carries a scene only if it is a scene root. A tree still being
// copied ends at an ordinary object and gives nullptr.
Scene* GameObject::OwnerScene() const {
    const GameObject* top = this;
    while (top->_parent) {
        top = top->_parent;
    }
    return top->_isSceneRoot ? top->_scene : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (_isSceneRoot || !_parent) {
        Log::Error("SetParent: '" + _name + "' is not part of a scene");
        return;
    }
    GameObject* target = parent;
    if (!target) {
        Scene* scene = OwnerScene();
        target = scene ? &scene->RootObject() : &_game->Scenes().Active().RootObject();
    }
    // Walks from the target up to its top, the target included. Without this check the object
    // would end up owned by its own subtree, cut off from the scene.
    for (const GameObject* step = target; step; step = step->_parent) {
        if (step == this) {
            Log::Error("SetParent: '" + Path() + "' cannot move below itself");
            return;
        }
    }
    // Staying under the same parent is a no-op, so the sibling index is kept rather than moved to
    // the end.
    if (target == _parent) {
        return;
    }
    // Read before the move, while the old parent still determines the position; written back once
    // the new parent is set.
    const Vec2 world = _transform.Position();
    target->AdoptChild(_parent->ReleaseChild(*this), -1);
    if (keepWorldPosition) {
        _transform.SetPosition(world);
    }
    // The new ancestors may differ in active state, so the cached state is worked out again after
    // the move.
    Lifecycle::RefreshActivation(*this);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The object is itself among the siblings, so last is at least 0 and the clamp range is valid.
    const int to = std::clamp(index, 0, last);
    const int from = SiblingIndex();
    if (to == from) {
        return;
    }
    // Each rotate shifts only the span between the two positions. With A B C D, moving B from 1 to
    // 3 gives A C D B; moving D from 3 to 1 gives A D B C.
    auto begin = siblings.begin();
    if (from < to) {
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else {
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
    Lifecycle::TreeChanged();
    ++s_hierarchyVersion;
}

void GameObject::SetAsLastSibling() {
    if (_parent) {
        SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
    }
}

GameObject* GameObject::CreateChild(std::string name) {
    GameObject* child =
        AdoptChild(std::unique_ptr<GameObject>(new GameObject(*_game, std::move(name))), -1);
    Lifecycle::RefreshActivation(*child);
    return child;
}

// Consumes one step per turn: "a/b" takes "a" and leaves "b". An empty path returns this object,
// and a trailing slash changes nothing, as "a/" leaves an empty rest after "a".
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step == ".") {
            continue;
        }
        if (step == "..") {
            // Uses the raw _parent, unlike Parent(), so from a root object ".." reaches the hidden
            // scene root and "../B" finds the root object B.
            at = at->_parent;
            continue;
        }
        const GameObject* next = nullptr;
        // The first child of that name in sibling order wins and there is no backtracking: if it
        // lacks the next step, a later sibling of the same name is not tried.
        for (const auto& child : at->_children) {
            if (child->_name == step) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindInDescendants(std::string_view name) const {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child beats a direct second child.
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
        if (GameObject* below = child->FindInDescendants(name)) {
            return below;
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* up = _parent; up && !up->_isSceneRoot; up = up->_parent) {
        path = up->_name + "/" + path;
    }
    return path;
}

void GameObject::Destroy() {
    if (_isSceneRoot) {
        Log::Error("Destroy: a scene root cannot be destroyed");
        return;
    }
    // Repeated calls stop here, so the object is queued once.
    if (_destroying) {
        return;
    }
    _destroying = true;
    _game->Scenes().QueueDestroy(*this);
}

// Destroy() flags only the object it is called on, so descendants learn of it by climbing.
bool GameObject::IsDestroying() const {
    for (const GameObject* up = this; up; up = up->_parent) {
        if (up->_destroying) {
            return true;
        }
    }
    return false;
}

void GameObject::DontDestroyOnLoad() {
    // Parent() is also nullptr for an object in no scene, hence the second test.
    if (Parent() != nullptr || OwnerScene() == nullptr) {
        Log::Warning("DontDestroyOnLoad only keeps root objects; '" + Path() + "' is not one");
        return;
    }
    _game->Scenes().Keep(*this);
}

// Any index outside the current children appends, not just -1. The child must not be null.
GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->_parent = this;
    const auto at =
        index < 0 || index >= ChildCount() ? _children.end() : _children.begin() + index;
    _children.insert(at, std::move(child));
    Lifecycle::TreeChanged();
    ++s_hierarchyVersion;
    return raw;
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject& child) {
    for (auto it = _children.begin(); it != _children.end(); ++it) {
        if (it->get() == &child) {
            // The pointer is moved out first, so erase drops an empty slot instead of freeing the
            // child.
            std::unique_ptr<GameObject> owned = std::move(*it);
            _children.erase(it);
            owned->_parent = nullptr;
            Lifecycle::TreeChanged();
            ++s_hierarchyVersion;
            return owned;
        }
    }
    return nullptr;
}

// CopyTree passes awaken as false because the fields of its components are not complete yet.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool awaken) {
    Component* raw = component.get();
    raw->_object = this;
    _components.push_back(std::move(component));
    Lifecycle::ComponentChanged(*raw);
    ++s_hierarchyVersion;
    if (awaken) {
        Lifecycle::Awaken(*raw);
        Lifecycle::RefreshComponent(*raw);
    }
    return raw;
}

void GameObject::RemoveComponent(Component& component) {
    // Must come before the erase, which frees the component and leaves the reference dangling.
    Lifecycle::ComponentChanged(component);
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
    ++s_hierarchyVersion;
}

// The map translates references from originals to copies; the pairs list which components still
// need their reference fields filled.
struct GameObject::CopyRecord {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::vector<std::pair<const Component*, Component*>> components;
};

std::unique_ptr<GameObject> GameObject::CopyTree(const GameObject& original, CopyRecord& record) {
    std::unique_ptr<GameObject> owned(new GameObject(*original._game, original._name));
    GameObject* copy = owned.get();
    copy->_activeSelf = original._activeSelf;
    copy->_tag = original._tag;
    copy->_transform.CopyPlacementFrom(original._transform);
    record.objects[&original] = copy;
    const ComponentRegistry& registry = ComponentRegistry::Shared();
    for (const auto& component : original._components) {
        const ComponentType* type = registry.Find(std::type_index(typeid(*component)));
        // A registered type's factory comes first, then the component's own _makeSame. With
        // neither, the component is logged and left out, and the rest of the tree is still copied.
        std::unique_ptr<Component> made = type                   ? type->create()
                                          : component->_makeSame ? component->_makeSame()
                                                                 : nullptr;
        if (!made) {
            Log::Error("Instantiate: a component of '" + original.Path() +
                       "' cannot be copied (its type has no default constructor)");
            continue;
        }
        // Carried over so that a copy of an unregistered type can itself be copied later.
        made->_makeSame = component->_makeSame;
        made->_hooks = component->_hooks;
        made->_enabled = component->_enabled;
        if (type) {
            for (const FieldBinding& field : type->fields) {
                // Other kinds of field wait for Instantiate: they may point at objects of the
                // subtree that have no copy yet.
                if (field.kind == FieldBinding::Kind::Value) {
                    field.copyValue(*component, *made);
                }
            }
        }
        record.components.emplace_back(component.get(),
                                       copy->AttachComponent(std::move(made), false));
    }
    for (const auto& child : original._children) {
        copy->AdoptChild(CopyTree(*child, record), -1);
    }
    return owned;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject& target = parent ? *parent : original._game->Scenes().Active().RootObject();
    CopyRecord record;
    // Built apart, then placed: the target may lie inside the original's subtree.
    GameObject* copy = target.AdoptChild(CopyTree(original, record), -1);
    copy->_name += kCloneSuffix;
    // The rename happens after AdoptChild raised the version, so it needs its own increment.
    ++s_hierarchyVersion;
    // References into the copied subtree now point at the copies; others stay as they were.
    const ComponentRegistry& registry = ComponentRegistry::Shared();
    for (const auto& [from, to] : record.components) {
        const ComponentType* type = registry.Find(std::type_index(typeid(*from)));
        if (!type) {
            continue;
        }
        for (const FieldBinding& field : type->fields) {
            if (field.kind == FieldBinding::Kind::Value) {
                continue;
            }
            std::vector<GameObject*> targets = field.getTargets(*from);
            for (GameObject*& pointed : targets) {
                // If a field lists a child of the original and an outside object, the first
                // becomes the copied child and the second stays. A null entry is not in the map
                // and stays null.
                if (auto it = record.objects.find(pointed); it != record.objects.end()) {
                    pointed = it->second;
                }
            }
            // A refused field is logged and the remaining ones are still set.
            if (std::string error = field.setTargets(*to, targets); !error.empty()) {
                Log::Error("Instantiate '" + original.Path() + "': field " + field.name + ": " +
                           error);
            }
        }
    }
    // Waking comes last, so Awake already sees copied values, redirected references and the final
    // parent.
    Lifecycle::Awaken(*copy);
    Lifecycle::RefreshActivation(*copy);
    return copy;
}

}  // namespace engine
