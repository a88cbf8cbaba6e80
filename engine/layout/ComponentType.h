#pragma once

#include "engine/layout/FieldBinding.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// A component type known to layouts by name: how to make one and its bound fields.
struct ComponentType {
    std::string name;                     // the name layouts use ("Image", "PackageGrid")
    std::type_index type = typeid(void);  // the C++ type
    std::function<std::unique_ptr<Component>()> create;  // a new, unattached instance
    std::vector<FieldBinding> fields;  // fields layouts may set, in declaration order

    // The field of this name, or nullptr.
    const FieldBinding* FindField(std::string_view fieldName) const;
};

}  // namespace engine
