#pragma once

#include "core/TypeName.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace zeph {

// The managers of the running scene as its components name them. Each scene start reads every
// component that names managers (an ISceneUser) in the new scene and the kept objects, and logs
// once, as one error per manager, each required manager the scene lacks, naming the scene, the
// manager and the component types that need it. Components then reach their managers as
// references: the start check is what makes them valid. The managers themselves stay
// single-instance components (SingletonBehaviour) registered when they wake.
class SceneContext {
public:
    // A required manager a started scene lacks.
    struct Missing {
        std::string scene;                  // the scene's name
        std::string manager;                // the manager's type name
        std::vector<std::string> neededBy;  // component types that need it, sorted, once each
    };

    // Checks the scene that has just started with the kept objects; returns what it lacks, each
    // logged once as an error.
    static std::vector<Missing> Check(const engine::SceneManager& scenes);
    // Makes every scene start run Check (once installed, it stays; installing again does
    // nothing).
    static void Install();
    // The scene's manager T. Throws std::logic_error naming T when the scene has none, which the
    // start check rules out for a manager a component declared as required.
    template <class T>
    static T& Get() {
        if (T* manager = T::Instance()) {
            return *manager;
        }
        throw std::logic_error(TypeName::Of<T>() + " is missing from the scene");
    }
};

}  // namespace zeph
