#pragma once

#include "engine/layout/ComponentType.h"
#include "engine/layout/ComponentTypeBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Maps component type names used in layouts to factories and field binders. The engine's own
// types (Image, Text, Button, Slider, Toggle, InputField, ScrollRect, RectMask) are registered
// from the start; the game registers its types before loading a scene:
//
//   ComponentRegistry::Shared().Register<TipsView>("TipsView")
//       .Field("ShowTime", &TipsView::ShowTime)     // a value: number, text, bool, [x, y], colour
//       .Field("TipsText", &TipsView::TipsText)     // a reference: Text* bound to a named object
//       .Field("Cells", &PackageGrid::Cells);       // a list: std::vector<GridCell*>
class ComponentRegistry {
public:
    // The registry layouts use, with the engine's types registered.
    static ComponentRegistry& Shared();

    // A registry with the engine's types registered.
    ComponentRegistry();

    // Registers (or re-registers, replacing its fields) a default-constructible component type
    // under a name; declare its fields on the returned builder. A name already taken by another
    // type is an error: logged, and the returned builder changes nothing.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name);

    // The type registered under a name, or nullptr.
    const ComponentType* Find(std::string_view name) const;
    // The registered type of a C++ type, or nullptr.
    const ComponentType* Find(std::type_index type) const;
    // Number of registered types.
    int Count() const { return static_cast<int>(_byName.size()); }

private:
    // The entry for a name (fields cleared when re-registered); nullptr when taken by another type.
    ComponentType* Add(std::string name, std::type_index type,
                       std::function<std::unique_ptr<Component>()> create);
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;  // by layout name
    std::unordered_map<std::type_index, ComponentType*> _byType;  // by C++ type (copies)
    ComponentType _discarded;  // target of a refused registration
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
    static_assert(std::is_default_constructible_v<T>, "layout components need a default ctor");
    ComponentType* type = Add(std::move(name), typeid(T), [] {
        std::unique_ptr<Component> made = std::make_unique<T>();
        made->_hooks = ComponentHooks::Of<T>();
        return made;
    });
    return ComponentTypeBuilder<T>(type ? *type : _discarded);
}

}  // namespace engine
