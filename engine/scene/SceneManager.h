#pragma once

#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Game;
class GameObject;
class Scene;

// The loaded scene and the kept objects (DontDestroyOnLoad), scene changes and the end-of-frame
// destruction of objects and components.
class SceneManager {
public:
    // Folder of the layout files scenes are built from ("layouts/<name>.json").
    static constexpr std::string_view kLayoutFolder = "layouts";
    // A check of a scene that has just started, called once its objects (and the kept ones) are
    // awake and before they are enabled.
    using StartCheck = void (*)(const SceneManager& scenes);

    // Sets the check every scene start runs, in every game (nullptr: none).
    static void SetStartCheck(StartCheck check) { s_startCheck = check; }

    // Starts with an empty scene named "untitled".
    explicit SceneManager(Game& game);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The loaded scene.
    Scene& Active() const { return *_active; }
    // The scene holding the objects kept across loads.
    Scene& Kept() const { return *_kept; }

    // Asks for the scene built from layouts/<name>.json; it replaces the loaded one in the scene
    // change phase of the current frame (of the next frame when called outside a frame). A
    // top-level object of the layout named like a kept object is not built: the kept one stands
    // for it, so services that every scene lists exist once.
    void LoadScene(std::string name);
    // Builds and switches to the scene now; false (and logged errors, the loaded scene kept) when
    // the layout is missing or has errors. For start-up and tests, outside the frame's updates.
    bool LoadSceneNow(std::string_view name);
    // Replaces the loaded scene with an empty one of this name, now.
    Scene& NewScene(std::string name);
    // Name of the scene asked for by LoadScene and not yet loaded ("" when none).
    const std::string& PendingLoad() const { return _pending; }

    // The object at a path from the roots, in the loaded scene then the kept objects; a path
    // without '/' also matches the first active object of that name anywhere.
    GameObject* Find(std::string_view path) const;
    // Every active object carrying this tag.
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;
    // The roots to draw and raycast, in drawing order: the loaded scene's, then the kept ones.
    std::vector<const GameObject*> DrawOrder() const;

    // Queues an object for destruction at the end of the frame.
    void QueueDestroy(GameObject& object);
    // Queues a component for removal at the end of the frame.
    void QueueDestroy(Component& component);
    // Destroys what was queued (OnDisable, OnDestroy, then freed). Called by Game each frame.
    void FlushDestroyed();
    // Loads the scene asked for by LoadScene, if any. Called by Game each frame.
    void ApplyPendingLoad();
    // Moves a root object to the kept objects.
    void Keep(GameObject& root);

private:
    // Builds a scene from its layout and switches to it; false (logged) on layout errors.
    bool BuildAndSwitch(const std::string& name);
    // Drops the top-level objects of a scene about to be switched to that share the name of a
    // kept object: the kept one (a service both scenes list) stands for them.
    void DropKeptCopies(Scene& next);
    // Tears the loaded scene down, then wakes and activates `next`.
    void SwitchTo(std::unique_ptr<Scene> next);

    static inline StartCheck s_startCheck = nullptr;  // run at each scene start

    Game& _game;                                       // the owning game
    std::unique_ptr<Scene> _active;                    // the loaded scene
    std::unique_ptr<Scene> _kept;                      // objects kept across loads
    std::string _pending;                              // scene asked for by LoadScene
    std::vector<Handle<GameObject>> _doomedObjects;    // to destroy at the end of the frame
    std::vector<Handle<Component>> _doomedComponents;  // to remove at the end of the frame
};

}  // namespace engine
