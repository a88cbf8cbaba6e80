#pragma once

#include "core/SceneContext.h"
#include "core/SceneNeeds.h"
#include "core/TypeName.h"

#include <span>
#include <string>

namespace zeph {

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
    // A manager the component names (optional or required), or nullptr when the scene has
    // none. Throws std::logic_error when the component does not name it.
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
