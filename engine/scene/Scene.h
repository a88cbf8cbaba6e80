#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Game;
class GameObject;

// One loaded scene: a name and its root objects in sibling (drawing) order. The roots hang under
// a hidden scene-root object whose rectangle is the whole canvas.
class Scene {
public:
    // An empty scene of this name.
    Scene(Game& game, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene's name (the layout it was built from).
    const std::string& Name() const { return _name; }
    // The root objects in sibling order.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const;
    // Creates an active root object at the end of the roots.
    GameObject* CreateObject(std::string name);
    // The object at a path of names from the roots ("Canvas/Grid/3"); nullptr when missing.
    GameObject* Find(std::string_view path) const;
    // The hidden object the roots hang under (layout building and the frame loop use it).
    GameObject& RootObject() const { return *_root; }
    // True while the scene is loaded and running (its active objects get frames).
    bool Live() const;

private:
    friend class SceneManager;          // switches scenes live
    std::string _name;                  // the scene's name
    std::unique_ptr<GameObject> _root;  // the hidden object holding the roots
};

}  // namespace engine
