/*
 * Holds the loaded scene and the kept one, and puts off changes that would free objects in use.
 * LoadScene stores a name that ApplyPendingLoad later builds and switches to; QueueDestroy stores
 * handles that FlushDestroyed later tears down and frees. A switch tears down and frees the old
 * scene, wakes the new one, runs the start check and then activates it. Lookups go through the
 * loaded scene first and the kept one second.
 */
#include "engine/scene/SceneManager.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Rounds of destruction per frame; what OnDestroy handlers keep queuing beyond that waits.
constexpr int kMaxDestroyRounds = 64;

void MakeLive(Scene& scene) {
    GameObject& root = scene.RootObject();
    root.SetActive(true);
}

// Depth first: a child is tested, then its subtree, then its next sibling, so a match below the
// first root wins over a later root of that name. An inactive object hides its whole subtree.
GameObject* FindActiveNamed(const GameObject& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (child->Name() == name) {
            return child.get();
        }
        if (GameObject* below = FindActiveNamed(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

void CollectTagged(const GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (child->CompareTag(tag)) {
            out.push_back(child.get());
        }
        CollectTagged(*child, tag, out);
    }
}

}  // namespace

SceneManager::SceneManager(Game& game)
    : _game(game),
      _active(std::make_unique<Scene>(game, "untitled")),
      _kept(std::make_unique<Scene>(game, "kept")) {
    // Both scenes are still empty, so they can go live without an Awaken pass.
    MakeLive(*_active);
    MakeLive(*_kept);
}

SceneManager::~SceneManager() {
    // Torn down while both scenes still exist; the members are freed after this body, once the
    // hooks have run.
    Lifecycle::TearDown(_active->RootObject());
    Lifecycle::TearDown(_kept->RootObject());
}

void SceneManager::LoadScene(std::string name) {
    // A second request before the load replaces the first: after "A" then "B", just B is built.
    _pending = std::move(name);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    // Switching frees the loaded scene's objects, while a frame pass or callback may still be
    // using them.
    if (_game.InFrame() || Lifecycle::InCallback()) {
        Log::Error("LoadSceneNow('" + std::string(name) +
                   "') refused during a frame or callback; use LoadScene");
        return false;
    }
    return BuildAndSwitch(std::string(name));
}

Scene& SceneManager::NewScene(std::string name) {
    SwitchTo(std::make_unique<Scene>(_game, std::move(name)));
    return *_active;
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> next) {
    std::unique_ptr<Scene> old = std::move(_active);
    Lifecycle::TearDown(old->RootObject());
    old.reset();
    // Set before Awaken, so an Awake that looks up objects searches the new scene.
    _active = std::move(next);
    Lifecycle::Awaken(_active->RootObject());
    if (s_startCheck) {
        s_startCheck(*this);
    }
    MakeLive(*_active);
}

void SceneManager::ApplyPendingLoad() {
    if (_pending.empty()) {
        return;
    }
    // Taken out before building, because the switch runs hooks that may call LoadScene; their
    // request then stays for the next call. A layout with errors also uses up its request, so it
    // is not retried each frame.
    const std::string name = std::move(_pending);
    _pending.clear();
    BuildAndSwitch(name);
}

bool SceneManager::BuildAndSwitch(const std::string& name) {
    auto next = std::make_unique<Scene>(_game, name);
    LayoutLoader loader(ComponentRegistry::Shared());
    loader.BuildFile(name, next->RootObject());
    // Up to here the loaded scene is untouched; on errors the half-built scene is freed on return
    // without having been woken.
    if (!loader.Errors().empty()) {
        for (const std::string& error : loader.Errors()) {
            Log::Error(error);
        }
        Log::Error("Scene '" + name + "' not loaded: its layout has " +
                   std::to_string(loader.Errors().size()) + " error(s)");
        return false;
    }
    DropKeptCopies(*next);
    SwitchTo(std::move(next));
    return true;
}

// Compares direct children of the two hidden roots by name: with "Audio" kept, a layout listing
// "Audio" and "Canvas" goes on with "Canvas" alone. Copies are gathered first because releasing
// changes the list being walked, and the break keeps one copy from being gathered, and so
// released, twice.
void SceneManager::DropKeptCopies(Scene& next) {
    GameObject& root = next.RootObject();
    std::vector<GameObject*> copies;
    for (const auto& top : root.Children()) {
        for (const auto& kept : _kept->RootObject().Children()) {
            if (kept->Name() == top->Name()) {
                copies.push_back(top.get());
                break;
            }
        }
    }
    for (GameObject* copy : copies) {
        root.ReleaseChild(*copy);  // freed before it wakes: the kept object stands for it
    }
}

// Exact paths are tried in both scenes before the search by name, so a kept root "Menu" wins over
// "Canvas/Menu" in the loaded scene.
GameObject* SceneManager::Find(std::string_view path) const {
    for (const Scene* scene : {_active.get(), _kept.get()}) {
        if (GameObject* found = scene->Find(path)) {
            return found;
        }
    }
    if (path.find('/') == std::string_view::npos) {
        for (const Scene* scene : {_active.get(), _kept.get()}) {
            if (GameObject* found = FindActiveNamed(scene->RootObject(), path)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> SceneManager::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    CollectTagged(_active->RootObject(), tag, found);
    CollectTagged(_kept->RootObject(), tag, found);
    return found;
}

std::vector<const GameObject*> SceneManager::DrawOrder() const {
    std::vector<const GameObject*> roots;
    for (const Scene* scene : {_active.get(), _kept.get()}) {
        for (const auto& root : scene->Roots()) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

void SceneManager::QueueDestroy(GameObject& object) {
    // Held as a handle, so an object freed before the flush, or queued twice, is skipped there.
    _doomedObjects.emplace_back(&object);
}

void SceneManager::QueueDestroy(Component& component) {
    _doomedComponents.emplace_back(&component);
}

// Each round works on queues moved out of the members, so hooks can queue more without disturbing
// the loop. If destroying object A queues B, round one frees A, round two frees B and round three
// finds nothing and returns.
void SceneManager::FlushDestroyed() {
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (_doomedObjects.empty() && _doomedComponents.empty()) {
            return;
        }
        const std::vector<Handle<Component>> components = std::move(_doomedComponents);
        _doomedComponents.clear();
        for (const Handle<Component>& handle : components) {
            if (Component* component = handle.Get()) {
                Lifecycle::TearDown(*component);
                // Teardown may have freed it (OnDestroy destroying its object is queued, not
                // immediate), so look it up again before removing it.
                if (Component* still = handle.Get()) {
                    still->Object().RemoveComponent(*still);
                }
            }
        }
        // Taken after the components are done, so an object queued by a component's OnDestroy goes
        // in the same round.
        const std::vector<Handle<GameObject>> objects = std::move(_doomedObjects);
        _doomedObjects.clear();
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* object = handle.Get()) {
                Lifecycle::TearDown(*object);
                if (GameObject* still = handle.Get(); still && still->_parent) {
                    still->_parent->ReleaseChild(*still);  // freed here
                }
            }
        }
    }
    Log::Warning("Destruction goes on next frame: OnDestroy handlers keep destroying objects");
}

void SceneManager::Keep(GameObject& root) {
    if (root._parent == &_kept->RootObject()) {
        return;
    }
    if (root._parent != &_active->RootObject()) {
        Log::Warning("DontDestroyOnLoad: '" + root.Path() + "' is not a root of the loaded scene");
        return;
    }
    // Ownership passes straight from one root to the other, so the object is not freed and `root`
    // stays valid.
    _kept->RootObject().AdoptChild(_active->RootObject().ReleaseChild(root), -1);
    // The new parent may differ in activity: during a switch's Awake calls the kept root is
    // already live while the new scene's root is activated later.
    Lifecycle::RefreshActivation(root);
}

}  // namespace engine
