/*
 * Hands object creation and lookup to one hidden root object, whose own active flag tells whether
 * the scene is live.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

// _root takes its name from _name, as the parameter is already moved from; _name must stay
// declared first.
Scene::Scene(Game& game, std::string name)
    : _name(std::move(name)), _root(new GameObject(game, _name)) {
    _root->_isSceneRoot = true;
    _root->_scene = this;
    _root->_activeSelf = false;  // live once SceneManager switches to it
}

Scene::~Scene() = default;

const std::vector<std::unique_ptr<GameObject>>& Scene::Roots() const {
    return _root->Children();
}

GameObject* Scene::CreateObject(std::string name) {
    return _root->CreateChild(std::move(name));
}

GameObject* Scene::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    GameObject* found = _root->Find(path);
    // A path such as "." leads to the hidden root, which is reported as missing.
    return found == _root.get() ? nullptr : found;
}

bool Scene::Live() const {
    return _root->ActiveSelf();
}

}  // namespace engine
