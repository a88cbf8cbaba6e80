#pragma once

#include "core/TypeName.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace zeph {

// Marks a manager a component can do without, in a SceneNeeds list:
// SceneNeeds<UIManager, Optional<SDKManager>>.
template <class M>
struct Optional {};

// One manager a component names: its type name, whether the scene holds one, and whether the
// component can do without it. `present` also identifies the manager type.
struct ManagerNeed {
    std::string (*name)();  // the manager's type name
    bool (*present)();      // true while the scene holds one
    bool optional;          // the component works without it
};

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

// True while the scene holds a manager of type M; its address also identifies M.
template <class M>
bool ManagerPresent() {
    return M::Instance() != nullptr;
}

// The entry of one manager in a SceneNeeds list.
template <class M>
struct NeedOf {
    static constexpr ManagerNeed kNeed{&TypeName::Of<M>, &ManagerPresent<M>, false};
};
template <class M>
struct NeedOf<Optional<M>> {
    static constexpr ManagerNeed kNeed{&TypeName::Of<M>, &ManagerPresent<M>, true};
};

// The list of managers a component names, for its NeededManagers(): required ones by type,
// optional ones as Optional<T>. Spelled in the component's source, where the managers' headers
// are included.
template <class... Entries>
struct SceneNeeds {
    // One entry per manager, in the order written.
    static constexpr std::array<ManagerNeed, sizeof...(Entries)> kList{NeedOf<Entries>::kNeed...};
};

// A component that uses scene managers: it names them in NeededManagers() (a SceneNeeds list),
// the scene start checks the required ones, and Need/Find reach them.
class ISceneUser {
public:
    // The managers the component names.
    virtual std::span<const ManagerNeed> NeededManagers() const = 0;

protected:
    // Installs the scene start check, so a scene with such a component is always checked.
    ISceneUser();
    ISceneUser(const ISceneUser&) = default;
    ISceneUser& operator=(const ISceneUser&) = default;
    ~ISceneUser() = default;

    // A manager the component names as required: valid, the scene start checked it. Throws
    // std::logic_error when the component does not name it as required.
    template <class M>
    M& Need() const {
        Expect(&ManagerPresent<M>, TypeName::Of<M>, true);
        return SceneContext::Get<M>();
    }
    // A manager the component names as optional, or nullptr when the scene has none. Throws
    // std::logic_error when the component does not name it.
    template <class M>
    M* Find() const {
        Expect(&ManagerPresent<M>, TypeName::Of<M>, false);
        return M::Instance();
    }

private:
    // Throws std::logic_error unless NeededManagers() names the manager `present` stands for
    // (as required when `required`).
    void Expect(bool (*present)(), std::string (*name)(), bool required) const;
};

}  // namespace zeph
